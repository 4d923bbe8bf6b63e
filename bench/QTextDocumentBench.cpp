// The same prose laid out by Qt's rich-text engine on the same page: A4 at
// 600 dpi less 10 mm margins, Arial at 10 pt in device pixels, every block
// justified, and as many paragraphs as the component needed for the page count.
#include "BenchSupport.h"
#include "base/Rounding.h"
#include <leaves/testing/TestPrinter.h>
#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

using namespace leaves;

namespace {

QSizeF ContentArea() {
    const TTestPrinterSetup sheet;
    const int margin = RoundEven(10 * sheet.DpiX / 25.4);
    return QSizeF(sheet.Width - 2 * margin, sheet.Height - 2 * margin);
}

void BM_QTextDocumentProse(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    const int paragraphs = ParagraphsFor(pages);
    TBenchDocument doc;  // same setup as the component's runs
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(MulDiv(10, TTestPrinterSetup{}.DpiY, 72));
    QTextBlockFormat justified;
    justified.setAlignment(Qt::AlignJustify);
    std::unique_ptr<QTextDocument> text;
    int laidOut = 0;
    for (auto _ : state) {
        state.PauseTiming();
        text = std::make_unique<QTextDocument>();  // the last one goes untimed
        state.ResumeTiming();
        text->setDocumentMargin(0);
        text->setDefaultFont(font);
        text->setPageSize(ContentArea());
        // The layout does not exist until asked for, so the inserts below are
        // laid out once, at pageCount().
        QTextCursor cursor(text.get());
        cursor.setBlockFormat(justified);
        for (int i = 0; i < paragraphs; ++i) {
            if (i > 0) cursor.insertBlock(justified);
            cursor.insertText(kProse);
        }
        laidOut = text->pageCount();
        benchmark::DoNotOptimize(laidOut);
    }
    // Per page of the component's page count: both time the same text.
    SetPageCounters(state, pages);
    state.counters["qt_pages"] = laidOut;
    state.counters["paragraphs"] = paragraphs;
}
BENCHMARK(BM_QTextDocumentProse)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(3);

}  // namespace
