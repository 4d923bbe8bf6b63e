// SPDX-License-Identifier: MIT
// A document shaped like a report (ReportContent.h), about 100 pages. Timed
// in turn: the component, its floor, QTextLayout paged by hand and
// QTextDocument, each with the same fonts, tab stops, line heights and page.
#include "BenchSupport.h"
#include "FloorLayout.h"
#include "Interleaved.h"
#include "PageDump.h"
#include "QtPager.h"
#include "ReportContent.h"
#include <leaves/testing/TestPrinter.h>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <map>
#include <memory>
#include <vector>

using namespace leaves;
using namespace report;

namespace {

// Report() fills this many pages at most, and BM_Report rejects a run in which the component ends
// on another count.
constexpr int kPages = 100;

void WriteReport(TLeaves& l, const std::vector<TItem>& items) {
    l.BeginDoc();
    BeginReportPages(l);
    for (const TItem& item : items) WriteItem(l, item);
    l.EndDoc();
}

// Whole sections that end on page kPages, measured once.
const std::vector<TItem>& Report() {
    static const std::vector<TItem> items = [] {
        std::vector<TItem> all;
        int sections = 0;
        // The step is halved from 64 to 1, and each step is added for as long as the trial still
        // fits. If 75 sections were the most that fit, the count would go 64, 72, 74, 75. The
        // result is the largest number of whole sections within kPages, found without trying every
        // count.
        for (int step = 64; step > 0; step /= 2) {
            for (;;) {
                std::vector<TItem> trial;
                for (int s = 0; s < sections + step; ++s) AddSection(trial, s);
                // Each trial is written to a document of its own, in the font the timed runs use,
                // so the count found here holds for them too.
                TBenchDocument doc;
                UseProseFont(doc.Leaves());
                WriteReport(doc.Leaves(), trial);
                // A trial that is too long is dropped before it touches sections or all, so those
                // two stay in step.
                if (doc.Leaves().PageCount() > kPages) break;
                sections += step;
                all = std::move(trial);
            }
        }
        return all;
    }();
    return items;
}

// The line heights and areas all contenders share: the body between the
// header's and the footer's reserve, as the component computes them.
struct TReportPage {
    // The members are initialised in the order they are declared, and the later ones are computed
    // from the earlier: Limit needs FooterHeight, which needs LineHeight. Keep that order.
    TTestPrinterSetup Sheet;
    int Margin = MmToDevice(10);
    int LineHeight = ComponentLineHeight(10);
    // A quarter line of gap, the rule's line and the page number's line: a line height of 100
    // reserves 225. The footers below advance by the same parts, so a change here must be made
    // there as well.
    int FooterHeight = LineHeight / 4 + 2 * LineHeight;
    int Limit = Sheet.Height - Margin - FooterHeight;
    std::vector<int> Stops;
    TReportPage() {
        for (int mm : kTabsMm) Stops.push_back(MmToDevice(mm));
    }
};

// Lays the report out on TFloorLayout, with the wrapping method as a parameter. The header and
// footer callbacks capture this, so an object must not be copied or moved once it is built, and
// the page it refers to must outlive it.
class TFloorReport {
public:
    TFloorReport(const TReportPage& page, TFloorLayout::TWrap wrap)
        : FPage(page), FFloor({page.Margin, page.Sheet.Width - page.Margin, page.Margin, page.Limit}, 200000, wrap) {
        FFloor.Header = [this] {
            FFloor.TextAt(kTitle, FPage.Margin);
            FFloor.Aligned(kPeriod, FRegular, false);
            FFloor.Rule(FRegular);
            FFloor.Advance(FRegular.LineHeight() / 2);
        };
        // Pages() is read when the footer runs, not when it is set, so each page gets its own
        // number.
        FFloor.Footer = [this] {
            FFloor.Advance(FRegular.LineHeight() / 4);
            FFloor.Rule(FRegular);
            FFloor.Aligned(FPageText, FRegular, true, FFloor.Pages());
        };
    }

