// SPDX-License-Identifier: MIT
#include "ExportReport.h"

#include "CommandLine.h"
#include "DemoApplication.h"
#include "ErrorMessage.h"
#include "Glyphs.h"
#include "ReportRun.h"
#include "UnknownWordLines.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>
#include <QCoreApplication>
#include <QWidget>
#include <cstdio>
#include <exception>
#include <new>

using namespace leaves;

// Runs the whole export in one block: the report is written into a component first, since the page
// count and the unknown words are read from the outcome. The unknown words are printed only once
// the PDF export has returned, so a failed export lists none.
int ExportSampleReport(const QString& fileName) {
    try {
        TReportRun run;
        QWidget window;  // the component's owner; never shown
        // Deleted by its parent window on leaving the block, before run is destroyed and before a
        // handler below starts.
        auto* leaves = new TLeaves(&window);
        run.Write(*leaves, SamplePicture());
        leaves->ExportPdf(fileName, 1, leaves->PageCount());
        for (const QString& line : UnknownWordLines(run.UnknownWords())) std::printf("%s\n", qPrintable(line));
        std::printf("%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::translate("LeavesDemo", "wrote %1 pages to %2")
                                   .arg(leaves->PageCount())
                                   .arg(fileName)));
        return 0;
    } catch (const std::bad_alloc&) {
        ExitOutOfMemory();
    } catch (const std::exception& e) {
        ReportError(ErrorMessage(e));
        return ExitFailed;
    }
}
