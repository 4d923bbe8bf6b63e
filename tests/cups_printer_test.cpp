// SPDX-License-Identifier: MIT
// The CUPS printer against a private scheduler: the queue, its sheet in both
// orientations, and jobs as they reach the queue.
#include "CupsScheduler.h"
#include "TestSupport.h"
#include <leaves/Exception.h>
#include <leaves/Printer.h>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>

using namespace leaves;

namespace {

using namespace TestQueue;
using CupsPrinter = CupsScheduler;

struct TGeometry {
    int DpiX, DpiY, Width, Height, OffsetX, OffsetY;
    bool operator==(const TGeometry&) const = default;
};

void PrintTo(const TGeometry& g, std::ostream* os) {
    *os << g.DpiX << "x" << g.DpiY << " dpi, " << g.Width << "x" << g.Height << " at " << g.OffsetX << "," << g.OffsetY;
}

TGeometry Geometry(const TPrinter& p) {
    return {p.DpiX(), p.DpiY(), p.PhysicalWidth(), p.PhysicalHeight(), p.PhysicalOffsetX(), p.PhysicalOffsetY()};
}

// Portrait A4 at 600 dpi, the offsets being the left and top margins; landscape
// exchanges the axes.
void ExpectA4(const TGeometry& g, bool landscape) {
    const int width = Pixels(A4Width), height = Pixels(A4Height);
    const int left = Pixels(LeftMargin), top = Pixels(TopMargin);
    EXPECT_EQ(g.DpiX, Dpi);
    EXPECT_EQ(g.DpiY, Dpi);
    EXPECT_NEAR(g.Width, landscape ? height : width, Tolerance);
    EXPECT_NEAR(g.Height, landscape ? width : height, Tolerance);
    EXPECT_NEAR(g.OffsetX, landscape ? top : left, Tolerance);
    EXPECT_NEAR(g.OffsetY, landscape ? left : top, Tolerance);
}

// The parts of Qt's PDF that show what a job made of the painting.
struct TPdfJob {
    int Pages = 0;
    QStringList MediaBoxes;   // "width height" in points, one per page
    QString FirstPageMatrix;  // the first page's content transform
};

TPdfJob ReadPdf(const QByteArray& pdf) {
    TPdfJob job;
    const QString text = QString::fromLatin1(pdf);
    const QRegularExpression count(R"(/Type /Pages\s.*?/Count (\d+))", QRegularExpression::DotMatchesEverythingOption);
    job.Pages = count.match(text).captured(1).toInt();
    static const QRegularExpression box(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])");
    for (const QRegularExpressionMatch& m : box.globalMatch(text))
        job.MediaBoxes << QStringLiteral("%1 %2").arg(m.captured(1).toDouble()).arg(m.captured(2).toDouble());
    // Page contents are zlib streams; qUncompress wants the size up front (a hint).
    static const QRegularExpression stream(R"(/FlateDecode\s*>>\s*stream\r?\n)");
    const QRegularExpressionMatch first = stream.match(text);
    if (first.hasMatch()) {
        const qsizetype start = first.capturedEnd();
        QByteArray packed = pdf.mid(start, pdf.indexOf("endstream", start) - start);
        packed.prepend(QByteArray::fromHex("00100000"));
        static const QRegularExpression matrix(R"((\S+ \S+ \S+ \S+ \S+ \S+) cm)");
        job.FirstPageMatrix = matrix.match(QString::fromLatin1(qUncompress(packed))).captured(1);
    }
    return job;
}

}  // namespace

TEST_F(CupsPrinter, ListsOnlyThePrivateQueueAsCurrent) {
    EXPECT_EQ(Printer().Printers(), QStringList{QueueName});
    EXPECT_EQ(Printer().PrinterName(), QueueName);
    EXPECT_EQ(Printer().Orientation(), TPrinterOrientation::poPortrait);
    EXPECT_FALSE(Printer().Printing());
}

TEST_F(CupsPrinter, SheetFromThePpdInBothOrientations) {
    TPrinter& printer = Printer();
    for (const TPrinterOrientation o :
         {TPrinterOrientation::poPortrait, TPrinterOrientation::poLandscape, TPrinterOrientation::poPortrait}) {
        const bool landscape = o == TPrinterOrientation::poLandscape;
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        printer.SetOrientation(o);
        EXPECT_EQ(printer.Orientation(), o);
        ExpectA4(Geometry(printer), landscape);
    }

    // Chosen before the printer is first asked anything.
    SetPrinter(nullptr);
    Printer().SetOrientation(TPrinterOrientation::poLandscape);
    SCOPED_TRACE("landscape before first use");
    ExpectA4(Geometry(Printer()), true);
}

// Each job arrives with its title and sheet, one PDF page per printed page, and
// painted in printer pixels from the sheet's top-left corner (the PDF's y axis
// runs upwards from the bottom edge).
TEST_F(CupsPrinter, PrintJobsReachTheQueue) {
    struct TCase {
        TPrinterOrientation Orientation;
        int Pages;
        const char* MediaBox;
        const char* Matrix;
    };
    // Landscape is chosen before the printer opens, portrait then turns it back.
    const TCase cases[] = {
        {TPrinterOrientation::poLandscape, 1, "842 595", "0.12 0 0 -0.12 0 595"},
        {TPrinterOrientation::poPortrait, 2, "595 842", "0.12 0 0 -0.12 0 842"},
    };
    TPrinter& printer = Printer();
    int job = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Orientation == TPrinterOrientation::poLandscape ? "landscape" : "portrait");
        printer.SetOrientation(c.Orientation);
        const TGeometry sheet = Geometry(printer);
        printer.BeginDoc("Leaves test document");
        ASSERT_TRUE(printer.Printing());
        EXPECT_EQ(Geometry(printer), sheet);  // painting the full page leaves the margins reported
        for (int page = 0; page < c.Pages; ++page) {
            if (page > 0) printer.NewPage();
            // From the printable area's corner, the canvas origin, to the sheet's far corner.
            printer.Canvas().drawLine(0, 0, sheet.Width - sheet.OffsetX - 1, sheet.Height - sheet.OffsetY - 1);
        }
        printer.EndDoc();
        EXPECT_FALSE(printer.Printing());
        EXPECT_THROW(printer.Canvas(), Exception);
        ++job;

        const QStringList jobs = CompletedJobs(job);
        ASSERT_EQ(jobs.size(), job) << SchedulerLog().toStdString();
        const QString id = QStringLiteral("%1-%2 ").arg(QueueName).arg(job);
        EXPECT_TRUE(std::any_of(jobs.begin(), jobs.end(), [&](const QString& l) { return l.startsWith(id); }))
            << jobs.join('\n').toStdString();
        EXPECT_EQ(
            PageLog().value(job - 1),
            QStringLiteral("%1|Leaves test document|A4|1|one-sided|separate-documents-collated-copies|50").arg(job));

        const TPdfJob pdf = ReadPdf(Spooled(job));
        EXPECT_EQ(pdf.Pages, c.Pages);
        EXPECT_EQ(pdf.MediaBoxes, QStringList(c.Pages, c.MediaBox));
        const QStringList m = pdf.FirstPageMatrix.split(' ');
        ASSERT_EQ(m.size(), 6) << pdf.FirstPageMatrix.toStdString();
        QStringList rounded;
        for (const QString& v : m) rounded << QString::number(v.toDouble(), 'g', 4);
        EXPECT_EQ(rounded.join(' '), c.Matrix);
    }
}
