// Exporting 100 pages of justified prose to PDF: the component's page images
// written with ExportPdf, against QTextDocument::print of the same text to a
// PDF file in the same run. Both documents are laid out before the timing, so
// each side times writing its PDF; both on A4 at 600 dpi with 10 mm margins,
// Arial 10 pt without kerning, hinting or shaping (the component's typography).
#include "BenchSupport.h"
#include "Rounding.h"
#include "TestPrinter.h"
#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {

constexpr int kPages = 100;

void SetPdfCounters(benchmark::State& state, const QString& file, int pages) {
    SetPageCounters(state, pages);
    state.counters["pdf_bytes"] = static_cast<double>(QFileInfo(file).size());
}

void BM_PdfExport(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    const int paragraphs = ParagraphsFor(pages);
    TBenchDocument doc;
    TLeaves& leaves = doc.Leaves();
    UseProseFont(leaves);
    leaves.BeginDoc();
    leaves.SetTextAlign(TTextAlign::taJustified);
    for (int i = 0; i < paragraphs; ++i) leaves.WriteText(kProse);
    leaves.EndDoc();
    const QTemporaryDir dir;
    const QString file = dir.filePath("leaves.pdf");
    for (auto _ : state) leaves.ExportPdf(file, 1, 0);
    SetPdfCounters(state, file, pages);
}
BENCHMARK(BM_PdfExport)->Arg(kPages)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

// A PDF writer for A4 at 600 dpi with 10 mm margins.
void SetUpWriter(QPdfWriter& writer) {
    writer.setResolution(TTestPrinterSetup{}.DpiX);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                     QPageLayout::Millimeter));
}

void BM_QTextDocumentPdf(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    const int paragraphs = ParagraphsFor(pages);
    const QTemporaryDir dir;
    const QString file = dir.filePath("qtextdocument.pdf");

    // Laid out once, paginated for the writer's page at its resolution, so
    // that print() draws the pages as they are instead of laying out a copy.
    QPdfWriter layoutDevice(dir.filePath("layout.pdf"));
    SetUpWriter(layoutDevice);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(MulDiv(10, TTestPrinterSetup{}.DpiY, 72));
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    QTextDocument text;
    text.documentLayout()->setPaintDevice(&layoutDevice);
    text.setDocumentMargin(0);
    text.setDefaultFont(font);
    text.setPageSize(layoutDevice.pageLayout().paintRectPixels(layoutDevice.resolution()).size());
    QTextBlockFormat justified;
    justified.setAlignment(Qt::AlignJustify);
    QTextCursor cursor(&text);
    cursor.setBlockFormat(justified);
    for (int i = 0; i < paragraphs; ++i) {
        if (i > 0) cursor.insertBlock(justified);
        cursor.insertText(kProse);
    }
    const int laidOut = text.pageCount();

    for (auto _ : state) {
        QPdfWriter writer(file);
        SetUpWriter(writer);
        text.print(&writer);
    }
    SetPdfCounters(state, file, pages);
    state.counters["qt_pages"] = laidOut;
}
BENCHMARK(BM_QTextDocumentPdf)->Arg(kPages)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

}  // namespace
