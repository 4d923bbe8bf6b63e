// SPDX-License-Identifier: MIT
#pragma once
// The floor of the component's text path: the same text broken by the same
// rule on the same page, over advance tables read once, one record a line (or
// cell) that views the caller's text, nothing copied. It is what laying the
// text out costs at the least, to tell how far the component stands above it.
#include "PageFlow.h"
#include <leaves/FontEngine.h>
#include <leaves/Leaves.h>
#include <QString>
#include <QStringView>
#include <array>
#include <memory>
#include <vector>

// A face's advances for the code units below 256, read once.
class TAdvances {
public:
    explicit TAdvances(const leaves::TLogFont& font);
    int Of(QChar c) const { return c.unicode() < 256 ? FTable[c.unicode()] : FFace->Advance(c.unicode()); }
    int LineHeight() const { return FLineHeight; }

private:
    std::shared_ptr<const leaves::TFontFace> FFace;
    std::array<int, 256> FTable;
    int FLineHeight;
};

// A laid-out line, cell or rule. A footer's page number follows Text as a
// number (Number >= 0), so that it is not formatted into a string; a negative
// amount is shown in parentheses without its sign, likewise not rewritten.
struct TFloorLine {
    QStringView Text;
    int X, Y, Width, Spaces;
    int Page;
    int Number = -1;
    bool Parenthesised = false;
};

class TFloorLayout : public TPageFlow {
public:
    struct TArea {
        int Left, Right;  // the text area's edges
        int Top;          // the top margin
        int Limit;        // the body's limit
    };
    // How a line's fit is found: a sum of one advance at a time, or of
    // eight at a time with a walk back through the last eight (the same
    // lines; fewer branches, which the component's loop would also need).
    enum class TWrap { OneAtATime, EightAtATime };
    TFloorLayout(TArea area, size_t lineCapacity, TWrap wrap = TWrap::OneAtATime);

    // Starts page 1, keeping the records' room from an earlier run.
    void Begin();
    const std::vector<TFloorLine>& Lines() const { return FLines; }

    // Left-aligned or justified text wrapped into the area; a justified line
    // records its natural width and spaces, all that stretching needs.
    void Wrapped(QStringView text, const TAdvances& font);
    // Right-aligned or centred text, wrapped; Number >= 0 follows its last line.
    void Aligned(QStringView text, const TAdvances& font, bool centred, int number = -1);
    // One left-aligned row whose fields after tabs start at the first of Stops
    // (device pixels from the sheet's edge) past the text before them.
    void Tabbed(QStringView row, const TAdvances& font, const std::vector<int>& stops);
    // A horizontal rule through the middle of one line.
    void Rule(const TAdvances& font);
    // A text at X, on the current line (no advance).
    void TextAt(QStringView text, int x);
    // A columned row's cell on the current line: left-aligned at Left
    // (clipped by the next cell, so not measured), or ending at Right; a
    // negative amount is shown in parentheses, measured without being
    // rewritten, its ")" hanging past Right.
    void Cell(QStringView text, const TAdvances& font, int left, int right, leaves::TColumnKind kind);

    void NewLine(int lineHeight) { Advance(lineHeight); }

private:
    struct TBreak {
        qsizetype LineEnd, RestStart;
        int Width, Spaces;
    };
    TBreak Break(QStringView text, int maxWidth, const TAdvances& font) const;
    void Record(QStringView text, int x, int width, int spaces, int number = -1);

    TArea FArea;
    TWrap FWrap;
    std::vector<TFloorLine> FLines;
};

// The first text the component drew that the floor did not lay out alike (in
// order, page by page, blanks at the ends aside), or an empty string when
// both hold the same lines: the floor is only a floor of the same layout.
QString FirstDifference(const leaves::TLeaves& leaves, const TFloorLayout& floor);
