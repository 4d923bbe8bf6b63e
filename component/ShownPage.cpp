// SPDX-License-Identifier: MIT
#include "component/ShownPage.h"

namespace leaves {

void TShownPage::PlayScaled(QPainter& painter, const TMetafile& page, const QRectF& dest, bool clip) {
    // No two images, and no two states of one, share a stamp.
    if (FStamp != page.Stamp()) {
        FTexts = ReadyTexts(page.Content());
        FStamp = page.Stamp();
    }
    PlayRecordingScaled(painter, page.Content(), QSize(page.Width(), page.Height()), dest, clip, &FTexts);
}

void TShownPage::Clear() {
    FTexts = std::vector<TReadyText>();
    FStamp = 0;
}

}  // namespace leaves
