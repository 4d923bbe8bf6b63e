// SPDX-License-Identifier: MIT
#include "pdf/PdfResources.h"

#include "pdf/PdfSyntax.h"

namespace leaves {

// Gathers fonts, images and alpha states into one dictionary body; it lists just what is
// registered by the time of the call, so page contents must be built first.
QByteArray TPdfResources::Dictionary() const {
    QByteArray d("<</Font <<");
    Fonts.AppendResources(d);
    d.append(">> /XObject <<");
    Images.AppendResources(d);
    d.append(">> /ExtGState <<");
    for (const auto& [alphas, prefix, key] :
         {std::tuple{&FillAlphas, "/a", " <</ca "}, std::tuple{&StrokeAlphas, "/A", " <</CA "}}) {
        for (const int alpha : *alphas) {
            d.append(prefix);
            AppendInt(d, alpha);
            d.append(key);
            // Fill alpha 128 gives "/a128 <</ca 0.502>> ": the name keeps the exact integer, the
            // value is rounded.
            AppendNumber(d, alpha / 255.0);
            d.append(">> ");
        }
    }
    d.append(">>>>");
    return d;
}

}  // namespace leaves
