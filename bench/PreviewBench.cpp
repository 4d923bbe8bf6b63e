// Painting the preview: one PaintPreview of the densest page we make (justified
// prose, rules, tab columns) into an offscreen image at 50, 100 and 200 %, and
// beside it the same content drawn by QTextDocument::drawContents at the same
// scale. Both lay out before timing; only drawing is timed.
#include "BenchSupport.h"
#include "base/Rounding.h"
#include <leaves/Screen.h>
#include <leaves/testing/TestPrinter.h>
#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <memory>

using namespace leaves;

namespace {

constexpr int kTabsMm[] = {60, 100, 140, 175};
const QString kTabbedRow = QStringLiteral("Northern warehouse\t12,480.00\t11,902.50\t+4.9 %\tQ3");

int MmToDevice(int mm) { return RoundEven(mm * TTestPrinterSetup{}.DpiY / 25.4); }

// One block: a justified paragraph, a rule and four tabbed rows.
void WriteBlock(TLeaves& l) {
    l.SetTextAlign(TTextAlign::taJustified);
    l.WriteText(kProse);
    // A rule through the middle of a blank line, drawn on the page canvas.
    TMetafileCanvas& canvas = *l.PageCanvas();
    canvas.Pen.Width = MmToDevice(1) / 4;
    const int y = MmToDevice(l.GetYPos()) + MmToDevice(2);
    canvas.MoveTo(MmToDevice(10), y);
    canvas.LineTo(TTestPrinterSetup{}.Width - MmToDevice(10), y);
    l.NewLine();
    l.SetTextAlign(TTextAlign::taLeft);
    for (int r = 0; r < 4; ++r) l.WriteText(kTabbedRow);
    l.NewLine();
}

void BeginDensePage(TLeaves& l) {
    UseProseFont(l);
    l.BeginDoc();
    l.SetTabstops({kTabsMm[0], kTabsMm[1], kTabsMm[2], kTabsMm[3]});
}

// Whole blocks that fit on one page, measured once.
int BlocksPerPage() {
    static const int blocks = [] {
        TBenchDocument bench;
        TLeaves& l = bench.Leaves();
        BeginDensePage(l);
        int n = 0;
        for (; l.PageCount() == 1; ++n) WriteBlock(l);
        l.EndDoc();
        return n - 1;
    }();
    return blocks;
}

void WriteDensePage(TLeaves& l) {
    const int blocks = BlocksPerPage();
    BeginDensePage(l);
    for (int b = 0; b < blocks; ++b) WriteBlock(l);
    l.EndDoc();
}

// The same content as rich text: justified paragraphs, a horizontal rule and
// rows with the same tab positions, in Arial 10 pt at 600 dpi, unhinted and
// unkerned as the component draws.
std::unique_ptr<QTextDocument> DenseDocument() {
    const TTestPrinterSetup sheet;
    auto doc = std::make_unique<QTextDocument>();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(MulDiv(10, sheet.DpiY, 72));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    doc->setDefaultFont(font);
    doc->setDocumentMargin(MmToDevice(10));
    doc->setPageSize(QSizeF(sheet.Width, sheet.Height));
    QTextBlockFormat justified;
    justified.setAlignment(Qt::AlignJustify);
    QTextBlockFormat tabbed;
    QList<QTextOption::Tab> tabs;
    for (int mm : kTabsMm) tabs.append(QTextOption::Tab(MmToDevice(mm - 10), QTextOption::LeftTab));
    tabbed.setTabPositions(tabs);
    QTextBlockFormat rule;
    rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
    QTextCursor cursor(doc.get());
    for (int b = 0; b < BlocksPerPage(); ++b) {
        if (b > 0) cursor.insertBlock();
        cursor.setBlockFormat(justified);
        cursor.insertText(kProse);
        cursor.insertBlock(rule);
        for (int r = 0; r < 4; ++r) {
            cursor.insertBlock(tabbed);
            cursor.insertText(kTabbedRow);
        }
    }
    return doc;
}

// The preview box of a shown component at Zoom percent.
QWidget& ShownBox(TBenchDocument& bench, QWidget& window, int zoom) {
    TLeaves& l = bench.Leaves();
    window.resize(2000, 2000);
    l.setGeometry(0, 0, 2000, 2000);
    window.show();
    l.SetZoom(zoom);
    return *l.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).front();
}

void BM_PreviewPaint(benchmark::State& state) {
    const int zoom = static_cast<int>(state.range(0));
    TBenchDocument bench;
    WriteDensePage(bench.Leaves());
    if (bench.Leaves().PageCount() != 1) {
        state.SkipWithError("the dense content did not fit one page");
        return;
    }
    QWidget window;
    bench.Leaves().setParent(&window);
    QWidget& box = ShownBox(bench, window, zoom);
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    box.render(&image);  // warms the glyph caches
    for (auto _ : state) box.render(&image);
    state.counters["seconds_per_paint"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate |
                                                                  benchmark::Counter::kInvert);
    state.counters["ops"] = static_cast<double>(bench.Leaves().Page(0).Ops().size());
    state.counters["blocks"] = BlocksPerPage();
}
BENCHMARK(BM_PreviewPaint)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

void BM_QTextDocumentPaint(benchmark::State& state) {
    const double scale = state.range(0) / 100.0 * Screen::PixelsPerInch() / TTestPrinterSetup{}.DpiX;
    TBenchDocument bench;  // same screen and printer as the component's run
    const std::unique_ptr<QTextDocument> doc = DenseDocument();
    const TTestPrinterSetup sheet;
    QImage image(QSize(RoundEven(sheet.Width * scale) + 20, RoundEven(sheet.Height * scale) + 20),
                 QImage::Format_ARGB32_Premultiplied);
    auto paint = [&] {
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::white);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.translate(10, 10);
        p.scale(scale, scale);
        doc->drawContents(&p, QRectF(0, 0, sheet.Width, sheet.Height));
    };
    paint();  // lays out and warms the glyph caches
    for (auto _ : state) paint();
    state.counters["seconds_per_paint"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate |
                                                                  benchmark::Counter::kInvert);
    state.counters["pages"] = doc->pageCount();
}
BENCHMARK(BM_QTextDocumentPaint)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);

}  // namespace
