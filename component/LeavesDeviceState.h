// SPDX-License-Identifier: MIT
#pragma once
// The device a document is laid out for: how it is chosen and the metrics read for it.
#include <leaves/Leaves.h>
#include <leaves/Printer.h>
#include <QPageSize>

namespace leaves {

struct TDeviceState {
    bool HasPrinter = false;
    TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
    bool ForceScreenResolution = false;
    QPageSize ScreenPaper{QPageSize::A4};
    /// The metrics last read, from the printer or the screen.
    TDeviceMetrics Metrics;
    /// The metrics the current document was laid out with (read at BeginDoc).
    TDeviceMetrics LaidOutFor;
    /// The rule-width unit, device pixels.
    int LineUnit = 0;
};

}  // namespace leaves
