// SPDX-License-Identifier: MIT
#include "component/PageTextIndex.h"
#include "base/Rounding.h"
#include "text/Invisible.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace leaves {

namespace {

// What a text operation of either kind tells the index.
struct TRunView {
    int X, Y;
    QString Text;
    const TRecordedFont* Font;
    int JustifyExtra, JustifyCount;
    const TRect* Clip;  // a clipped run's clip, else null
};

// A run as drawn: the page-count token resolved and the run placed for it.
TRunView ViewOf(const TRecording& rec, const TDrawOp& op) {
    if (const auto* t = std::get_if<TTextOp>(&op)) {
        TDrawnRun run = DrawnRun(rec, *t);
        return {run.X, t->Y, std::move(run.Text), &rec.Fonts[t->FontIndex], run.JustifyExtra, t->JustifyCount, nullptr};
    }
    const auto& r = std::get<TTextRectOp>(op);
    return {r.X, r.Y, rec.PoolText(r.TextStart, r.TextLength), &rec.Fonts[r.FontIndex], 0, 0, &r.Clip};
}

bool IsText(const TDrawOp& op) {
    return std::holds_alternative<TTextOp>(op) || std::holds_alternative<TTextRectOp>(op);
}

char32_t CodePointAt(QStringView s, qsizetype i) {
    const QChar c = s[i];
    if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, s[i + 1]);
    if (c.isLowSurrogate() && i > 0 && s[i - 1].isHighSurrogate()) return QChar::surrogateToUcs4(s[i - 1], c);
    return c.unicode();
}

bool IsWordChar(char32_t c) { return QChar::isLetterOrNumber(c) || QChar::isMark(c) || c == U'_'; }

// Whether Text[I] is part of a word; outside the text nothing is.
bool WordAt(QStringView s, qsizetype i) { return i >= 0 && i < s.size() && IsWordChar(CodePointAt(s, i)); }

// Text drawn a glyph per character, left to right, with no shaping: below
// the Hebrew block, without surrogates or combining marks.
bool IsSimple(QStringView s) {
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x590 && !MayStartMark(c.unicode()); });
}

// The justification pixels before unit End of a run: the first
// JustifyCount spaces get Extra / Count each, the remainder one pixel each
// to the first of them, as the face lays the run out.
int JustifiedBefore(const TRunView& v, qsizetype end) {
    if (v.JustifyCount <= 0 || v.JustifyExtra == 0) return 0;
    const int each = v.JustifyExtra / v.JustifyCount, remainder = v.JustifyExtra % v.JustifyCount;
    const int spaces = Min(static_cast<int>(QStringView(v.Text).left(end).count(QLatin1Char(' '))), v.JustifyCount);
    return spaces * each + (remainder >= 0 ? Min(spaces, remainder) : -Min(spaces, -remainder));
}

bool IsAscii(QStringView s) {
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; });
}

void AppendFolded(QString& out, char32_t c) {
    if (c < 0x80) {
        out.append(QChar(c >= 'A' && c <= 'Z' ? c + 32 : c));
        return;
    }
    const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_D);
    for (qsizetype i = 0; i < decomposed.size();) {
        const char32_t d = CodePointAt(decomposed, i);
        const qsizetype n = QChar::requiresSurrogates(d) ? 2 : 1;
        const QString one = decomposed.mid(i, n);
        // Qt folds one unit to one unit; the characters whose full folding
        // expands (ß to ss, the ligature ﬁ to fi) expand when upper-cased.
        const QString upper = one.toUpper();
        out.append(upper.size() > one.size() ? upper.toCaseFolded() : one.toCaseFolded());
        i += n;
    }
}

}  // namespace

QString TPageTextIndex::Fold(QStringView text, std::vector<int>* map) {
    QString out;
    if (IsAscii(text)) {
        out.resize(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            out[i] = QChar(c >= 'A' && c <= 'Z' ? c + 32 : c);
        }
        if (map) map->clear();
        return out;
    }
    out.reserve(text.size());
    if (map) map->clear();
    for (qsizetype i = 0; i < text.size();) {
        const char32_t c = CodePointAt(text, i);
        const qsizetype before = out.size();
        AppendFolded(out, c);
        if (map) map->insert(map->end(), static_cast<size_t>(out.size() - before), static_cast<int>(i));
        i += QChar::requiresSurrogates(c) ? 2 : 1;
    }
    return out;
}

void TPageTextIndex::Clear() {
    FPages = nullptr;
    FLines.clear();
    FRuns.clear();
    FFoldMap.clear();
    FDrawn.clear();
    FFolded.clear();
}

