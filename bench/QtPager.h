// SPDX-License-Identifier: MIT
#pragma once
// Qt's fastest layout interface as a skilled user pages text by hand: each
// paragraph (or cell) one QTextLayout in the peer font, its lines a fixed line
// height apart, a page broken where the next line does not fit. The layouts
// are kept, as a program that draws them later keeps them (without their
// glyph cache: Qt's default, and the faster layout). Lines sit on one strip
// of pages stacked at the sheet's height.
#include "PageFlow.h"
#include <QFont>
#include <QString>
#include <QTextLayout>
#include <QTextOption>
#include <memory>
#include <vector>

class TQtPager : public TPageFlow {
public:
    struct TArea {
        int Left, Right;
        int Top, Limit;  // the body: a line fits while its bottom stays above Limit
        int SheetHeight;
    };
    explicit TQtPager(TArea area) : TPageFlow(area.Top, area.Limit), FArea(area) {}

    // Drops the last run's layouts (untimed, as the component's last document is).
    void Clear() { FLayouts.clear(); }

    // Text wrapped from X over Width (the area's, when Width is 0).
    void Paragraph(const QString& text, const QFont& font, const QTextOption& option, int lineHeight, int x = -1,
                   int width = 0);
    // One line of Text at X on the current line, Width wide (a cell); no advance.
    void Line(const QString& text, const QFont& font, const QTextOption& option, int x, int width);

private:
    QTextLayout& NewLayout(const QString& text, const QFont& font, const QTextOption& option);
    QPointF Position(int x) const { return QPointF(x, double(Pages() - 1) * FArea.SheetHeight + Y()); }

    TArea FArea;
    std::vector<std::unique_ptr<QTextLayout>> FLayouts;
};
