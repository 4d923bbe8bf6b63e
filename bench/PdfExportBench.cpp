// SPDX-License-Identifier: MIT
// 100 pages of justified prose to PDF, on A4 at 600 dpi with 10 mm margins in
// Arial 10 pt without kerning, hinting or shaping (the component's
// typography). Writing only, each document laid out beforehand and timed in
// turn: the component's ExportPdf; QPdfWriter drawing the same glyphs at the
// same positions, precomputed as QGlyphRuns; cairo's PDF surface showing the
// same glyphs; and QTextDocument::print. From the text, laying out and
// writing: the component against QTextDocument.
#include "BenchSupport.h"
#include "CairoPdf.h"
#include "GlyphPages.h"
#include "Interleaved.h"
#include "base/Rounding.h"
#include <leaves/testing/TestPrinter.h>
#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextBlockFormat>
#include <QTextDocument>
#include <memory>
#include <sched.h>

using namespace leaves;

namespace {

constexpr int kPages = 100;

void LayOutProse(TLeaves& leaves, int paragraphs) {
    UseProseFont(leaves);
    leaves.BeginDoc();
    leaves.SetTextAlign(TTextAlign::taJustified);
    for (int i = 0; i < paragraphs; ++i) leaves.WriteText(kProse);
    leaves.EndDoc();
}

// A PDF writer for A4 at 600 dpi with 10 mm margins.
void SetUpWriter(QPdfWriter& writer) {
    writer.setResolution(TTestPrinterSetup{}.DpiX);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                     QPageLayout::Millimeter));
}

// The prose paginated for the writer's page at its resolution, so that print()
// draws the pages as they are instead of laying out a copy; laid out when
// first asked for its pages.
std::unique_ptr<QTextDocument> ProseDocument(int paragraphs, QPdfWriter& layoutDevice) {
    auto text = std::make_unique<QTextDocument>();
    text->setUndoRedoEnabled(false);
    text->documentLayout()->setPaintDevice(&layoutDevice);
    text->setDocumentMargin(0);
    text->setDefaultFont(PeerFont(10));
    text->setPageSize(layoutDevice.pageLayout().paintRectPixels(layoutDevice.resolution()).size());
    QTextBlockFormat justified;
    justified.setAlignment(Qt::AlignJustify);
    InsertProse(*text, paragraphs, justified);
    return text;
}

// The glyph pages through QPdfWriter: the sheet whole (no margins), since the
// glyphs are placed from its corner as the component places them.
void WriteGlyphRuns(const std::vector<TGlyphPage>& pages, const QString& file, QSizeF sheetPoints) {
    QPdfWriter writer(file);
    writer.setResolution(TTestPrinterSetup{}.DpiX);
    QPageLayout layout(QPageSize(sheetPoints, QPageSize::Point), QPageLayout::Portrait, QMarginsF());
    layout.setMode(QPageLayout::FullPageMode);
    writer.setPageLayout(layout);
    QPainter painter(&writer);
    for (size_t p = 0; p < pages.size(); ++p) {
        if (p > 0) writer.newPage();
        for (const TGlyphPage::TRun& run : pages[p].Runs) {
            painter.setPen(QColor::fromRgba(run.Color));
            painter.drawGlyphRun(QPointF(0, 0), run.Glyphs);
        }
        for (const TGlyphPage::TLine& line : pages[p].Lines) {
            QPen pen(QColor::fromRgba(line.Color), line.Width);
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(line.Line);
        }
    }
}

double FileBytes(const QString& file) { return static_cast<double>(QFileInfo(file).size()); }

// The calling thread, and the threads it starts, kept on the core it runs on
// while this lives: what the writers cost where each has a core to itself.
class TOneCore {
public:
    TOneCore() {
        sched_getaffinity(0, sizeof FSaved, &FSaved);
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(sched_getcpu(), &one);
        sched_setaffinity(0, sizeof one, &one);
    }
    ~TOneCore() { sched_setaffinity(0, sizeof FSaved, &FSaved); }
    TOneCore(const TOneCore&) = delete;
    TOneCore& operator=(const TOneCore&) = delete;

private:
    cpu_set_t FSaved;
};

