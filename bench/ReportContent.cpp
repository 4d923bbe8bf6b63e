// SPDX-License-Identifier: MIT
#include "ReportContent.h"
#include "BenchSupport.h"

using namespace leaves;

namespace report {

// These constants are visible to other files only because the header declares them extern; a const
// at namespace scope is otherwise local to its file.
const QString kTitle = QStringLiteral("Regional operations report");
const QString kPeriod = QStringLiteral("Third quarter 2026");

namespace {
// The component gets the number as a placeholder, while the other contenders put it in themselves.
const QString kPageText = QStringLiteral("Page <<pagenumber>>");
const QString kNote = QStringLiteral(
    "Figures in thousands of euros; the second column holds the same quarter of "
    "last year.");
}  // namespace

TStyle StyleOf(TKind kind) {
    switch (kind) {
        case TKind::Heading: return {12, kBold, TTextAlign::taCenter};
        case TKind::Paragraph: return {10, 0, TTextAlign::taJustified};
        case TKind::Note: return {10, kItalic, TTextAlign::taLeft};
        case TKind::Total: return {10, kBold, TTextAlign::taRight};
        // Rows, rules and blank lines end up here, as would any kind added later without a case.
        default: return {10, 0, TTextAlign::taLeft};
    }
}

void AddSection(std::vector<TItem>& items, int s) {
    static const char* const kRegions[] = {"Northern", "Southern", "Eastern", "Western", "Central"};
    static const char* const kLines[] = {"Warehouse and handling", "Freight and delivery", "Temporary staff",
                                         "Customer service",       "Vehicle maintenance",  "Office and supplies"};
    items.push_back({TKind::Heading, QStringLiteral("%1. %2 region").arg(s + 1).arg(kRegions[s % 5])});
    items.push_back({TKind::Paragraph, kProse});
    items.push_back({TKind::Note, kNote});
    int total = 0;
    for (int r = 0; r < 6; ++r) {
        // The figures depend only on s and r, so every run sees the same text. For s = 1 and r =
        // 2, now is 4000 + 1377 = 5377 and before is 5377 - 300 + 3 = 5080, a change of 5.8 %.
        // Since before is at least 3700, the division below is never by zero.
        const int now = 4000 + (s * 7919 + r * 104729) % 9000, before = now - 300 + (s + r) % 600;
        total += now;
        items.push_back({TKind::Row, QStringLiteral("%1\t%2.00\t%3.00\t%4 %")
                                         .arg(kLines[r])
                                         .arg(now)
                                         .arg(before)
                                         .arg(100.0 * (now - before) / before, 0, 'f', 1)});
        // True for r = 2 and r = 5, so the second rule stands directly above the total.
        if (r % 3 == 2) items.push_back({TKind::Rule, {}});
    }
    items.push_back({TKind::Total, QStringLiteral("Total for the region: %1.00").arg(total)});
    items.push_back({TKind::Blank, {}});
}

void BeginReportPages(TLeaves& l) {
    l.SetTabstops({kTabsMm[0], kTabsMm[1], kTabsMm[2], kTabsMm[3]});
    // Style and alignment are set ahead of the text they are meant for, so the order of these
    // calls matters. The alignment is left centred; WriteItem sets its own for each text.
    l.Font().SetStyle(kBold);
    l.AddHeaderTextAt(kTitle, 10);
    l.Font().SetStyle(0);
    l.SetTextAlign(TTextAlign::taRight);
    l.AddHeaderText(kPeriod);
    l.AddHeaderLine(false);
    l.AddFooterLine(false);
    l.SetTextAlign(TTextAlign::taCenter);
    l.AddFooterText(kPageText);
}

void WriteItem(TLeaves& l, const TItem& item) {
    // Rules and blank lines keep the font of the item before them. In AddSection that is a row or
    // a total, both 10 points.
    if (item.Kind == TKind::Rule) {
        WriteRuleLine(l);
        return;
    }
    if (item.Kind == TKind::Blank) {
        l.NewLine();
        return;
    }
    const TStyle style = StyleOf(item.Kind);
    l.Font().SetSize(style.Points);
    l.Font().SetStyle(style.Style);
    l.SetTextAlign(style.Align);
    l.WriteText(item.Text);
}

}  // namespace report