void TPageTextIndex::Build(const std::vector<std::unique_ptr<TMetafile>>& pages) {
    Clear();
    FPages = &pages;
    qsizetype pool = 0;
    for (const auto& page : pages) pool += page->Content().TextPool.size();
    FDrawn.reserve(pool + pool / 8);
    FFolded.reserve(pool + pool / 8);
    for (size_t p = 0; p < pages.size(); ++p) AddPageLines(static_cast<int>(p), *pages[p]);
}

void TPageTextIndex::AddPageLines(int page, const TMetafile& image) {
    const TRecording& rec = image.Content();
    // Upright runs sort into lines by their top edge, then left to right; a
    // turned run is a line of its own. Ties keep the order of recording.
    struct TLineKey {
        int Y, X, Op;
        bool Turned;
    };
    std::vector<TLineKey> keys;
    for (size_t i = 0; i < rec.Ops.size(); ++i) {
        const TDrawOp& op = rec.Ops[i];
        if (!IsText(op)) continue;
        const TRunView v = ViewOf(rec, op);
        if (v.Text.isEmpty()) continue;
        keys.push_back({v.Y, v.X, static_cast<int>(i), v.Font->Font.Escapement % 3600 != 0});
    }
    std::stable_sort(keys.begin(), keys.end(), [](const TLineKey& a, const TLineKey& b) {
        if (a.Y != b.Y) return a.Y < b.Y;
        if (a.Turned != b.Turned) return !a.Turned;
        return a.X < b.X;
    });

    std::vector<int> map;
    for (size_t k = 0; k < keys.size();) {
        size_t end = k + 1;
        if (!keys[k].Turned)
            while (end < keys.size() && !keys[end].Turned && keys[end].Y == keys[k].Y) ++end;
        TLine line{page, FDrawn.size(), FFolded.size(), 0, 0, static_cast<int>(FRuns.size()), 0, -1};
        QString drawn;
        int64_t previousRight = 0;
        for (size_t r = k; r < end; ++r) {
            const TRunView v = ViewOf(rec, rec.Ops[static_cast<size_t>(keys[r].Op)]);
            // Runs that a gap parts (tab stops, columns) read as words apart.
            if (r > k && v.X > previousRight && !drawn.endsWith(QLatin1Char(' ')) &&
                !v.Text.startsWith(QLatin1Char(' ')))
                drawn.append(QLatin1Char(' '));
            FRuns.push_back({keys[r].Op, static_cast<int>(drawn.size()), static_cast<int>(v.Text.size())});
            drawn.append(v.Text);
            if (r + 1 < end) previousRight = int64_t{v.X} + v.Font->Face->TextWidth(v.Text) + v.JustifyExtra;
        }
        drawn.replace(QLatin1Char('\n'), QLatin1Char(' '));  // the line separator never matches inside a line
        const QString folded = Fold(drawn, &map);
        line.RunCount = static_cast<int>(FRuns.size()) - line.FirstRun;
        line.DrawnLength = static_cast<int>(drawn.size());
        line.FoldedLength = static_cast<int>(folded.size());
        bool inPlace = folded.size() == drawn.size();
        for (size_t i = 0; inPlace && i < map.size(); ++i) inPlace = map[i] == static_cast<int>(i);
        if (!inPlace) {
            line.FoldMap = static_cast<int>(FFoldMap.size());
            FFoldMap.insert(FFoldMap.end(), map.begin(), map.end());
        }
        FDrawn.append(drawn).append(QLatin1Char('\n'));
        FFolded.append(folded).append(QLatin1Char('\n'));
        FLines.push_back(line);
        k = end;
    }
}

std::vector<TFindMatch> TPageTextIndex::Find(QStringView text, const TFindOptions& options) const {
    std::vector<TFindMatch> out;
    if (text.isEmpty() || text.contains(QLatin1Char('\n'))) return out;
    if (options.MatchCase)
        Search(FDrawn, text, false, options.WholeWords, out);
    else
        Search(FFolded, Fold(text), true, options.WholeWords, out);
    return out;
}

