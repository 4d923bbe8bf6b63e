// SPDX-License-Identifier: MIT
#pragma once
// The page flow's state: the recorded pages, the open page canvas, and the
// layout cursor with the margins it moves between.
#include <leaves/Metafile.h>
#include <leaves/MetafileCanvas.h>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace leaves {

/// The recorded pages and the canvas of the one being written.
struct TPageRecording {
    std::unique_ptr<TMetafileCanvas> Canvas;
    /// The component font as ApplyFont last selected it on the page canvas.
    TCanvasFont CanvasFont;
    /// The page canvas's font selections when ApplyFont last selected the
    /// component font there.
    uint64_t AppliedFontSelections = 0;
    std::vector<std::unique_ptr<TMetafile>> List;
    /// Page-value tokens and the text each page gets for them at EndDoc.
    std::vector<std::pair<QString, std::vector<QString>>> TokenTexts;
};

/// Where the next line goes and the margins around it, device pixels.
struct TLayoutCursor {
    int YPos = 0;
    int LeftMargin = 0;
    int TopMargin = 0;
    int RightMargin = 0;
    int BottomMargin = 0;
    int PageNumber = 0;
    bool PageBegun = false;
    int BodyTop = 0;  ///< where a body begins on a fresh page: top margin plus this page's header
    /// The current font's single line height; 0 until measured after a font change.
    int BaseLineHeight = 0;
};

}  // namespace leaves