void PdfExport(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    const int paragraphs = ParagraphsFor(pages);
    const TTestPrinterSetup sheet;
    const QSizeF sheetPoints(sheet.Width * 72.0 / sheet.DpiX, sheet.Height * 72.0 / sheet.DpiY);
    const QTemporaryDir dir;
    const QString leaves = dir.filePath("leaves.pdf"), glyphRuns = dir.filePath("qpdfwriter.pdf"),
                  cairo = dir.filePath("cairo.pdf"), qtextdocument = dir.filePath("qtextdocument.pdf");
    TBenchDocument doc;
    LayOutProse(doc.Leaves(), paragraphs);
    std::vector<TGlyphPage> glyphPages;
    std::unique_ptr<TCairoPdf> cairoPdf;
    try {
        glyphPages = GlyphPages(doc.Leaves());
        cairoPdf = std::make_unique<TCairoPdf>(glyphPages, sheetPoints, sheet.DpiX);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    QPdfWriter layoutDevice(dir.filePath("layout.pdf"));
    SetUpWriter(layoutDevice);
    const std::unique_ptr<QTextDocument> text = ProseDocument(paragraphs, layoutDevice);
    const int textPages = text->pageCount();

    TInterleaved contenders;
    contenders.Add("leaves", [&] { doc.Leaves().ExportPdf(leaves, 1, 0); });
    contenders.Add("qpdfwriter", [&] { WriteGlyphRuns(glyphPages, glyphRuns, sheetPoints); });
    contenders.Add("cairo", [&] { cairoPdf->Write(cairo); });
    contenders.Add("qtextdocument", [&] {
        QPdfWriter writer(qtextdocument);
        SetUpWriter(writer);
        text->print(&writer);
    });
    contenders.Measure(state, pages);
    state.counters["pages"] = pages;
    state.counters["leaves_pdf_bytes"] = FileBytes(leaves);
    state.counters["qpdfwriter_pdf_bytes"] = FileBytes(glyphRuns);
    state.counters["cairo_pdf_bytes"] = FileBytes(cairo);
    state.counters["qtextdocument_pdf_bytes"] = FileBytes(qtextdocument);
    state.counters["qtextdocument_pages"] = textPages;
}
void BM_PdfExport(benchmark::State& state) { PdfExport(state); }
BENCHMARK(BM_PdfExport)->Arg(kPages)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5);

// The same on one core: the component's deflate workers share it.
void BM_PdfExportOneCore(benchmark::State& state) {
    const TOneCore pinned;
    PdfExport(state);
}
BENCHMARK(BM_PdfExportOneCore)->Arg(kPages)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5);

void BM_PdfFromText(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    const int paragraphs = ParagraphsFor(pages);
    const QTemporaryDir dir;
    const QString leaves = dir.filePath("leaves.pdf"), qtextdocument = dir.filePath("qtextdocument.pdf");
    TBenchDocument doc;
    QPdfWriter layoutDevice(dir.filePath("layout.pdf"));
    SetUpWriter(layoutDevice);
    std::unique_ptr<QTextDocument> text;
    TInterleaved contenders;
    contenders.Add(
        "leaves",
        [&] {
            LayOutProse(doc.Leaves(), paragraphs);
            doc.Leaves().ExportPdf(leaves, 1, 0);
        },
        [&] { doc.Renew(); });
    contenders.Add(
        "qtextdocument",
        [&] {
            text = ProseDocument(paragraphs, layoutDevice);
            QPdfWriter writer(qtextdocument);
            SetUpWriter(writer);
            text->print(&writer);
        },
        [&] { text.reset(); });
    contenders.Measure(state, pages);
    state.counters["pages"] = pages;
    state.counters["leaves_pdf_bytes"] = FileBytes(leaves);
    state.counters["qtextdocument_pdf_bytes"] = FileBytes(qtextdocument);
}
BENCHMARK(BM_PdfFromText)->Arg(kPages)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5);

}  // namespace
