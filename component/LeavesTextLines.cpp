// SPDX-License-Identifier: MIT
// Multi-line text: line splitting, the line dispatcher, left-aligned and
// justified paragraphs with hanging indent and tab stops.
#include "base/Rounding.h"
#include "base/Simd.h"
#include "component/LeavesPrivate.h"
#include "component/StyleWord.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>

#include <QCoreApplication>
#include <QVarLengthArray>
#include <algorithm>
#include <climits>
#include <utility>

namespace leaves {

void TLeaves::WriteText(const QString& text) {
    d->RequireDocument();
    d->EnsureLineFits();
    if (text.isEmpty()) {
        d->AdvanceLines(1);
        return;
    }
    // Each line goes on as a view of Text. A NUL ends a line as a lone CR
    // does; a line end at the text's end starts no empty line.
    const QStringView all(text);
    const qsizetype n = all.size();
    qsizetype p = 0;
    while (p < n) {
        const TLineEnd end = FindLineEnd(all.utf16(), n, p);
        {
            const QStringView line = all.mid(p, end.End - p);
            if (d->Links.HeadingBookmarks) [[unlikely]]
                d->BookmarkHeading(line);
            const TContentScope paragraph(*d, d->NewParagraph());
            d->WriteLineItem(line, 0, end.HasLess);
        }
        p = end.End;
        if (p < n && all[p] == QChar(0)) {
            ++p;
            continue;
        }
        if (p < n && all[p] == u'\r') ++p;
        if (p < n && all[p] == u'\n') ++p;
    }
}

void TLeavesPrivate::WriteLineItem(QStringView text, int style, bool mayHoldToken) {
    QString substituted;
    const QStringView trimmed = TrimRightBlanks(text);
    const QStringView s = mayHoldToken ? SubstitutePageNumber(trimmed, Cursor.PageNumber, substituted) : trimmed;
    if (style != 0) DecodeStyle(style);
    if (style & StyleWord::RuleMask) {
        EnsureLineFits();
        int left, right;
        GetTextArea(left, right);
        DrawRule(left, right, (style & StyleWord::SingleRule) == 0);
        AdvanceLines(1);
        return;
    }
    if (s.isEmpty()) {
        AdvanceLines(1);
        return;
    }
    const unsigned xMm = static_cast<unsigned>(style) >> StyleWord::PositionShift;
    if (xMm != 0) {
        q->WriteTextAt(s.toString(), static_cast<int>(xMm));
        return;
    }
    Style.RightToLeft = RunsRightToLeft(s);
    if (Style.TextAlign == TTextAlign::taLeft || Style.TextAlign == TTextAlign::taJustified)
        WriteWrapped(s);
    else
        WriteAligned(s);
}

void TLeavesPrivate::WriteWrapped(QStringView text) {
    // The paragraph is walked as a view, so a long one is not copied per
    // line; only text that overflowed after a tab stop is joined in front of
    // the rest, in Joined.
    QStringView paragraph = text;
    QString joined;
    // The tabs of a line, noted by the walk that breaks it (and read only as
    // far as it noted them).
    TTabNotes notes;
    const int64_t indent = Style.HangIndent == 0 ? 0 : MmToDeviceX(Style.HangIndent);
    bool first = true;
    TBrokenWord broken;  // the word a line ended inside of, for the next line's words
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
        const TLineBreak brk = narrowedFirst
                                   ? FindLineBreak(*Pages.Canvas, paragraph, SaturateInt(w), &notes)
                                   : FindProgressingLineBreak(*Pages.Canvas, paragraph, SaturateInt(w), &notes);
        const bool moreFollows = brk.RestStart < paragraph.size();
        // The word check, when on, reads the line's words on from the line before.
        if (Words.Check) [[unlikely]]
            BeginCheckedLine(paragraph, brk.LineEnd, brk.RestStart, broken);
        const QString carry =
            OutputTabbedLine(paragraph.left(brk.LineEnd), brk, notes, moreFollows, SaturateInt(left), right);
        if (Words.Check) [[unlikely]]
            EndCheckedLine(broken);
        if (!carry.isEmpty()) {
            QString rest = carry;  // built before Joined, which Paragraph may view, is replaced
            if (!brk.SoftHyphen) rest += u' ';  // after a soft hyphen the word goes on
            rest += paragraph.mid(brk.RestStart);
            joined = std::move(rest);
            paragraph = joined;
        } else if (moreFollows) {
            paragraph = paragraph.mid(brk.RestStart);
        } else {
            break;
        }
        AdvanceLines(1);
    }
    if (Words.Check) ListBrokenWord(broken);
    AdvanceLines(1);
}

