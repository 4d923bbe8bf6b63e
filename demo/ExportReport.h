// SPDX-License-Identifier: MIT
#pragma once
// The headless road of the program: the sample report written as PDF.
#include <QString>

// Builds the sample report, writes it to FileName as PDF and prints the
// unknown-word lines on standard output. Returns the exit code: 0, or
// ExitFailed after a message on standard error naming what failed.
int ExportSampleReport(const QString& fileName);