    // Maps each kind to the call and font that give the look WriteItem gives it on the component.
    // BM_Report compares the two results, so a change of style in one must be made in the other.
    void LayOut(const std::vector<TItem>& items) {
        FFloor.Begin();
        for (const TItem& item : items) {
            switch (item.Kind) {
                case TKind::Heading: FFloor.Aligned(item.Text, FHeading, true); break;
                case TKind::Paragraph: FFloor.Wrapped(item.Text, FRegular); break;
                case TKind::Note: FFloor.Wrapped(item.Text, FItalic); break;
                case TKind::Row: FFloor.Tabbed(item.Text, FRegular, FPage.Stops); break;
                case TKind::Total: FFloor.Aligned(item.Text, FBold, false); break;
                case TKind::Rule: FFloor.Rule(FRegular); break;
                case TKind::Blank: FFloor.NewLine(FRegular.LineHeight()); break;
            }
        }
        FFloor.End();
    }
    const TFloorLayout& Layout() const { return FFloor; }

private:
    const TReportPage& FPage;
    const TAdvances FRegular{ComponentFont(10)}, FBold{ComponentFont(10, kBold)}, FItalic{ComponentFont(10, kItalic)},
        FHeading{ComponentFont(12, kBold)};
    const QString FPageText = QStringLiteral("Page ");  // the number follows as a number
    TFloorLayout FFloor;
};

// The header and footer of every page as QTextLayouts, which a QTextDocument
// user lays out beside the document; the page number formatted per page.
void SetQtFrames(TQtPager& pager, const TReportPage& page) {
    const int lh = page.LineHeight;
    const QFont regular = PeerFont(10);
    // Both callbacks hold the pager by reference, and this one the page too, so both must stay in
    // place for as long as the pager is used. The fonts and options are captured by value, made
    // once and not again on every page.
    pager.Header = [&pager, &page, lh, regular, bold = PeerFont(10, kBold), left = PeerOption(Qt::AlignLeft),
                    right = PeerOption(Qt::AlignRight)] {
        // Line does not advance, so the period that follows lands on the same line, at the right
        // edge. Paragraph then moves past both.
        pager.Line(kTitle, bold, left, page.Margin, page.Sheet.Width - 2 * page.Margin);
        pager.Paragraph(kPeriod, regular, right, lh);
        pager.Advance(lh + lh / 2);  // the rule's line and half a line
    };
    pager.Footer = [&pager, lh, regular, centred = PeerOption(Qt::AlignHCenter)] {
        pager.Advance(lh / 4 + lh);  // the gap and the rule's line
        pager.Paragraph(QStringLiteral("Page ") + QString::number(pager.Pages()), regular, centred, lh);
    };
}

// Pages the report by hand with QTextLayout: one layout for each text item, and one for each
// header and footer text. The pager's callbacks refer to the pager inside this object, so it must
// stay where it was built.
class TQtLayoutReport {
public:
    explicit TQtLayoutReport(const TReportPage& page)
        : FPager({page.Margin, page.Sheet.Width - page.Margin, page.Margin, page.Limit, page.Sheet.Height}) {
        SetQtFrames(FPager, page);
        QList<QTextOption::Tab> tabs;
        // Stops are measured from the sheet's edge, Qt's tabs from the start of the line, which
        // sits at the margin. With a 10 mm margin, the stop at 60 mm becomes a tab at 50 mm.
        for (int stop : page.Stops) tabs.append(QTextOption::Tab(stop - page.Margin, QTextOption::LeftTab));
        FTabbed.setTabs(tabs);
    }

