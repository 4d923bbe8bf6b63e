// SPDX-License-Identifier: MIT
#include "SampleReport.h"

#include <leaves/Leaves.h>
#include <QImage>
#include <QString>

using namespace leaves;

namespace {

const QString Sentence = QStringLiteral(
    "The quick brown fox jumps over the lazy dog. Love the Lord your God with all your heart and mind and "
    "strength, and love your neighbour as yourself. ");

// Four paragraphs of four sentences, each paragraph followed by an empty line.
QString Paragraphs() {
    QString t = Sentence;
    t = t + t;
    t = t + t + QStringLiteral("\n\n");
    t = t + t;
    return t + t;
}

// "The report is ready" in Greek, Chinese and Arabic: characters the report's
// font lacks come from faces that have them, the Arabic joined and read right
// to left.
const QString ScriptsLine = QStringLiteral("Η αναφορά είναι έτοιμη · 报告已经准备好了 · التقرير جاهز");

void SetStyle(TLeaves& leaves, int size, TFontStyles style) {
    leaves.Font().SetStyle(style);
    leaves.Font().SetSize(size);
}

// A title is a heading in a tagged PDF.
void WriteTitle(TLeaves& leaves, const QString& title) {
    SetStyle(leaves, 20, unsigned(TFontStyle::fsBold));
    leaves.SetStructureRole(TStructureRole::srHeading1);
    leaves.WriteText(title);
    leaves.SetStructureRole(TStructureRole::srParagraph);
    SetStyle(leaves, 10, 0);
}

void WriteHeading(TLeaves& leaves, const QString& heading) {
    WriteTitle(leaves, heading);
    leaves.NewLine();
}

int PageWidthMm(const TLeaves& leaves) {
    TPoint size;
    leaves.GetPaperSizeMm(size);
    return size.X;
}

// Three columns about the page's centre: items, quantities and costs, with
// negative costs in parentheses; bold underlined headings on every page.
void AddColumns(TLeaves& leaves, int centre) {
    leaves.SetNegsToParenthesesInCurrCols(true);
    leaves.AddColumn(centre - 60, centre - 5, TColumnKind::ckLeft);
    leaves.AddColumn(centre, centre + 25, TColumnKind::ckRight);
    leaves.AddColumn(centre + 40, centre + 60, TColumnKind::ckCurrency);
    leaves.Font().SetStyle(unsigned(TFontStyle::fsBold) | unsigned(TFontStyle::fsUnderline));
    leaves.AddColumnHeader({QStringLiteral("Item"), QStringLiteral("Quantity"), QStringLiteral("Cost")});
    leaves.Font().SetStyle(0);
}

// The title at 10 mm and a second text at the right margin on the header's
// first line, over a rule; a rule over the right-aligned page number below.
void AddHeaderAndFooter(TLeaves& leaves) {
    leaves.AddHeaderTextAt(QStringLiteral("This is a quick TLeaves demo"), 10);
    leaves.SetTextAlign(TTextAlign::taRight);
    leaves.AddHeaderText(QStringLiteral("Report layout and print preview"));
    leaves.AddHeaderLine(false);
    leaves.AddFooterLine(false);
    leaves.AddFooterText(QStringLiteral("Page <<pagenumber>>"));
}

void WritePageSetup(TLeaves& leaves, int centre) {
    leaves.SetMargins(TRect{10, 15, 10, 12});
    leaves.Font().SetName(QStringLiteral("Arial"));
    SetStyle(leaves, 10, unsigned(TFontStyle::fsBold));
    AddHeaderAndFooter(leaves);
    AddColumns(leaves, centre);
}

void WriteIntroduction(TLeaves& leaves) {
    leaves.NewLines(2);
    leaves.SetTextAlign(TTextAlign::taCenter);
    leaves.WriteText(QStringLiteral("Click left mouse button to zoom in"));
    leaves.WriteText(QStringLiteral("Click right mouse button to zoom out"));
    leaves.NewLine();
    leaves.WriteText(ScriptsLine);
    leaves.NewLine();
}

void WriteTabDemo(TLeaves& leaves) {
    leaves.SetTextAlign(TTextAlign::taJustified);
    WriteTitle(leaves, QStringLiteral("Tab Demo"));
    leaves.SetTabstops({30});
    leaves.WriteText(QStringLiteral("\t*\t*\t*\t*"));
    leaves.WriteText(QStringLiteral(
        "\tThe asterisks show tabstops.\tAnd now some more text justified and wrapping around to the next line. "
        "Try changing the SetTabstops() command to 40mm too."));
    leaves.NewLines(3);
}

// The sheet's size, centred in a frame 25 mm in from both edges of the page.
void WritePaperSize(TLeaves& leaves) {
    const int top = leaves.GetYPos();
    leaves.NewLine();
    leaves.SetTextAlign(TTextAlign::taCenter);
    TPoint size;
    leaves.GetPaperSizeMm(size);
    leaves.WriteText(QStringLiteral("Paper width = %1mm and height = %2mm").arg(size.X).arg(size.Y));
    leaves.SetTextAlign(TTextAlign::taJustified);
    leaves.NewLine();
    leaves.DrawRectangle(25, top, size.X - 25, leaves.GetYPos());
    leaves.NewLines(3);
}

void WriteChapter(TLeaves& leaves, const QString& title) {
    WriteHeading(leaves, title);
    leaves.WriteText(Paragraphs());
}

// A small ledger with single and double rules under the costs, kept together:
// when it does not fit on the page it moves whole to the next one.
void WriteColumnedTable(TLeaves& leaves) {
    leaves.BeginGroup();
    leaves.NewLine();
    WriteHeading(leaves, QStringLiteral("Now a columned report ..."));
    leaves.WriteColumns(
        {QStringLiteral("Oak bookcase with five shelves"), QStringLiteral("2"), QStringLiteral("1,000.00")});
    leaves.WriteColumns(
        {QStringLiteral("Credit for returned product"), QStringLiteral("-1"), QStringLiteral("-500.00")});
    leaves.WriteColumns({QStringLiteral("Brass reading lamp"), QStringLiteral("1"), QStringLiteral("500.00")});
    for (int i = 0; i < 5; ++i) leaves.WriteColumns({QStringLiteral("These are just extra lines ...")});
    leaves.DrawColumnLines(false);
    leaves.Font().SetStyle(unsigned(TFontStyle::fsBold));
    leaves.WriteColumns({QStringLiteral("Total"), QString(), QStringLiteral("1,000.00"),
                         QStringLiteral("Ignored as no 4th column defined")});
    leaves.Font().SetStyle(0);
    leaves.DrawColumnLines(true);
    leaves.EndGroup();
    leaves.NewLines(3);
}

// A 32 mm square picture centred on the page, text at 20 degrees below it and
// a red arrow pointing up at the text. Pictures and arrows do not break the
// page, so the block is kept together: where it would run into the footer it
// moves whole to the next page. The empty line that ends it is written as
// text, which is what checks that the block fits.
void WriteGraphics(TLeaves& leaves, int centre, const QImage& picture) {
    leaves.BeginGroup();
    WriteHeading(leaves, QStringLiteral("Printing an image, an arrow and some angled text ..."));
    const int top = leaves.GetYPos();
    leaves.DrawBitmap(TRect{centre - 16, top, centre + 16, top + 32}, picture,
                      QStringLiteral("A green hill with a tree under the sun"));
    leaves.SetYPos(top + 32);
    leaves.NewLine();
    leaves.WriteAngledText(QStringLiteral("Enter here!"), centre - 4, 20);
    const int arrowHead = leaves.GetYPos();
    leaves.NewLines(3);
    const int arrowTail = leaves.GetYPos();
    leaves.PageCanvas()->Pen().Color = Qt::red;
    leaves.DrawArrow(TPoint{centre + 22, arrowTail}, TPoint{centre + 12, arrowHead}, 3, true);
    leaves.PageCanvas()->Pen().Color = Qt::black;
    leaves.WriteText(QString());
    leaves.EndGroup();
}

void WriteEnd(TLeaves& leaves) {
    leaves.NewLines(2);
    leaves.SetTextAlign(TTextAlign::taCenter);
    leaves.Font().SetStyle(unsigned(TFontStyle::fsBold));
    leaves.WriteText(QStringLiteral("The End!"));
}

}  // namespace

void WriteSampleReport(TLeaves& leaves, const QImage& picture) {
    leaves.BeginDoc();
    const int centre = PageWidthMm(leaves) / 2;
    WritePageSetup(leaves, centre);
    WriteIntroduction(leaves);
    WriteTabDemo(leaves);
    WritePaperSize(leaves);
    WriteChapter(leaves, QStringLiteral("Chapter One"));
    WriteColumnedTable(leaves);
    WriteGraphics(leaves, centre, picture);
    WriteChapter(leaves, QStringLiteral("Chapter Two"));
    WriteEnd(leaves);
    leaves.EndDoc();
}
