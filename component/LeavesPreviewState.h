// SPDX-License-Identifier: MIT
#pragma once
// The preview: the shown page, its zoom, and the input that scrolls and zooms it.
#include "component/PreviewBox.h"
#include "component/ShownPage.h"
#include <leaves/Leaves.h>
#include <QColor>
#include <QTimer>
#include <memory>

namespace leaves {

struct TPreviewState {
    TPreviewBox* Box = nullptr;   ///< owned as a Qt child
    QTimer* ZoomTimer = nullptr;  ///< owned as a Qt child
    int Page = 0;
    bool ZoomIn = false;
    int Zoom = 100;
    TZoomStatus ZoomStatus = TZoomStatus::zsPercent;
    bool ApplyingZoom = false;  ///< a zoom change is being laid out
    QColor Color;
    bool WndCreated = false;
    /// Wheel turns not yet worth a whole step (120 units), for scrolling and
    /// for Ctrl + wheel zooming.
    int WheelRest = 0;
    int ZoomWheelRest = 0;
    /// The shown page with its texts laid out, made at its first paint.
    std::unique_ptr<TShownPage> Shown;
};

}  // namespace leaves