    // The pager keeps its layouts until they are cleared; without this call between runs they
    // would pile up from one run to the next.
    void Clear() { FPager.Clear(); }
    void LayOut(const std::vector<TItem>& items) {
        FPager.Begin();
        for (const TItem& item : items) {
            switch (item.Kind) {
                case TKind::Heading: FPager.Paragraph(item.Text, FHeading, FCentred, FHeadingHeight); break;
                case TKind::Paragraph: FPager.Paragraph(item.Text, FRegular, FJustified, FLineHeight); break;
                case TKind::Note: FPager.Paragraph(item.Text, FItalic, FLeft, FLineHeight); break;
                case TKind::Row: FPager.Paragraph(item.Text, FRegular, FTabbed, FLineHeight); break;
                case TKind::Total: FPager.Paragraph(item.Text, FBold, FRight, FLineHeight); break;
                // A rule is only space here: like a blank line it takes one line's height and
                // makes no layout.
                case TKind::Rule:
                case TKind::Blank: FPager.Advance(FLineHeight); break;
            }
        }
        FPager.End();
    }
    int Pages() const { return FPager.Pages(); }

private:
    TQtPager FPager;
    const QFont FRegular = PeerFont(10), FBold = PeerFont(10, kBold), FItalic = PeerFont(10, kItalic),
                FHeading = PeerFont(12, kBold);
    const QTextOption FCentred = PeerOption(Qt::AlignHCenter), FJustified = PeerOption(Qt::AlignJustify),
                      FLeft = PeerOption(Qt::AlignLeft), FRight = PeerOption(Qt::AlignRight);
    QTextOption FTabbed = PeerOption(Qt::AlignLeft);
    const int FLineHeight = ComponentLineHeight(10), FHeadingHeight = ComponentLineHeight(12, kBold);
};

// The body as one QTextDocument on the body's area (the sheet less the
// header's and footer's reserve), then the header and footer of each page.
class TQtDocumentReport {
public:
    explicit TQtDocumentReport(const TReportPage& page)
        : FPage(page),
          FFrames({page.Margin, page.Sheet.Width - page.Margin, page.Margin, page.Limit, page.Sheet.Height}) {
        SetQtFrames(FFrames, page);
        const auto block = [](Qt::Alignment a, int lineHeight) {
            QTextBlockFormat f;
            f.setAlignment(a);
            // A fixed height replaces the one Qt would take from the font, so the lines are as far
            // apart as the component's.
            f.setLineHeight(lineHeight, QTextBlockFormat::FixedHeight);
            return f;
        };
        const int lh = ComponentLineHeight(10);
        FBlocks[TKind::Heading] = block(Qt::AlignHCenter, ComponentLineHeight(12, kBold));
        FBlocks[TKind::Paragraph] = block(Qt::AlignJustify, lh);
        FBlocks[TKind::Note] = FBlocks[TKind::Blank] = block(Qt::AlignLeft, lh);
        FBlocks[TKind::Total] = block(Qt::AlignRight, lh);
        // Row takes its own copy of the Note format before the tabs are set, so the tabs reach
        // neither Note nor Rule, which is copied from Note further down.
        FBlocks[TKind::Row] = FBlocks[TKind::Note];
        QList<QTextOption::Tab> tabs;
        for (int stop : page.Stops) tabs.append(QTextOption::Tab(stop - page.Margin, QTextOption::LeftTab));
        FBlocks[TKind::Row].setTabPositions(tabs);
        FBlocks[TKind::Rule] = FBlocks[TKind::Note];
        // The rule is an empty block with Qt's trailing ruler across the full width.
        FBlocks[TKind::Rule].setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                                         QTextLength(QTextLength::PercentageLength, 100));
        // Every kind gets an entry, since LayOut looks formats up with operator[], which would
        // quietly insert a default one for a missing kind. StyleOf is also what WriteItem uses, so
        // size and style agree with the component's.
        for (TKind k :
             {TKind::Heading, TKind::Paragraph, TKind::Note, TKind::Row, TKind::Total, TKind::Rule, TKind::Blank}) {
            const TStyle s = StyleOf(k);
            FChars[k].setFont(PeerFont(s.Points, s.Style));
        }
    }

