// SPDX-License-Identifier: MIT
#pragma once
// What the user chose for the application-wide printer.
#include <leaves/Printer.h>

// The printer's orientation; portrait when no printer is installed or it
// cannot answer. A report is laid out in it so that the choice made in
// printer set-up holds.
leaves::TPrinterOrientation ChosenPrinterOrientation();