void TPageTextIndex::Search(const QString& haystack, QStringView needle, bool folded, bool wholeWords,
                            std::vector<TFindMatch>& out) const {
    if (needle.isEmpty()) return;
    auto line = FLines.begin();
    for (qsizetype at = haystack.indexOf(needle); at >= 0; at = haystack.indexOf(needle, at + 1)) {
        const qsizetype end = at + needle.size();
        // Matches come in order: the line only moves forward.
        const auto start = [folded](const TLine& l) { return folded ? l.Folded : l.Drawn; };
        line = std::upper_bound(line, FLines.end(), at, [&](qsizetype v, const TLine& l) { return v < start(l); }) - 1;
        const qsizetype lineStart = start(*line);
        const QStringView lineText =
            QStringView(haystack).mid(lineStart, folded ? line->FoldedLength : line->DrawnLength);
        const qsizetype s = at - lineStart, e = end - lineStart;
        // A match starts and ends between characters, never between a letter
        // and its accent, nor inside what one character folds to.
        if (QChar::isMark(CodePointAt(lineText, s)) || (e < lineText.size() && QChar::isMark(CodePointAt(lineText, e))))
            continue;
        if (lineText[s].isLowSurrogate()) continue;
        const int* map = line->FoldMap >= 0 ? &FFoldMap[static_cast<size_t>(line->FoldMap)] : nullptr;
        if (map && ((s > 0 && map[s - 1] == map[s]) || (e < lineText.size() && map[e - 1] == map[e]))) continue;
        if (wholeWords &&
            ((WordAt(lineText, s) && WordAt(lineText, s - 1)) || (WordAt(lineText, e - 1) && WordAt(lineText, e))))
            continue;
        const int drawnStart = map ? map[s] : static_cast<int>(s);
        const int drawnEnd = map ? (e < lineText.size() ? map[e] : line->DrawnLength) : static_cast<int>(e);
        const TRect rect = RangeRect(*line, drawnStart, drawnEnd);
        if (rect.Width() <= 0 || rect.Height() <= 0) continue;  // clipped away: nothing of it shows
        out.push_back({line->Page + 1, rect});
        at = end - 1;
    }
}

TRect TPageTextIndex::RangeRect(const TLine& line, int start, int end) const {
    const TRecording& rec = (*FPages)[static_cast<size_t>(line.Page)]->Content();
    bool any = false;
    TRect box;
    const auto unite = [&](const TRect& r) {
        if (r.Width() <= 0 || r.Height() <= 0) return;
        box =
            any ? TRect{Min(box.Left, r.Left), Min(box.Top, r.Top), Max(box.Right, r.Right), Max(box.Bottom, r.Bottom)}
                : r;
        any = true;
    };
    for (int i = line.FirstRun; i < line.FirstRun + line.RunCount; ++i) {
        const TRun& run = FRuns[static_cast<size_t>(i)];
        const int s = Max(start - run.Start, 0), e = Min(end - run.Start, run.Length);
        if (s >= e) continue;
        const TRunView v = ViewOf(rec, rec.Ops[static_cast<size_t>(run.Op)]);
        const TFontFace& face = *v.Font->Face;
        double left = 0, right = 0;
        bool found = false;
        if (IsSimple(v.Text)) {
            // One glyph per character, left to right: the extents of the two
            // ends, with the justification of the spaces before each.
            left = face.TextExtent(v.Text, s) + JustifiedBefore(v, s);
            right = face.TextExtent(v.Text, e) + JustifiedBefore(v, e);
            found = true;
        } else {
            // Shaped or right-to-left: the glyphs drawn for the range.
            for (const TRunGlyph& g : face.LayOutRun(v.Text, v.JustifyExtra, v.JustifyCount).Glyphs) {
                if (g.First >= e || g.First + g.Count <= s) continue;
                left = found ? std::min(left, g.X) : g.X;
                right = found ? std::max(right, g.X + g.Advance) : g.X + g.Advance;
                found = true;
            }
        }
        if (!found) continue;
        const int height = face.Metrics().Height;
        TRect r;
        const int angle = v.Font->Font.Escapement % 3600;
        if (angle == 0) {
            r = {SaturateInt(int64_t{v.X} + static_cast<int64_t>(std::floor(left))), v.Y,
                 SaturateInt(int64_t{v.X} + static_cast<int64_t>(std::ceil(right))),
                 SaturateInt(int64_t{v.Y} + height)};
        } else {
            // A turned run turns about its origin on square pixels and is then
            // stretched along x by the face's aspect: the box of the corners.
            const double a = angle * std::numbers::pi / 1800, aspect = face.Aspect();
            double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
            for (const double dx : {left / aspect, right / aspect})
                for (const double dy : {0.0, double(height)}) {
                    const double x = v.X + (dx * std::cos(a) + dy * std::sin(a)) * aspect;
                    const double y = v.Y - dx * std::sin(a) + dy * std::cos(a);
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
            // Sines and cosines of right angles are not exact: a whole pixel stays whole.
            const auto down = [](double d) { return SaturateInt(static_cast<int64_t>(std::floor(d + 1e-6))); };
            const auto up = [](double d) { return SaturateInt(static_cast<int64_t>(std::ceil(d - 1e-6))); };
            r = {down(x0), down(y0), up(x1), up(y1)};
        }
        if (v.Clip)
            r = {Max(r.Left, v.Clip->Left), Max(r.Top, v.Clip->Top), Min(r.Right, v.Clip->Right),
                 Min(r.Bottom, v.Clip->Bottom)};
        unite(r);
    }
    return box;
}

}  // namespace leaves
