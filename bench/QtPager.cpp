// SPDX-License-Identifier: MIT
#include "QtPager.h"

// The pager owns each layout through a pointer, so the returned reference stays valid when the
// vector grows.
QTextLayout& TQtPager::NewLayout(const QString& text, const QFont& font, const QTextOption& option) {
    FLayouts.push_back(std::make_unique<QTextLayout>(text, font));
    QTextLayout& layout = *FLayouts.back();
    layout.setTextOption(option);
    return layout;
}

// Only one line is created, so text that does not fit the width is left out rather than wrapped.
void TQtPager::Line(const QString& text, const QFont& font, const QTextOption& option, int x, int width) {
    QTextLayout& layout = NewLayout(text, font, option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    line.setPosition(Position(x));
    layout.endLayout();
}

void TQtPager::Paragraph(const QString& text, const QFont& font, const QTextOption& option, int lineHeight, int x,
                         int width) {
    if (x < 0) x = FArea.Left;
    if (width <= 0) width = FArea.Right - x;
    QTextLayout& layout = NewLayout(text, font, option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // This comes before Position, which reads Pages() and Y(): a page break here moves the
        // line to the new page.
        EnsureLineFits(lineHeight);
        line.setPosition(Position(x));
        Advance(lineHeight);
    }
    layout.endLayout();
}
