// 100 pages of justified prose to PDF: the component's page images written
// with ExportPdf, against QTextDocument::print of the same text to a PDF file,
// in the same run. Both on A4 at 600 dpi with 10 mm margins, Arial 10 pt
// without kerning, hinting or shaping (the component's typography).
// Two pairs: writing only, each document laid out beforehand; and from the
// text, each side laying its document out and then writing it.
#include "BenchSupport.h"
#include "base/Rounding.h"
#include <leaves/testing/TestPrinter.h>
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
#include <memory>

using namespace leaves;

namespace {

constexpr int kPages = 100;

void SetPdfCounters(benchmark::State& state, const QString& file, int pages) {
    SetPageCounters(state, pages);
    state.counters["pdf_bytes"] = static_cast<double>(QFileInfo(file).size());
}

void LayOutProse(TLeaves& leaves, int paragraphs) {
    UseProseFont(leaves);
    leaves.BeginDoc();
    leaves.SetTextAlign(TTextAlign::taJustified);
    for (int i = 0; i < paragraphs; ++i) leaves.WriteText(kProse);
    leaves.EndDoc();
}

void LeavesPdf(benchmark::State& state, bool fromText) {
    const int pages = static_cast<int>(state.range(0));
    const int paragraphs = ParagraphsFor(pages);
    TBenchDocument doc;
    if (!fromText) LayOutProse(doc.Leaves(), paragraphs);
    const QTemporaryDir dir;
    const QString file = dir.filePath("leaves.pdf");
    for (auto _ : state) {
        if (fromText) {
            state.PauseTiming();
            doc.Renew();
            state.ResumeTiming();
            LayOutProse(doc.Leaves(), paragraphs);
        }
        doc.Leaves().ExportPdf(file, 1, 0);
    }
    SetPdfCounters(state, file, pages);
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
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(MulDiv(10, TTestPrinterSetup{}.DpiY, 72));
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    auto text = std::make_unique<QTextDocument>();
    text->documentLayout()->setPaintDevice(&layoutDevice);
    text->setDocumentMargin(0);
    text->setDefaultFont(font);
    text->setPageSize(layoutDevice.pageLayout().paintRectPixels(layoutDevice.resolution()).size());
    QTextBlockFormat justified;
    justified.setAlignment(Qt::AlignJustify);
    QTextCursor cursor(text.get());
    cursor.setBlockFormat(justified);
    for (int i = 0; i < paragraphs; ++i) {
        if (i > 0) cursor.insertBlock(justified);
        cursor.insertText(kProse);
    }
    return text;
}

void QTextDocumentPdf(benchmark::State& state, bool fromText) {
    const int pages = static_cast<int>(state.range(0));
    const int paragraphs = ParagraphsFor(pages);
    const QTemporaryDir dir;
    const QString file = dir.filePath("qtextdocument.pdf");
    QPdfWriter layoutDevice(dir.filePath("layout.pdf"));
    SetUpWriter(layoutDevice);
    std::unique_ptr<QTextDocument> text = ProseDocument(paragraphs, layoutDevice);
    int laidOut = text->pageCount();
    for (auto _ : state) {
        if (fromText) {
            state.PauseTiming();
            text.reset();  // the last one goes untimed
            state.ResumeTiming();
            text = ProseDocument(paragraphs, layoutDevice);
        }
        QPdfWriter writer(file);
        SetUpWriter(writer);
        text->print(&writer);
    }
    laidOut = text->pageCount();
    SetPdfCounters(state, file, pages);
    state.counters["qt_pages"] = laidOut;
}

void BM_PdfExport(benchmark::State& state) { LeavesPdf(state, false); }
void BM_QTextDocumentPdf(benchmark::State& state) { QTextDocumentPdf(state, false); }
void BM_PdfFromText(benchmark::State& state) { LeavesPdf(state, true); }
void BM_QTextDocumentPdfFromText(benchmark::State& state) { QTextDocumentPdf(state, true); }
BENCHMARK(BM_PdfExport)->Arg(kPages)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_QTextDocumentPdf)->Arg(kPages)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_PdfFromText)->Arg(kPages)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_QTextDocumentPdfFromText)->Arg(kPages)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

}  // namespace
