// SPDX-License-Identifier: MIT
// A ledger (LedgerContent.h) of about 100 pages. Timed in turn: the component,
// its floor, QTextLayout per cell paged by hand, and a QTextDocument table
// (which has no way to keep an entry's rows together: it lays out the same
// rows without), all with the same font, column edges and page.
#include "BenchSupport.h"
#include "FloorLayout.h"
#include "Interleaved.h"
#include "LedgerContent.h"
#include "PageDump.h"
#include "QtPager.h"
#include "base/Rounding.h"
#include <leaves/testing/TestPrinter.h>
#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <memory>
#include <vector>

using namespace leaves;
using namespace ledger;

namespace {

// Sizes a ledger once by writing entries until the component opens one page too many, then hands
// the same entry texts to four contenders and lets TInterleaved measure them. The contenders work
// from the same column edges and margins, so their pages can be compared. They are lambdas that
// capture layouts, documents and entries by reference, so those objects must outlive the Measure
// call. Afterwards the component's page count is checked and its output is compared with the
// floor's; the counters are set just when both checks pass.
constexpr int kPages = 100;

// Leaves the document open, so the sizing run and the timed run can both add entries after it; the
// timed run calls EndDoc itself.
void BeginLedger(TLeaves& l) {
    l.BeginDoc();
    AddLedgerColumns(l);
}

// Entries that fill exactly kPages pages on the component: the last one still
// ends on page kPages. Measured once, untimed; it also warms the font cache.
int EntriesForPages() {
    // The lambda initialises a static, so later calls and repetitions reuse the count without
    // laying anything out again.
    static const int entries = [] {
        TBenchDocument doc;
        TLeaves& l = doc.Leaves();
        UseProseFont(l);
        BeginLedger(l);
        int64_t balance = 0;
        int n = 0;
        for (;; ++n) {
            WriteEntry(l, MakeEntry(n, balance));
            // Entry n has just been written and opened page 101, so it is not counted. If that
            // happens at n = 1500, the result is 1500, meaning entries 0 to 1499.
            if (l.PageCount() > kPages) return n;
        }
    }();
    return entries;
}

// The QTextDocument table: header row, no borders, padding or spacing, the
// component's column widths and line height, undo off.
std::unique_ptr<QTextDocument> QTextDocumentLedger(const std::vector<TEntry>& ledger) {
    const TTestPrinterSetup sheet;
    const int margin = MmToDevice(10);
    QFont font(QStringLiteral("Arial"));
    // Ten points become pixels of the sheet, because the page size and column widths below are in
    // device units too. At 600 dpi, for example, 10 * 600 / 72 gives 83 pixels.
    font.setPixelSize(MulDiv(10, sheet.DpiY, 72));
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    QTextTableFormat table;
    table.setHeaderRowCount(1);
    table.setBorder(0);
    table.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    table.setCellPadding(0);
    table.setCellSpacing(0);
    table.setMargin(0);
    // The page size below already leaves out the sheet's margin, so it is subtracted here. The
    // first edge and the margin are both 10 mm, which makes this 0.
    table.setLeftMargin(MmToDevice(kEdges[0]) - margin);
    QList<QTextLength> widths;
    for (int c = 0; c < kColumns; ++c)
        widths << QTextLength(QTextLength::FixedLength, MmToDevice(kEdges[c + 1]) - MmToDevice(kEdges[c]));
    table.setColumnWidthConstraints(widths);
    QTextBlockFormat left, right;
    left.setLineHeight(ComponentLineHeight(10), QTextBlockFormat::FixedHeight);
    right = left;
    right.setAlignment(Qt::AlignRight);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // One heading row and three rows for each entry: 500 entries need 1501 rows. The count must
    // match what fill writes, since the table is created at its full size first.
    const int rows = 1 + 3 * static_cast<int>(ledger.size());
    auto text = std::make_unique<QTextDocument>();
    text->setUndoRedoEnabled(false);
    text->setDocumentMargin(0);
    text->setDefaultFont(font);
    text->setPageSize(QSizeF(sheet.Width - 2 * margin, sheet.Height - 2 * margin));
    QTextCursor cursor(text.get());
    cursor.insertTable(rows, kColumns, table);
    // Fills one row from the cursor's cell onwards. NextCell goes from the last column to the
    // first cell of the next row, so rows must be written in order and empty cells must be stepped
    // over as well.
    auto fill = [&](const TRow& row, const QTextCharFormat& format) {
        for (int c = 0; c < kColumns; ++c) {
            const bool amount = kKinds[c] == TColumnKind::ckCurrency;
            cursor.setBlockFormat(kKinds[c] == TColumnKind::ckLeft ? left : right);
            cursor.insertText(amount ? NegToParentheses(row[c]) : row[c], format);
            cursor.movePosition(QTextCursor::NextCell);
        }
    };
    fill(kHeadings, bold);
    for (const TEntry& entry : ledger)
        for (const TRow& row : entry.Rows) fill(row, QTextCharFormat());
    return text;
}

void BM_LedgerTable(benchmark::State& state) {
    // MakeLedger starts from a zero balance as the sizing run did, so the texts, and with them the
    // page count, are the same.
    const std::vector<TEntry> ledger = MakeLedger(EntriesForPages());
    const TTestPrinterSetup sheet;
    const int margin = MmToDevice(10);
    int edges[kColumns + 1];
    // Converted once, outside the timed lambdas, for both the floor and the pager.
    for (int c = 0; c <= kColumns; ++c) edges[c] = MmToDevice(kEdges[c]);
    TInterleaved contenders;

    TBenchDocument doc;
    contenders.Add(
        "leaves",
        [&] {
            TLeaves& l = doc.Leaves();
            BeginLedger(l);
            for (const TEntry& entry : ledger) WriteEntry(l, entry);
            l.EndDoc();
        },
        [&] {
            doc.Renew();
            UseProseFont(doc.Leaves());
        });

    // Cells right to left, as the component draws them; the headings open
    // every page, and an entry that does not fit moves whole to the next.
    const TAdvances regular(ComponentFont(10)), bold(ComponentFont(10, unsigned(TFontStyle::fsBold)));
    // An entry has 4 + 1 + 2 = 7 cells with text, and 100 pages of four headings add 400, so the
    // size passed here exceeds both together.
    TFloorLayout floor({margin, sheet.Width - margin, margin, sheet.Height - margin}, ledger.size() * 8 + 1000);
    const auto floorRow = [&](const TRow& row, const TAdvances& font) {
        for (int c = kColumns - 1; c >= 0; --c) floor.Cell(row[c], font, edges[c], edges[c + 1], kKinds[c]);
        floor.NewLine(font.LineHeight());
    };
    // The gap of a third of a line below the headings has to agree with the component's, or the
    // comparison after the measurement reports a difference.
    floor.Header = [&] {
        floorRow(kHeadings, bold);
        floor.Advance(bold.LineHeight() / 3);
    };
    contenders.Add("floor", [&] {
        floor.Begin();
        for (const TEntry& entry : ledger) {
            // Asks for room for all three rows before writing the first, which keeps the entry
            // together.
            if (!floor.Fits(regular.LineHeight(), 3)) floor.BreakPage();
            for (const TRow& row : entry.Rows) floorRow(row, regular);
        }
        floor.End();
    });

    const int lineHeight = ComponentLineHeight(10);
    TQtPager pager({margin, sheet.Width - margin, margin, sheet.Height - margin, sheet.Height});
    const QFont font = PeerFont(10), boldFont = PeerFont(10, unsigned(TFontStyle::fsBold));
    const QTextOption leftOption = PeerOption(Qt::AlignLeft), rightOption = PeerOption(Qt::AlignRight);
    // Negative amounts are rewritten here because the pager gets plain text, whereas the component
    // does this for its currency columns. Cells share one vertical position until Advance moves
    // down a line, so an empty cell can be skipped.
    const auto qtRow = [&](const TRow& row, const QFont& f) {
        for (int c = 0; c < kColumns; ++c) {
            if (row[c].isEmpty()) continue;
            const bool right = kKinds[c] != TColumnKind::ckLeft;
            pager.Line(kKinds[c] == TColumnKind::ckCurrency ? NegToParentheses(row[c]) : row[c], f,
                       right ? rightOption : leftOption, edges[c], edges[c + 1] - edges[c]);
        }
        pager.Advance(lineHeight);
    };
    pager.Header = [&] {
        qtRow(kHeadings, boldFont);
        pager.Advance(lineHeight / 3);
    };
    contenders.Add(
        "qtextlayout",
        [&] {
            pager.Begin();
            for (const TEntry& entry : ledger) {
                if (!pager.Fits(lineHeight, 3)) pager.BreakPage();
                for (const TRow& row : entry.Rows) qtRow(row, font);
            }
            pager.End();
        },
        [&] { pager.Clear(); });

    std::unique_ptr<QTextDocument> table;
    // Kept apart from the table, because the document is dropped by the contender's other callable
    // while the count is still needed for the counters.
    int tablePages = 0;
    contenders.Add(
        "qtextdocument",
        [&] {
            table = QTextDocumentLedger(ledger);
            // Asking for the page count makes Qt finish the layout, so that work falls within the
            // timed part.
            tablePages = table->pageCount();
        },
        [&] { table.reset(); });

    contenders.Measure(state, kPages);
    const TLeaves& l = doc.Leaves();
    DumpPagesIfAsked(l, "ledger");
    // A different page count would make the time per page meaningless, so the run is reported as
    // an error and no counters are set.
    if (l.PageCount() != kPages) {
        state.SkipWithError("the ledger did not fill the expected number of pages");
        return;
    }
    if (const QString difference = FirstDifference(l, floor); !difference.isEmpty()) {
        state.SkipWithError(difference.toStdString().c_str());
        return;
    }
    state.counters["pages"] = kPages;
    state.counters["entries"] = static_cast<double>(ledger.size());
    state.counters["bytes_per_page"] = BytesPerPage(l);
    // The page counts of the two Qt contenders are reported but not required to equal kPages.
    state.counters["qtextlayout_pages"] = pager.Pages();
    state.counters["qtextdocument_pages"] = tablePages;
}
BENCHMARK(BM_LedgerTable)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5);

}  // namespace
