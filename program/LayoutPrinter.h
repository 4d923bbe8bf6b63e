// SPDX-License-Identifier: MIT
#pragma once
// The device a report program is laid out for when no real printer decides:
// a sheet and a resolution, without unprintable margins. It cannot print;
// pages laid out on it are written to PDF or PNG, or printed scaled onto a
// real printer's sheet.
#include "ReportProgram.h"
#include <leaves/Printer.h>
#include <memory>

namespace leaves {

std::unique_ptr<TPrinter> CreateLayoutPrinter(const TPageSettings& page);

}  // namespace leaves
