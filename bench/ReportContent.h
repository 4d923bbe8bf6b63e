// SPDX-License-Identifier: MIT
#pragma once
// The content of the report-shaped document: a header (a title at 10 mm and a
// right-aligned period, then a rule) and a footer (a rule and the centred
// page number) on every page, and sections of a centred bold heading, a
// justified paragraph, an italic note, tab-stopped rows with a rule after
// every third, a right-aligned bold total and a blank line.
#include <leaves/Leaves.h>
#include <QString>
#include <vector>

namespace report {

constexpr int kTabsMm[] = {60, 100, 140, 175};
extern const QString kTitle;
extern const QString kPeriod;

enum class TKind { Heading, Paragraph, Note, Row, Total, Rule, Blank };
struct TItem {
    TKind Kind;
    QString Text;
};

constexpr leaves::TFontStyles kBold = unsigned(leaves::TFontStyle::fsBold);
constexpr leaves::TFontStyles kItalic = unsigned(leaves::TFontStyle::fsItalic);
struct TStyle {
    int Points;
    leaves::TFontStyles Style;
    leaves::TTextAlign Align;
};
TStyle StyleOf(TKind kind);

// Appends section S (from 0) to Items: its figures vary with S.
void AddSection(std::vector<TItem>& items, int s);
// Sets the tab stops, the header and the footer of a begun document.
void BeginReportPages(leaves::TLeaves& l);
// Writes one item in its style.
void WriteItem(leaves::TLeaves& l, const TItem& item);

}  // namespace report
