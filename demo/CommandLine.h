// SPDX-License-Identifier: MIT
#pragma once
// The program's command line, its error messages and the choice of window system.
#include <QString>

class QCoreApplication;

struct TDemoOptions {
    QString ExportPdf;  // empty: open the main window
};

// The exit codes of a failed run and of bad arguments.
inline constexpr int ExitFailed = 1;
inline constexpr int ExitBadArguments = 2;

// With no display named in the environment (and no platform chosen), selects
// Qt's offscreen platform so that the program can run headless. Call before
// the application object exists.
void ChooseOffscreenWithoutDisplay();
// True when the windows can be seen: the platform is not the offscreen one.
bool HasDisplay();
// Parses the arguments; --help and --version print their text and end the
// program, bad arguments end it with ExitBadArguments after saying what is wrong.
TDemoOptions ParseCommandLine(const QCoreApplication& app);
// Writes "LeavesDemo: <what is wrong>; see --help" to standard error.
void ReportError(const QString& whatIsWrong);
