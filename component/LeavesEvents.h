// SPDX-License-Identifier: MIT
#pragma once
// The handlers assigned to the component's events.
#include <leaves/Leaves.h>

namespace leaves {

struct TLeavesEvents {
    TNewPageEvent NewPage;
    TNotifyEvent StartPageHeader, EndPageHeader;
    TNotifyEvent StartPageFooter, EndPageFooter;
    TNotifyEvent StartColumnHeader, EndColumnHeader;
    TNotifyEvent PreviewPageChanged;
    TZoomChangedEvent ZoomChanged;
    TKeyEvent KeyDown;
    TMouseEvent MouseDown;
    TMouseEvent MouseUp;
};

}  // namespace leaves
