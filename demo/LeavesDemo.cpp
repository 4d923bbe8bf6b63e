// SPDX-License-Identifier: MIT
// LeavesDemo: the demonstration program of the TLeaves component.
#include "CommandLine.h"
#include "DemoApplication.h"
#include "ExportReport.h"
#include "Glyphs.h"
#include "Unit1.h"
#include <leaves/Translations.h>
#include <QCoreApplication>
#include <new>

using leaves::InstallTranslations;

namespace {

// Turns the command line into one of two runs: a PDF export that needs no window and gives its
// result as the exit code, or the main window with its event loop. ChooseOffscreenWithoutDisplay
// comes before the application object because Qt picks its platform plugin while that object is
// constructed.
int Run(int argc, char** argv) {
    ChooseOffscreenWithoutDisplay();
    TDemoApplication app(argc, argv);
    app.setWindowIcon(ApplicationIcon());
    InstallTranslations();
    const TDemoOptions options = ParseCommandLine(app);
    if (!options.ExportPdf.isEmpty()) return ExportSampleReport(options.ExportPdf);
    // Tested after the export, which therefore runs without a display too.
    if (!HasDisplay()) {
        ReportError(QCoreApplication::translate(
            "LeavesDemo", "no display is available (set DISPLAY), or write the report with --export-pdf FILE"));
        return ExitFailed;
    }
    TForm1 form1;
    form1.show();
    return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        ExitOutOfMemory();
    }
}
