// SPDX-License-Identifier: MIT
#include "FloorLayout.h"
#include <stdexcept>

using namespace leaves;

namespace {
bool IsBlank(QChar c) { return c.unicode() <= 32; }

int NumberWidth(int number, const TAdvances& font) {
    int w = 0;
    do {
        w += font.Of(QChar(u'0' + number % 10));
        number /= 10;
    } while (number > 0);
    return w;
}

// The component looks every text over for its page-number token; the floor
// pays for the same search, and lays out only texts without one.
void RequireNoToken(QStringView text) {
    if (text.indexOf(u'<') >= 0) throw std::invalid_argument("the floor lays out no page-number tokens");
}

QStringView TrimmedRight(QStringView s) {
    qsizetype n = s.size();
    while (n > 0 && (s[n - 1] == u' ' || s[n - 1] == u'\t')) --n;
    return s.left(n);
}
}  // namespace

TAdvances::TAdvances(const TLogFont& font) : FFace(RealFontEngine().Face(font)) {
    for (size_t c = 0; c < FTable.size(); ++c) FTable[c] = FFace->Advance(static_cast<char32_t>(c));
    const TTextMetrics& m = FFace->Metrics();
    FLineHeight = m.Height + m.InternalLeading + m.ExternalLeading;
}

TFloorLayout::TFloorLayout(TArea area, size_t lineCapacity, TWrap wrap)
    : TPageFlow(area.Top, area.Limit), FArea(area), FWrap(wrap) {
    FLines.reserve(lineCapacity);
}

void TFloorLayout::Begin() {
    FLines.clear();
    TPageFlow::Begin();
}

void TFloorLayout::Record(QStringView text, int x, int width, int spaces, int number) {
    FLines.push_back({text, x, Y(), width, spaces, Pages(), number});
}

// The component's rule: the longest prefix within MaxWidth, cut after its
// last blank (or inside the word when it has none), the line's trailing
// spaces dropped and the rest starting at its first non-space; when nothing
// fits, one character. One walk forward sums the advances; the short walk
// back to the cut takes the cut-off word's out again.
TFloorLayout::TBreak TFloorLayout::Break(QStringView text, int maxWidth, const TAdvances& font) const {
    const qsizetype n = text.size();
    int64_t w = 0;
    int spaces = 0;
    qsizetype fit = 0;
    if (FWrap == TWrap::EightAtATime) {
        // Whole blocks while they fit; the advances are never negative, so
        // the one-at-a-time walk below stops where it would have from 0.
        for (; fit + 8 <= n; fit += 8) {
            int64_t block = 0;
            int blockSpaces = 0;
            for (qsizetype k = fit; k < fit + 8; ++k) {
                block += font.Of(text[k]);
                blockSpaces += text[k] == u' ';
            }
            if (w + block > maxWidth) break;
            w += block;
            spaces += blockSpaces;
        }
    }
    for (; fit < n; ++fit) {
        const int a = font.Of(text[fit]);
        if (w + a > maxWidth) break;
        w += a;
        spaces += text[fit] == u' ';
    }
    if (fit == n) return {n, n, static_cast<int>(w), spaces};
    if (fit == 0) return {1, 1, font.Of(text[0]), text[0] == u' ' ? 1 : 0};
    int64_t lineWidth = w;
    qsizetype cut = fit;
    while (cut > 0 && !IsBlank(text[cut - 1])) lineWidth -= font.Of(text[--cut]);
    if (cut == 0) return {fit, fit, static_cast<int>(w), spaces};  // one word wider than the line
    qsizetype rest = cut;
    while (rest + 1 < n && text[rest] == u' ') ++rest;  // a rest of spaces keeps its last one
    qsizetype end = cut;
    while (end > 0 && text[end - 1] == u' ') {
        lineWidth -= font.Of(text[--end]);
        --spaces;
    }
    return {end, rest, static_cast<int>(lineWidth), spaces};
}

void TFloorLayout::Wrapped(QStringView text, const TAdvances& font) {
    RequireNoToken(text);
    QStringView rest = TrimmedRight(text);
    const int lh = font.LineHeight();
    if (rest.isEmpty()) {
        EnsureLineFits(lh);
        NewLine(lh);
        return;
    }
    while (!rest.isEmpty()) {
        EnsureLineFits(lh);
        const TBreak brk = Break(rest, FArea.Right - FArea.Left, font);
        Record(rest.left(brk.LineEnd), FArea.Left, brk.Width, brk.Spaces);
        rest = rest.mid(brk.RestStart);
        NewLine(lh);
    }
}

