// SPDX-License-Identifier: MIT
#include "PrinterChoice.h"

#include <leaves/Exception.h>
#include <leaves/Leaves.h>

using namespace leaves;

TPrinterOrientation ChosenPrinterOrientation() {
    if (!PrinterInstalled()) return TPrinterOrientation::poPortrait;
    try {
        return Printer().Orientation();
    } catch (const Exception&) {
        return TPrinterOrientation::poPortrait;  // the component falls back to the screen's sheet too
    }
}
