// SPDX-License-Identifier: MIT
#pragma once
// What the pages of a PDF document refer to by name: fonts, images and the
// transparency states of colours that are not opaque. One resource
// dictionary serves every page.
#include "pdf/PdfFonts.h"
#include "pdf/PdfImages.h"
#include <set>

namespace leaves {

class TPdfDocument;

struct TPdfResources {
    explicit TPdfResources(TPdfDocument& document) : Document(document) {}

    TPdfDocument& Document;
    TPdfFonts Fonts;
    TPdfImages Images;
    std::set<int> FillAlphas, StrokeAlphas;  // 0..255 used: the states "/a<alpha>" and "/A<alpha>"

    // The resource dictionary's body ("<</Font <<...>> ...>>").
    QByteArray Dictionary() const;
};

}  // namespace leaves
