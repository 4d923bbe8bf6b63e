#pragma once
// The program's command line and the choice of window system.
#include <QString>

class QCoreApplication;

struct TDemoOptions {
    QString ExportPdf;  // empty: open the main window
};

// With no display named in the environment (and no platform chosen), selects
// Qt's offscreen platform so that the program can run headless. Call before
// the application object exists.
void ChooseOffscreenWithoutDisplay();
// True when the windows can be seen: the platform is not the offscreen one.
bool HasDisplay();
// Parses the arguments; --help, --version and bad arguments print their text
// and end the program (bad arguments with exit code 1).
TDemoOptions ParseCommandLine(const QCoreApplication& app);