QString TLeavesPrivate::OutputTabbedLine(QStringView line, const TLineBreak& brk, TTabNotes& notes, bool moreFollows,
                                         int left, int right) {
    // S is the part still to draw, Measure its width, its tabs and the first
    // of them, which is Notes[K] when noted; Measure's spaces are S's only
    // while SpacesKnown, else they are counted if the justification needs
    // them. Both S and Carry view Line, or Joined once a carried rest had to
    // be put after the text behind a later tab; the text Joined held before
    // stays in Previous while the segment that views it is drawn.
    QStringView s = line;
    TLineBreak measure = brk;
    size_t k = 0;
    bool spacesKnown = true;
    QStringView carry;
    QString joined, previous;
    int x = left;
    int avail = SaturateInt(int64_t{right} - left);
    Pages.Canvas->SetBkMode(TBkMode::bmTransparent);
    const TFontFace& face = Pages.Canvas->Face();
    const int spaceWidth = measure.FirstTab >= 0 ? FaceAdvance(face, u' ') : 0;
    const int tabWidth = measure.FirstTab >= 0 ? face.Advance(u'\t') : 0;
    const int64_t stopShift = measure.FirstTab >= 0 ? TabStopShift() : 0;
    while (measure.FirstTab >= 0) {
        const qsizetype t = measure.FirstTab;
        QStringView next = s.mid(t + 1);
        const bool wholeRest = carry.isEmpty();  // Next is all the line has after the tab
        if (!wholeRest) {
            QString rest = next.toString();
            rest += u' ';
            rest += carry;
            previous = std::exchange(joined, std::move(rest));
            next = joined;
        }
        // The text before the tab ends in a space, which counts before the stop.
        const QStringView segment = s.left(t);
        const int64_t endX = int64_t{x} + std::min<int64_t>(INT_MAX, int64_t{measure.TabX} + spaceWidth);
        const auto stop =
            std::find_if(Style.TabStops.begin(), Style.TabStops.end(), [&](int v) { return v + stopShift > endX; });
        if (stop == Style.TabStops.end() || *stop + stopShift >= int64_t{right} - 5) {
            // No usable stop: the text after the tab starts the next line.
            s = segment;
            measure = {t, t, measure.TabX};
            spacesKnown = false;
            carry = next;
            break;
        }
        QVarLengthArray<char16_t, 256> spaced(segment.size() + 1);
        std::copy_n(segment.utf16(), segment.size(), spaced.data());
        spaced[segment.size()] = u' ';
        DrawLineSegment(x, QStringView(spaced.data(), spaced.size()), -1);
        x = SaturateInt(*stop + stopShift);
        avail = SaturateInt(int64_t{right} - x);
        // The rest of an additive line is as wide as the line less what came
        // before (advances are never negative): when that fits, it is the
        // next segment, and the walk noted where its first tab is and the
        // width before it. Past the noted tabs the rest is walked again.
        const bool nextNoted = measure.TabCount == 1 || measure.NotedTabs > 1;
        if (wholeRest && measure.Additive && nextNoted) {
            const int64_t restWidth = int64_t{measure.Width} - measure.TabX - tabWidth;
            if (restWidth <= avail) {
                TLineBreak whole{next.size(), next.size(), static_cast<int>(restWidth)};
                whole.Additive = true;
                whole.TabCount = measure.TabCount - 1;
                whole.NotedTabs = measure.NotedTabs - 1;
                if (whole.TabCount > 0) {
                    const TTab& here = notes[k];
                    const TTab& after = notes[k + 1];
                    whole.FirstTab = after.At - here.At - 1;
                    whole.TabX = static_cast<int>(after.X - here.X - tabWidth);
                }
                ++k;
                measure = whole;
                spacesKnown = false;
                s = next;
                carry = {};
                continue;
            }
        }
        measure = FindLineBreak(*Pages.Canvas, next, avail, &notes);
        k = 0;
        spacesKnown = true;
        s = next.left(measure.LineEnd);
        carry = next.mid(measure.RestStart);
    }
    // The next line begins with what overflowed a tab stop, not with the
    // rest of the word this line may end inside of.
    if (!carry.isEmpty()) Words.EndsInWord = false;
    // Most lines carry nothing: no string is made for them.
    const auto carried = [&] { return carry.isEmpty() ? QString() : carry.toString(); };
    // The line ends in a hyphen where it breaks after a soft hyphen.
    const bool hyphen = measure.SoftHyphen || (brk.SoftHyphen && carry.isEmpty());
    if (Style.TextAlign == TTextAlign::taLeft || (!moreFollows && carry.isEmpty())) {
        if (Style.RightToLeft && Style.TextAlign == TTextAlign::taLeft && x == left) {
            // A line without tab stops is flush left on the page, as taLeft
            // says; its start, the right edge, keeps the indent.
            int areaLeft, areaRight;
            GetTextArea(areaLeft, areaRight);
            CheckAndDraw(areaLeft, s, hyphen);
        } else {
            DrawLineSegment(x, s, -1, hyphen);
        }
        return carried();
    }
    // Justified: the segment after the last tab stop used is stretched over its
    // spaces (and between the characters of Chinese or Japanese text) so that
    // it ends exactly at Right. An additive segment has no such characters.
    const int points = spacesKnown && measure.Additive ? measure.Spaces : JustificationPointCount(s);
    if (points > 0) Pages.Canvas->SetTextJustification(SaturateInt(int64_t{avail} - measure.Width), points);
    DrawLineSegment(x, s, points > 0 ? avail : -1, hyphen);
    Pages.Canvas->SetTextJustification(0, 0);
    return carried();
}