void TFloorLayout::Aligned(QStringView text, const TAdvances& font, bool centred, int number) {
    RequireNoToken(text);
    QStringView rest = number >= 0 ? text : TrimmedRight(text);  // the number ends the text
    const int lh = font.LineHeight();
    const int extra = number >= 0 ? NumberWidth(number, font) : 0;
    while (!rest.isEmpty()) {
        EnsureLineFits(lh);
        const TBreak brk = Break(rest, FArea.Right - FArea.Left - extra, font);
        const int w = brk.Width + extra;
        const int x = centred ? (FArea.Right - FArea.Left - w) / 2 + FArea.Left : FArea.Right - w - 1;
        Record(rest.left(brk.LineEnd), x, w, 0, brk.RestStart >= rest.size() ? number : -1);
        rest = rest.mid(brk.RestStart);
        NewLine(lh);
    }
}

void TFloorLayout::Tabbed(QStringView row, const TAdvances& font, const std::vector<int>& stops) {
    RequireNoToken(row);
    row = TrimmedRight(row);
    const int lh = font.LineHeight();
    EnsureLineFits(lh);
    int x = FArea.Left;
    for (qsizetype t; (t = row.indexOf(u'\t')) >= 0;) {
        int w = font.Of(u' ');  // the tab counts as a space before the stop
        for (qsizetype i = 0; i < t; ++i) w += font.Of(row[i]);
        int stop = -1;
        for (int s : stops)
            if (s > int64_t{x} + w) {
                stop = s;
                break;
            }
        Record(row.left(t), x, w, 0);
        row = row.mid(t + 1);
        if (stop < 0 || stop >= FArea.Right - 5) {  // no usable stop: the rest starts the next line
            NewLine(lh);
            Wrapped(row, font);
            return;
        }
        x = stop;
    }
    const TBreak brk = Break(row, FArea.Right - x, font);
    Record(row.left(brk.LineEnd), x, brk.Width, 0);
    NewLine(lh);
    if (brk.RestStart < row.size()) Wrapped(row.mid(brk.RestStart), font);
}

void TFloorLayout::Rule(const TAdvances& font) {
    const int lh = font.LineHeight();
    FLines.push_back({QStringView(), FArea.Left, Y() + lh / 2, FArea.Right - FArea.Left, 0, Pages()});
    NewLine(lh);
}

void TFloorLayout::TextAt(QStringView text, int x) {
    RequireNoToken(text);
    Record(text, x, 0, 0);
}

void TFloorLayout::Cell(QStringView text, const TAdvances& font, int left, int right, TColumnKind kind) {
    if (text.isEmpty()) return;
    if (kind == TColumnKind::ckLeft) {
        Record(text, left, 0, 0);
        return;
    }
    const bool parenthesised = kind == TColumnKind::ckCurrency && text[0] == u'-';
    if (parenthesised) text = text.mid(1);
    int w = 0;
    for (QChar c : text) w += font.Of(c);
    // "(" before and a hanging ")" after: the digits end where positive ones do.
    const int x = parenthesised ? right - w - font.Of(u'(') - 1 : right - w - 1;
    Record(text, x, parenthesised ? w + font.Of(u'(') + font.Of(u')') : w, 0);
    FLines.back().Parenthesised = parenthesised;
}

namespace {
// A record's text as the component draws it.
QString Shown(const TFloorLine& line) {
    QString s = line.Text.toString();
    if (line.Number >= 0) s += QString::number(line.Number);
    if (line.Parenthesised) s = u'(' + s + u')';
    return s;
}
}  // namespace

QString FirstDifference(const TLeaves& leaves, const TFloorLayout& floor) {
    // A profiling run that times the component alone leaves the floor empty.
    if (floor.Lines().empty() && qEnvironmentVariableIsSet("LEAVES_BENCH_ONLY")) return {};
    std::vector<std::pair<int, QString>> drawn;
    for (int p = 0; p < leaves.PageCount(); ++p) {
        const TMetafile& page = leaves.Page(p);
        for (const TDrawOp& op : page.Ops()) {
            if (const auto* t = std::get_if<TTextOp>(&op)) drawn.emplace_back(p + 1, page.TextOf(*t).trimmed());
            if (const auto* t = std::get_if<TTextRectOp>(&op)) drawn.emplace_back(p + 1, page.TextOf(*t).trimmed());
        }
    }
    std::vector<std::pair<int, QString>> laid;
    for (const TFloorLine& line : floor.Lines())
        if (!line.Text.isEmpty() || line.Number >= 0) laid.emplace_back(line.Page, Shown(line).trimmed());
    for (size_t i = 0; i < std::max(drawn.size(), laid.size()); ++i) {
        const auto describe = [](const std::vector<std::pair<int, QString>>& v, size_t k) {
            return k < v.size() ? QStringLiteral("page %1 \"%2\"").arg(v[k].first).arg(v[k].second)
                                : QStringLiteral("nothing");
        };
        if (i >= drawn.size() || i >= laid.size() || drawn[i] != laid[i])
            return QStringLiteral("line %1: the component drew %2, the floor laid out %3")
                .arg(i + 1)
                .arg(describe(drawn, i), describe(laid, i));
    }
    return {};
}
