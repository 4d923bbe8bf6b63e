// SPDX-License-Identifier: MIT
// Multi-line text: line splitting, the line dispatcher, left-aligned and
// justified paragraphs with hanging indent and tab stops.
#include "base/Rounding.h"
#include "component/LineBreak.h"
#include "component/StyleWord.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>

#include <QVarLengthArray>
#include <algorithm>
#include <bit>
#include <climits>
#include <utility>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Where a line that starts at From ends: at the first CR, LF or NUL, or at
// the text's end; and whether it holds a '<', which every page-number token
// begins with. Eight units are compared at a time.
struct TLineEnd {
    qsizetype End;
    bool HasLess;
};
TLineEnd LineEndFrom(QStringView text, qsizetype from) {
    const char16_t* units = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = from;
    bool less = false;
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi16(u'\r'), lf = _mm_set1_epi16(u'\n'), nul = _mm_setzero_si128();
    const __m128i angle = _mm_set1_epi16(u'<');
    __m128i lessSeen = _mm_setzero_si128();  // the '<' of the blocks passed, lane by lane
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i));
        const __m128i hit =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, cr), _mm_cmpeq_epi16(v, lf)), _mm_cmpeq_epi16(v, nul));
        const __m128i lessHere = _mm_cmpeq_epi16(v, angle);
        if (const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hit))) {
            const int at = std::countr_zero(mask);  // two mask bits a unit
            const unsigned lessMask = static_cast<unsigned>(_mm_movemask_epi8(lessHere));
            return {i + at / 2, _mm_movemask_epi8(lessSeen) != 0 || (lessMask & ((1u << at) - 1)) != 0};
        }
        lessSeen = _mm_or_si128(lessSeen, lessHere);
    }
    less = _mm_movemask_epi8(lessSeen) != 0;
#endif
    for (; i < n; ++i) {
        if (units[i] == u'\r' || units[i] == u'\n' || units[i] == 0) return {i, less};
        less = less || units[i] == u'<';
    }
    return {n, less};
}

}  // namespace

namespace leaves {

void TLeaves::WriteText(const QString& text) {
    RequireDocument();
    EnsureLineFits();
    if (text.isEmpty()) {
        AdvanceLines(1);
        return;
    }
    // Each line goes on as a view of Text. A NUL ends a line as a lone CR
    // does; a line end at the text's end starts no empty line.
    const QStringView all(text);
    const qsizetype n = all.size();
    qsizetype p = 0;
    while (p < n) {
        const TLineEnd end = LineEndFrom(all, p);
        WriteLineItem(all.mid(p, end.End - p), 0, end.HasLess);
        p = end.End;
        if (p < n && all[p] == QChar(0)) {
            ++p;
            continue;
        }
        if (p < n && all[p] == u'\r') ++p;
        if (p < n && all[p] == u'\n') ++p;
    }
}

void TLeaves::WriteLineItem(QStringView text, int style, bool mayHoldToken) {
    QString substituted;
    const QStringView trimmed = TrimRightBlanks(text);
    const QStringView s = mayHoldToken ? SubstitutePageNumber(trimmed, FPageNumber, substituted) : trimmed;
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
        WriteTextAt(s.toString(), static_cast<int>(xMm));
        return;
    }
    if (FTextAlign == TTextAlign::taLeft || FTextAlign == TTextAlign::taJustified)
        WriteWrapped(s);
    else
        WriteAligned(s);
}

void TLeaves::WriteWrapped(QStringView text) {
    // The paragraph is walked as a view, so a long one is not copied per
    // line; only text that overflowed after a tab stop is joined in front of
    // the rest, in Joined.
    QStringView paragraph = text;
    QString joined;
    // The tabs of a line, noted by the walk that breaks it (and read only as
    // far as it noted them).
    TTabNotes notes;
    const int64_t indent = FHangIndent == 0 ? 0 : MmToDeviceX(FHangIndent);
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
        const TLineBreak brk = narrowedFirst ? FindLineBreak(*FPageCanvas, paragraph, SaturateInt(w), &notes)
                                             : FindProgressingLineBreak(*FPageCanvas, paragraph, SaturateInt(w), &notes);
        const bool moreFollows = brk.RestStart < paragraph.size();
        const QString carry =
            OutputTabbedLine(paragraph.left(brk.LineEnd), brk, notes, moreFollows, SaturateInt(left), right);
        if (!carry.isEmpty()) {
            QString rest = carry;  // built before Joined, which Paragraph may view, is replaced
            rest += u' ';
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
    AdvanceLines(1);
}

QString TLeaves::OutputTabbedLine(QStringView line, const TLineBreak& brk, TTabNotes& notes, bool moreFollows, int left,
                                  int right) {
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
    FPageCanvas->SetBkMode(TBkMode::bmTransparent);
    const TFontFace& face = FPageCanvas->Face();
    const int spaceWidth = measure.FirstTab >= 0 ? FaceAdvance(face, u' ') : 0;
    const int tabWidth = measure.FirstTab >= 0 ? face.Advance(u'\t') : 0;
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
        const auto stop = std::find_if(FTabStops.begin(), FTabStops.end(), [&](int v) { return v > endX; });
        if (stop == FTabStops.end() || int64_t{*stop} >= int64_t{right} - 5) {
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
        CheckAndDraw(x, QStringView(spaced.data(), spaced.size()));
        x = *stop;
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
        measure = FindLineBreak(*FPageCanvas, next, avail, &notes);
        k = 0;
        spacesKnown = true;
        s = next.left(measure.LineEnd);
        carry = next.mid(measure.RestStart);
    }
    // Most lines carry nothing: no string is made for them.
    const auto carried = [&] { return carry.isEmpty() ? QString() : carry.toString(); };
    if (FTextAlign == TTextAlign::taLeft || (!moreFollows && carry.isEmpty())) {
        CheckAndDraw(x, s);
        return carried();
    }
    // Justified: the segment after the last tab stop used is stretched over its
    // spaces so that it ends exactly at Right.
    const int spaces = spacesKnown ? measure.Spaces : static_cast<int>(s.count(u' '));
    if (spaces > 0) FPageCanvas->SetTextJustification(SaturateInt(int64_t{avail} - measure.Width), spaces);
    CheckAndDraw(x, s);
    FPageCanvas->SetTextJustification(0, 0);
    return carried();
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