void TLeaves::SetTabstops(const std::vector<int>& tabs) {
    d->Style.TabStops.fill(0);
    d->Style.TabCount = static_cast<int>(std::min<size_t>(tabs.size(), d->Style.TabStops.size()));
    while (d->Style.TabCount > 0 && tabs[static_cast<size_t>(d->Style.TabCount - 1)] == 0) --d->Style.TabCount;
    if (d->Style.TabCount > 1) {
        if (tabs[0] <= 0) throw Exception(QCoreApplication::translate("Leaves", "Tabs stops must be greater than 0."));
        d->Style.TabStops[0] = d->MmToDeviceX(tabs[0]);
        for (size_t i = 1; i < static_cast<size_t>(d->Style.TabCount); ++i) {
            if (tabs[i] <= tabs[i - 1])
                throw Exception(QCoreApplication::translate("Leaves", "Tabs stops must be in ascending order"));
            d->Style.TabStops[i] = d->MmToDeviceX(tabs[i]);
        }
        return;
    }
    const int64_t every = d->Style.TabCount == 1 ? tabs[0] : 20;
    for (size_t i = 0; i < d->Style.TabStops.size(); ++i) d->Style.TabStops[i] = d->MmToDeviceX(int64_t(i + 1) * every);
    d->Style.TabCount = 20;
}

int TLeaves::HangIndent() const { return d->Style.HangIndent; }
void TLeaves::SetHangIndent(int mm) { d->Style.HangIndent = mm; }
TLineSpacing TLeaves::LineSpacing() const { return d->Style.LineSpacing; }
void TLeaves::SetLineSpacing(TLineSpacing v) { d->Style.LineSpacing = v; }
TTextAlign TLeaves::TextAlign() const { return d->Style.TextAlign; }
void TLeaves::SetTextAlign(TTextAlign v) { d->Style.TextAlign = v; }

}  // namespace leaves
