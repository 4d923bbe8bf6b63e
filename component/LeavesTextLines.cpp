// Multi-line text: line splitting, the line dispatcher, left-aligned and
// justified paragraphs with hanging indent and tab stops.
#include "base/Rounding.h"
#include "component/StyleWord.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>
#include <algorithm>

namespace leaves {

void TLeaves::WriteText(const QString& text) {
    RequireDocument();
    EnsureLineFits();
    if (text.isEmpty()) {
        NewLine();
        return;
    }
    const qsizetype n = text.size();
    qsizetype p = 0;
    while (p < n && text[p] != QChar(0)) {
        qsizetype q = p;
        while (q < n && text[q] != u'\r' && text[q] != u'\n' && text[q] != QChar(0)) ++q;
        WriteLineItem(text.mid(p, q - p), 0);
        p = q;
        if (p < n && text[p] == u'\r') ++p;
        if (p < n && text[p] == u'\n') ++p;
    }
}

void TLeaves::WriteLineItem(const QString& text, int style) {
    const QString s = SubstitutePageNumber(TrimRightBlanks(text), FPageNumber);
    if (style != 0) DecodeStyle(style);
    if (style & StyleWord::RuleMask) {
        EnsureLineFits();
        int left, right;
        GetTextArea(left, right);
        DrawRule(left, right, (style & StyleWord::SingleRule) == 0);
        NewLine();
        return;
    }
    if (s.isEmpty()) {
        NewLine();
        return;
    }
    const unsigned xMm = static_cast<unsigned>(style) >> StyleWord::PositionShift;
    if (xMm != 0) {
        WriteTextAt(s, static_cast<int>(xMm));
        return;
    }
    if (FTextAlign == TTextAlign::taLeft || FTextAlign == TTextAlign::taJustified) WriteWrapped(s);
    else WriteAligned(s);
}

void TLeaves::WriteWrapped(const QString& text) {
    // The paragraph is walked by offset, so a long one is not copied per line;
    // only text that overflowed after a tab stop is joined in front of the rest.
    QString paragraph = text;
    qsizetype pos = 0;
    const int64_t indent = MmToDeviceX(FHangIndent);
    bool first = true;
    for (;;) {
        EnsureLineFits();
        int areaLeft, right;
        GetTextArea(areaLeft, right);
        int64_t left = areaLeft;
        int64_t w = int64_t{right} - areaLeft;
        // A first line narrowed by a negative indent may stay empty: the next
        // line has the whole width. Any other line must take something.
        bool narrowedFirst = false;
        if (indent != 0) {
            if (first) {
                first = false;
                if (indent < 0) {
                    left -= indent;
                    w += indent;
                    narrowedFirst = true;
                }
            } else if (indent > 0 && w > indent) {
                left += indent;
                w -= indent;
            }
        }
        const QStringView rest = QStringView(paragraph).mid(pos);
        const TLineBreak brk = narrowedFirst ? FindLineBreak(*FPageCanvas, rest, SaturateInt(w))
                                             : FindProgressingLineBreak(*FPageCanvas, rest, SaturateInt(w));
        const bool moreFollows = brk.RestStart < rest.size();
        const QString carry = OutputTabbedLine(rest.left(brk.LineEnd).toString(), moreFollows, SaturateInt(left), right);
        if (!carry.isEmpty()) {
            QString joined = carry;  // built before Paragraph, which Rest views, is replaced
            joined += u' ';
            joined += rest.mid(brk.RestStart);
            paragraph = std::move(joined);
            pos = 0;
        } else if (moreFollows) {
            pos += brk.RestStart;
        } else {
            break;
        }
        NewLine();
    }
    NewLine();
}

QString TLeaves::OutputTabbedLine(const QString& text, bool moreFollows, int left, int right) {
    QString s = text;
    int x = left;
    int avail = SaturateInt(int64_t{right} - left);
    QString carry;
    FPageCanvas->BkMode = TBkMode::bmTransparent;
    for (qsizetype t; (t = s.indexOf(u'\t')) >= 0;) {
        const QString tail = s.mid(t + 1);
        carry = carry.isEmpty() ? tail : tail + u' ' + carry;
        s.truncate(t);
        s += u' ';
        const int64_t endX = int64_t{x} + FPageCanvas->TextExtent(s, t + 1);
        const auto stop = std::find_if(FTabStops.begin(), FTabStops.end(), [&](int v) { return v > endX; });
        if (stop == FTabStops.end() || int64_t{*stop} >= int64_t{right} - 5) {
            s.chop(1);  // no usable stop: the text after the tab starts the next line
            break;
        }
        CheckAndDraw(x, s);
        x = *stop;
        avail = SaturateInt(int64_t{right} - x);
        s = carry;
        carry.clear();
        SplitToFit(*FPageCanvas, s, carry, avail);
    }
    if (FTextAlign == TTextAlign::taLeft || (!moreFollows && carry.isEmpty())) {
        CheckAndDraw(x, s);
        return carry;
    }
    // Justified: the segment after the last tab stop used is stretched over its
    // spaces so that it ends exactly at Right.
    const int count = static_cast<int>(s.count(u' '));
    const int natural = FPageCanvas->TextWidth(s);
    if (count > 0) FPageCanvas->SetTextJustification(SaturateInt(int64_t{avail} - natural), count);
    CheckAndDraw(x, s);
    FPageCanvas->SetTextJustification(0, 0);
    return carry;
}

void TLeaves::SetTabstops(const std::vector<int>& tabs) {
    FTabStops.fill(0);
    FTabCount = static_cast<int>(std::min<size_t>(tabs.size(), FTabStops.size()));
    while (FTabCount > 0 && tabs[static_cast<size_t>(FTabCount - 1)] == 0) --FTabCount;
    if (FTabCount > 1) {
        if (tabs[0] <= 0) throw Exception(QStringLiteral("Tabs stops must be greater than 0."));
        FTabStops[0] = MmToDeviceX(tabs[0]);
        for (size_t i = 1; i < static_cast<size_t>(FTabCount); ++i) {
            if (tabs[i] <= tabs[i - 1]) throw Exception(QStringLiteral("Tabs stops must be in ascending order"));
            FTabStops[i] = MmToDeviceX(tabs[i]);
        }
        return;
    }
    const int64_t every = FTabCount == 1 ? tabs[0] : 20;
    for (size_t i = 0; i < FTabStops.size(); ++i) FTabStops[i] = MmToDeviceX(int64_t(i + 1) * every);
    FTabCount = 20;
}

}  // namespace leaves
