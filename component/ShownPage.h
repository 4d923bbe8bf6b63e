// SPDX-License-Identifier: MIT
#pragma once
// The page a view shows, kept ready to be painted again and again (every
// scroll, expose and zoom step repaints it): its texts laid out into glyphs
// once, for as long as the page stays as it is. One page's runs are held.
#include "pageimage/RecordingPlayer.h"
#include <leaves/Metafile.h>
#include <cstdint>
#include <vector>

namespace leaves {

class TShownPage {
public:
    /// Plays Page scaled into Dest, as TMetafile::PlayScaled; its texts are
    /// laid out first when it is not the page played last or has changed since.
    void PlayScaled(QPainter& painter, const TMetafile& page, const QRectF& dest, bool clip);
    /// Lets the laid-out texts go.
    void Clear();

private:
    uint64_t FStamp = 0;  // of the page the texts were laid out from; 0 names none
    std::vector<TReadyText> FTexts;
};

}  // namespace leaves
