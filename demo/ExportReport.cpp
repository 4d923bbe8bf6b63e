#include "ExportReport.h"

#include "Glyphs.h"
#include "ReportRun.h"
#include "UnknownWordLines.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>
#include <QCoreApplication>
#include <QWidget>
#include <cstdio>

using namespace leaves;

int ExportSampleReport(const QString& fileName) {
    try {
        TReportRun run;
        QWidget window;  // the component's owner; never shown
        auto* leaves = new TLeaves(&window);
        run.Write(*leaves, SamplePicture());
        leaves->ExportPdf(fileName, 1, leaves->PageCount());
        for (const QString& line : UnknownWordLines(run.UnknownWords())) std::printf("%s\n", qPrintable(line));
        std::printf("%s: wrote %d pages to %s\n", qPrintable(QCoreApplication::applicationName()), leaves->PageCount(),
                    qPrintable(fileName));
        return 0;
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(e.Message()));
        return 1;
    }
}