    void Clear() {
        FText.reset();
        FFrames.Clear();
    }
    void LayOut(const std::vector<TItem>& items) {
        FText = std::make_unique<QTextDocument>();
        // Without this, the document would record undo steps for every insertion below.
        FText->setUndoRedoEnabled(false);
        FText->setUseDesignMetrics(true);
        // Qt's default margin would narrow the text area and change the line breaks.
        FText->setDocumentMargin(0);
        FText->setDefaultFont(PeerFont(10));
        // The header's reserve: the line of title and period, the rule's line and half a line, so
        // 250 below the margin for a line height of 100. It must match what the header callback in
        // SetQtFrames advances.
        const int bodyTop = FPage.Margin + FPage.LineHeight * 2 + FPage.LineHeight / 2;
        FText->setPageSize(QSizeF(FPage.Sheet.Width - 2 * FPage.Margin, FPage.Limit - bodyTop));
        QTextCursor cursor(FText.get());
        bool first = true;
        for (const TItem& item : items) {
            // A new document already holds one empty block. The first item takes it over;
            // inserting a block here too would leave an empty paragraph at the top.
            if (first)
                cursor.setBlockFormat(FBlocks[item.Kind]);
            else
                cursor.insertBlock(FBlocks[item.Kind]);
            first = false;
            cursor.insertText(item.Text, FChars[item.Kind]);
        }
        // Asking for the page count makes Qt lay out the whole text, so this belongs to the timed
        // work. The frames below also need the count.
        FPages = FText->pageCount();
        FFrames.Begin();
        // Begin opens the first page, so a document of 3 pages needs two breaks.
        for (int p = 1; p < FPages; ++p) FFrames.BreakPage();
        FFrames.End();
    }
    int Pages() const { return FPages; }

private:
    const TReportPage& FPage;
    TQtPager FFrames;
    std::map<TKind, QTextBlockFormat> FBlocks;
    std::map<TKind, QTextCharFormat> FChars;
    std::unique_ptr<QTextDocument> FText;
    int FPages = 0;
};

// Everything the contenders share is built before Measure: the items, the page and the objects
// their callbacks capture by reference. The counts and layouts read afterwards are those that the
// last runs left behind.
void BM_Report(benchmark::State& state) {
    const std::vector<TItem>& items = Report();
    const TReportPage page;
    TInterleaved contenders;

    TBenchDocument doc;
    contenders.Add(
        "leaves", [&] { WriteReport(doc.Leaves(), items); },
        [&] {
            // The font is set after Renew, so that it applies to the renewed document.
            doc.Renew();
            UseProseFont(doc.Leaves());
        });
    TFloorReport floor(page, TFloorLayout::TWrap::OneAtATime), fastFloor(page, TFloorLayout::TWrap::EightAtATime);
    contenders.Add("floor", [&] { floor.LayOut(items); });
    contenders.Add("fast_floor", [&] { fastFloor.LayOut(items); });
    TQtLayoutReport layout(page);
    contenders.Add(
        "qtextlayout", [&] { layout.LayOut(items); }, [&] { layout.Clear(); });
    TQtDocumentReport document(page);
    contenders.Add(
        "qtextdocument", [&] { document.LayOut(items); }, [&] { document.Clear(); });

    // All contenders are measured against the same page count, even where Qt's pages come out
    // differently; Qt's own counts are reported as counters below.
    contenders.Measure(state, kPages);
    const TLeaves& l = doc.Leaves();
    DumpPagesIfAsked(l, "report");
    if (l.PageCount() != kPages) {
        state.SkipWithError("the report did not fill the expected number of pages");
        return;
    }
    // The floors' times mean something only if they produce the component's layout, so any
    // difference voids the run. The Qt contenders are not compared this way.
    for (const TFloorReport* f : {&floor, &fastFloor})
        if (const QString difference = FirstDifference(l, f->Layout()); !difference.isEmpty()) {
            state.SkipWithError(difference.toStdString().c_str());
            return;
        }
    state.counters["pages"] = kPages;
    state.counters["items"] = static_cast<double>(items.size());
    state.counters["bytes_per_page"] = BytesPerPage(l);
    state.counters["qtextlayout_pages"] = layout.Pages();
    state.counters["qtextdocument_pages"] = document.Pages();
}
// The contenders take turns within an iteration, so the time of a whole iteration would be their
// sum; manual time is used instead.
BENCHMARK(BM_Report)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5);

}  // namespace
