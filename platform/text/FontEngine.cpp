// SPDX-License-Identifier: MIT
#include <leaves/FontEngine.h>

#include "base/Rounding.h"
#include "base/Simd.h"
#include "text/BidiOrder.h"
#include "text/Emoji.h"
#include "text/FontFacePrivate.h"
#include "text/Invisible.h"
#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

namespace leaves {

namespace {

constexpr char32_t kReplacement = 0xfffd;

// Reads one code point at i and moves i past it; a lone surrogate reads as U+FFFD.
char32_t NextCodePoint(QStringView text, qsizetype& i) {
    const QChar c = text[i++];
    if (!c.isSurrogate()) return c.unicode();
    if (c.isHighSurrogate() && i < text.size() && text[i].isLowSurrogate()) return QChar::surrogateToUcs4(c, text[i++]);
    return kReplacement;
}

// The scripts whose letters change shape or order with their neighbours, by
// block: Hebrew to the Arabic extensions, the Indic scripts and Sinhala,
// Thai and Lao, Tibetan, Myanmar, Khmer, and the presentation forms of
// Hebrew and Arabic. Other text is measured glyph by glyph. 0 when none.
int ShapedScript(char32_t ch) {
    if (ch < 0x0590) return 0;
    if (ch < 0x0900) return 1;
    if (ch < 0x0e00) return 2 + static_cast<int>((ch - 0x0900) / 0x80);  // one Indic script a block
    if (ch < 0x0f00) return 30;
    if (ch < 0x1000) return 31;
    if (ch < 0x10a0) return 32;
    if (ch >= 0x1780 && ch < 0x1800) return 33;
    if (ch >= 0xfb1d && ch < 0xfe00) return 1;
    if (ch >= 0xfe70 && ch < 0xfeff) return 1;
    return 0;
}

// Joiners and combining marks stay with the shaped piece before them.
bool ExtendsPiece(char32_t ch) { return ch == 0x200c || ch == 0x200d || IsMark(ch); }

// The end of the shaped piece that starts at i (its first code point of script
// Script; kMarksOnly for the marks after a letter of a script shaped otherwise not).
constexpr int kMarksOnly = -1;
// The script of an emoji sequence: its own piece, whatever follows it.
constexpr int kEmojiPiece = -2;
qsizetype ShapedPieceEnd(QStringView text, qsizetype i, int script) {
    while (i < text.size()) {
        qsizetype next = i;
        const char32_t ch = NextCodePoint(text, next);
        if (ShapedScript(ch) != script && !ExtendsPiece(ch)) break;
        i = next;
    }
    return i;
}

// A combining mark that shows (a variation selector or the grapheme joiner
// alone changes no letter), the marks and joiners after it and the letter
// before them (their base) are one piece, shaped so that the marks sit on
// their base or compose with it. A mark at the start, after a blank (which
// stays a break) or after a character that shows nothing has no base and is
// a code point of its own.
struct TMarkedPiece {
    qsizetype Base;  // the base's start
    char32_t BaseCode;
    qsizetype End;
};
std::optional<TMarkedPiece> MarkedPieceFrom(QStringView text, qsizetype i) {
    qsizetype after = i;
    const char32_t mark = NextCodePoint(text, after);
    if (!IsMark(mark) || IsDefaultIgnorable(mark)) return std::nullopt;
    qsizetype base = i - 1;
    if (text[base].isLowSurrogate() && base > 0 && text[base - 1].isHighSurrogate()) --base;
    after = base;
    const char32_t code = NextCodePoint(text, after);
    if (code <= 32 || IsDefaultIgnorable(code)) return std::nullopt;
    return TMarkedPiece{base, code, ShapedPieceEnd(text, i, kMarksOnly)};
}
// The same, with a look at the unit inline first: most units start no mark.
inline std::optional<TMarkedPiece> MarkedPieceAt(QStringView text, qsizetype i) {
    if (i == 0 || !MayStartMark(text[i].unicode())) return std::nullopt;
    return MarkedPieceFrom(text, i);
}

// A run of a face that keeps no glyphs: its arguments, drawn through the face each time.
class TDeferredDrawing final : public TRunDrawing {
public:
    TDeferredDrawing(const TFontFace& face, int x, int y, QStringView text, const QColor& color, TFontStyles style,
                     int escapement, int extra, int breakCount)
        : FFace(face),
          FX(x),
          FY(y),
          FText(text.toString()),
          FColor(color),
          FStyle(style),
          FEscapement(escapement),
          FExtra(extra),
          FBreakCount(breakCount) {}

    void Draw(QPainter& painter) const override {
        FFace.Draw(painter, FX, FY, FText, FColor, FStyle, FEscapement, FExtra, FBreakCount);
    }

private:
    const TFontFace& FFace;
    int FX, FY;
    QString FText;
    QColor FColor;
    TFontStyles FStyle;
    int FEscapement, FExtra, FBreakCount;
};

}  // namespace

std::unique_ptr<const TRunDrawing> TFontFace::LayOutDrawing(int x, int y, QStringView text, const QColor& color,
                                                            TFontStyles style, int escapement, int extra,
                                                            int breakCount) const {
    return std::make_unique<TDeferredDrawing>(*this, x, y, text, color, style, escapement, extra, breakCount);
}

TFontFacePrivate::TFontFacePrivate(const TFontFace& face, const TTextMetrics& metrics, int em, double aspect)
    : Face(face), Metrics(metrics), Em(em), Aspect(aspect) {
    Latin.fill(kUnmeasured);
    FitLatin.fill(kUnmeasured);
}

TFontFace::TFontFace(const TTextMetrics& metrics, int em, double aspect)
    : FPrivate(std::make_unique<TFontFacePrivate>(*this, metrics, em, aspect)) {}

TFontFace::~TFontFace() = default;

const TTextMetrics& TFontFace::Metrics() const { return FPrivate->Metrics; }
int TFontFace::Em() const { return FPrivate->Em; }
double TFontFace::Aspect() const { return FPrivate->Aspect; }
int TFontFace::Advance(char32_t ch) const { return FPrivate->Advance(ch); }
int TFontFace::TextWidth(QStringView text) const { return FPrivate->TextWidth(text); }
qsizetype TFontFace::FitCount(QStringView text, int maxWidth) const {
    return FPrivate->Fit(text, maxWidth, nullptr).Count;
}

int TFontFacePrivate::MeasuredAdvance(char32_t ch) {
    if (ch >= Latin.size()) return OtherAdvance(ch);
    Latin[ch] = IsDefaultIgnorable(ch) ? 0 : Face.MeasureAdvance(ch);
    return static_cast<int>(Latin[ch]);
}

int TFontFacePrivate::OtherAdvance(char32_t ch) {
    auto it = Other.constFind(ch);
    if (it != Other.constEnd()) return it.value();
    const int a = IsDefaultIgnorable(ch) ? 0 : Face.MeasureAdvance(ch);
    Other.insert(ch, a);
    return a;
}

int TFontFacePrivate::ShapedWidth(QStringView piece) {
    const QString key = piece.toString();
    auto it = Shaped.constFind(key);
    if (it != Shaped.constEnd()) return it.value();
    std::vector<TRunGlyph> glyphs;
    const int width = RoundAway(Face.Shape(piece, CanRunRightToLeft(piece[0].unicode()), glyphs));
    // Words repeat; a document of endless distinct ones measures them again.
    if (Shaped.size() > 65536) Shaped.clear();
    Shaped.insert(key, width);
    // A long piece is where a line is likely cut: its glyphs, at hand now,
    // are kept for the cut.
    constexpr qsizetype kLongPiece = 32;
    if (piece.size() >= kLongPiece && !Leading.contains(key)) KeepLeadingWidths(key, glyphs);
    return width;
}

// Inline: the walks ask it for every code point beyond Greek and Cyrillic.
inline qsizetype TFontFacePrivate::FacePieceEnd(QStringView text, qsizetype first, qsizetype next, char32_t ch,
                                                int& script) const {
    if (ColourEmoji && MayStartEmoji(ch)) [[unlikely]] {
        if (const qsizetype end = EmojiSequenceEnd(text, first); end > first) {
            script = kEmojiPiece;
            return end;
        }
    }
    script = ShapedScript(ch);
    return script ? ShapedPieceEnd(text, next, script) : next;
}

const std::vector<double>& TFontFacePrivate::KeepLeadingWidths(const QString& piece,
                                                               const std::vector<TRunGlyph>& glyphs) {
    std::vector<double> before(static_cast<size_t>(piece.size()) + 1, 0.0);
    for (const TRunGlyph& g : glyphs)
        if (g.First >= 0 && g.First < piece.size()) before[static_cast<size_t>(g.First) + 1] += g.Advance;
    for (size_t i = 1; i < before.size(); ++i) before[i] += before[i - 1];
    if (Leading.size() > 4096) Leading.clear();
    return Leading.insert(piece, std::move(before)).value();
}

std::vector<TFontFacePrivate::TPiece> TFontFacePrivate::Pieces(QStringView text, bool& mayRunRightToLeft) {
    std::vector<TPiece> pieces;
    pieces.reserve(static_cast<size_t>(text.size()));
    mayRunRightToLeft = false;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype first = i;
        if (const auto marked = MarkedPieceAt(text, i)) {
            pieces.pop_back();
            i = marked->End;
            pieces.push_back(
                {marked->Base, i - marked->Base, 0, ShapedWidth(text.mid(marked->Base, i - marked->Base))});
            continue;
        }
        const char32_t ch = NextCodePoint(text, i);
        mayRunRightToLeft = mayRunRightToLeft || CanRunRightToLeft(ch);
        int script = 0;
        i = FacePieceEnd(text, first, i, ch, script);
        if (script) {
            pieces.push_back({first, i - first, 0, ShapedWidth(text.mid(first, i - first))});
        } else {
            pieces.push_back({first, i - first, ch, Advance(ch)});
        }
    }
    return pieces;
}

int TFontFacePrivate::TextWidth(QStringView text) {
    if (StartsRightToLeft(text)) text = text.mid(1);  // the paragraph's mark takes no room
    int64_t w = 0;
    const char16_t* const units = text.utf16();
    const qsizetype n = text.size();
    const int64_t* latin = Latin.data();
    for (qsizetype i = 0; i < n;) {
        // Latin-1 measured before, the bulk of most text: table reads, four
        // units at a time while none of the four is unmeasured (any one makes
        // the sum at least kUnmeasured), then one at a time.
        for (; n - i >= 4; i += 4) {
            if ((units[i] | units[i + 1] | units[i + 2] | units[i + 3]) >= 256) break;
            const int64_t four = latin[units[i]] + latin[units[i + 1]] + latin[units[i + 2]] + latin[units[i + 3]];
            if (four >= kUnmeasured) break;
            w += four;
        }
        for (; i < n && units[i] < 256 && latin[units[i]] != kUnmeasured; ++i) w += latin[units[i]];
        if (i >= n) break;
        if (const auto marked = MarkedPieceAt(text, i)) {
            w += ShapedWidth(text.mid(marked->Base, marked->End - marked->Base)) - Advance(marked->BaseCode);
            i = marked->End;
            continue;
        }
        // Latin, Greek and Cyrillic: a glyph each, added up.
        const char16_t unit = units[i];
        if (unit < 0x0590) {
            w += Advance(unit);
            ++i;
            continue;
        }
        const qsizetype first = i;
        const char32_t ch = NextCodePoint(text, i);
        int script = 0;
        i = FacePieceEnd(text, first, i, ch, script);
        if (script) {
            w += ShapedWidth(text.mid(first, i - first));
        } else {
            w += Advance(ch);
        }
    }
    return w > INT_MAX ? INT_MAX : static_cast<int>(w);
}

TFit TFontFacePrivate::Fit(QStringView text, int maxWidth, TTabNotes* notes) {
    TFit fit;
    // The walk sums advances alone, its state in registers: the room left on
    // the line (what fits is never wider than MaxWidth). Its table leaves the
    // tab unmeasured, so that each tab comes to the general step, which counts
    // it and notes where it is and the width before it. Spaces are counted
    // after the walk, eight units at a time.
    int64_t room = maxWidth;
    const qsizetype kept = notes ? static_cast<qsizetype>(notes->size()) : 0;
    const char16_t* const units = text.utf16();
    const char16_t* const end = units + text.size();
    const char16_t* p = units;
    int64_t* const latin = FitLatin.data();
    while (p != end) {
        // Latin-1, the bulk of most text: table reads, four units at a time
        // while all four are Latin-1 and fit together (advances are never
        // negative, so the four fit exactly when their sum does; four entries
        // cannot overflow), then one at a time. A unit not measured yet (wider
        // than any room), a tab, or the one that does not fit is left to the
        // general step below.
        for (; end - p >= 4; p += 4) {
            if ((p[0] | p[1] | p[2] | p[3]) >= 256) break;
            const int64_t four = latin[p[0]] + latin[p[1]] + latin[p[2]] + latin[p[3]];
            if (four > room) break;
            room -= four;
        }
        for (; p != end; ++p) {
            const char16_t unit = *p;
            if (unit >= 256) break;
            const int64_t a = latin[unit];
            if (a > room) break;
            room -= a;
        }
        if (p == end) break;
        // Any other piece: a tab, a code unit below U+0590 seen for the first
        // time or beyond Latin-1, a code point, or a shaped run.
        const char16_t unit = *p;
        const qsizetype i = p - units;
        qsizetype next = i + 1;
        int64_t a;
        // A mark joins the piece of its base, which the walk has counted already.
        qsizetype start = i;
        int64_t counted = 0;
        if (const auto marked = MarkedPieceAt(text, i)) {
            fit.Additive = false;
            start = marked->Base;
            counted = Advance(marked->BaseCode);
            next = marked->End;
            a = ShapedWidth(text.mid(start, next - start));
        } else if (unit < 0x0590) {
            a = Advance(unit);
            // A soft hyphen is a break opportunity: text with one is broken by the general rules.
            if (unit == 0x00ad)
                fit.Additive = false;
            else if (unit < 256 && unit != u'\t')
                latin[unit] = a;
        } else {
            fit.Additive = false;
            next = i;
            const char32_t ch = NextCodePoint(text, next);
            int script = 0;
            next = FacePieceEnd(text, i, next, ch, script);
            if (script) {
                a = ShapedWidth(text.mid(i, next - i));
            } else {
                a = Advance(ch);
            }
        }
        if (a - counted > room) {
            // The line ends before the base.
            room += counted;
            p = units + start;
            break;
        }
        if (unit == u'\t') {
            // A tab is a piece of its own: what comes before it is whole pieces.
            if (fit.TabCount == 0) {
                fit.FirstTab = i;
                fit.TabX = maxWidth - room;
            }
            if (fit.TabCount < kept) (*notes)[static_cast<size_t>(fit.TabCount)] = {i, maxWidth - room};
            ++fit.TabCount;
        }
        room -= a - counted;
        p = units + next;
    }
    fit.Count = p - units;
    fit.Width = maxWidth - room;
    fit.Spaces = CountSpaces(units, fit.Count);
    return fit;
}

qsizetype PieceEnd(QStringView text, qsizetype at) {
    qsizetype next = at;
    const char32_t ch = NextCodePoint(text, next);
    const int script = ShapedScript(ch);
    return script ? ShapedPieceEnd(text, next, script) : next;
}

const std::vector<double>& TFontFacePrivate::LeadingWidths(QStringView piece) {
    const QString key = piece.toString();
    auto it = Leading.constFind(key);
    if (it != Leading.constEnd()) return it.value();
    std::vector<TRunGlyph> glyphs;
    Face.Shape(piece, CanRunRightToLeft(piece[0].unicode()), glyphs);
    return KeepLeadingWidths(key, glyphs);
}

qsizetype TFontFacePrivate::CutPiece(QStringView text, qsizetype from, int64_t room,
                                     const std::vector<qsizetype>& ends) {
    if (ends.empty() || room <= 0) return from;
    qsizetype next = from;
    const int script = ShapedScript(NextCodePoint(text, next));
    if (!script) return from;
    const qsizetype end = ShapedPieceEnd(text, next, script);
    // The piece's glyphs tell about how wide each part of it is; only the
    // part chosen is shaped again, to know its width exactly, and a part
    // after all too wide gives way to the end before it. A long piece is
    // read a window at a time, until a window is wider than the room.
    constexpr qsizetype kFirstWindow = 256;
    qsizetype window = std::min(end - from, kFirstWindow);
    const std::vector<double>* before = &LeadingWidths(text.mid(from, window));
    while (window < end - from && before->back() <= double(room) + 1) {
        window = std::min(end - from, 2 * window);
        before = &LeadingWidths(text.mid(from, window));
    }
    for (size_t k = ends.size(); k > 0; --k) {
        const qsizetype at = ends[k - 1];
        if (at <= from || at >= from + window) continue;
        // A pixel of slack: the exact width decides.
        if ((*before)[static_cast<size_t>(at - from)] > double(room) + 1) continue;
        if (ShapedWidth(text.mid(from, at - from)) <= room) return at;
    }
    return from;
}

double TFontFace::Shape(QStringView text, bool rtl, std::vector<TRunGlyph>& glyphs) const {
    const size_t start = glyphs.size();
    int64_t x = 0;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype first = i;
        const char32_t ch = NextCodePoint(text, i);
        const TGlyphRef ref = GlyphFor(ch);
        const int advance = Advance(ch);
        glyphs.push_back({ref.Glyph, ref.Font, double(x), 0, double(advance), ch, first, i - first, rtl});
        x += advance;
    }
    if (rtl) {
        std::reverse(glyphs.begin() + static_cast<std::ptrdiff_t>(start), glyphs.end());
        double at = 0;
        for (size_t g = start; g < glyphs.size(); ++g) {
            glyphs[g].X = at;
            at += glyphs[g].Advance;
        }
    }
    return double(x);
}

TRunLayout TFontFace::LayOutRun(QStringView text, int extra, int breakCount) const {
    // The mark of a right-to-left paragraph is no piece of the run: its
    // pieces are counted from after it, their units from the text's start.
    const bool rightToLeft = StartsRightToLeft(text);
    const qsizetype skipped = rightToLeft ? 1 : 0;
    const QStringView body = text.mid(skipped);
    bool mayRunRightToLeft = false;
    std::vector<TFontFacePrivate::TPiece> pieces = FPrivate->Pieces(body, mayRunRightToLeft);
    // Each break character gets Extra / Count pixels; the remainder goes one
    // pixel at a time to the first breaks, so the run ends exactly Extra further.
    const int each = breakCount > 0 ? extra / breakCount : 0;
    int remainder = breakCount > 0 ? extra % breakCount : 0;
    int breaksLeft = breakCount;
    std::vector<int> justified(pieces.size(), 0);
    for (size_t p = 0; p < pieces.size() && breaksLeft > 0; ++p) {
        if (pieces[p].Code != U' ') continue;
        --breaksLeft;
        justified[p] = each;
        if (remainder > 0) {
            justified[p] += 1;
            --remainder;
        } else if (remainder < 0) {
            justified[p] -= 1;
            ++remainder;
        }
    }

    // Right-to-left pieces go where the bidirectional algorithm shows them;
    // in a right-to-left paragraph every piece does.
    std::vector<size_t> order;
    std::vector<uint8_t> pieceLevels;
    if (mayRunRightToLeft || rightToLeft) {
        std::vector<char32_t> codes;
        std::vector<size_t> pieceOf;
        for (size_t p = 0; p < pieces.size(); ++p)
            for (qsizetype i = pieces[p].First; i < pieces[p].First + pieces[p].Count;) {
                codes.push_back(NextCodePoint(body, i));
                pieceOf.push_back(p);
            }
        const std::vector<uint8_t> levels = BidiLevels(codes, rightToLeft);
        pieceLevels.assign(pieces.size(), 0);
        for (size_t c = codes.size(); c > 0; --c) pieceLevels[pieceOf[c - 1]] = levels[c - 1];
        order = VisualOrder(pieceLevels);
    }

    TRunLayout run;
    run.Glyphs.reserve(pieces.size());
    int64_t x = 0;
    for (size_t k = 0; k < pieces.size(); ++k) {
        const size_t p = order.empty() ? k : order[k];
        const TFontFacePrivate::TPiece& piece = pieces[p];
        const qsizetype first = piece.First + skipped;
        if (IsDefaultIgnorable(piece.Code)) {
            // Takes no room and shows nothing.
        } else if (piece.Code != 0) {
            // A bracket in a right-to-left run shows its mirror image, as
            // wide as the bracket it was measured as.
            const bool reversed = !pieceLevels.empty() && (pieceLevels[p] & 1) != 0;
            const TGlyphRef ref = GlyphFor(reversed ? Mirrored(piece.Code) : piece.Code);
            run.Glyphs.push_back(
                {ref.Glyph, ref.Font, double(x), 0, double(piece.Width), piece.Code, first, piece.Count, reversed});
        } else {
            const QStringView part = body.mid(piece.First, piece.Count);
            const size_t start = run.Glyphs.size();
            Shape(part, CanRunRightToLeft(part[0].unicode()), run.Glyphs);
            for (size_t g = start; g < run.Glyphs.size(); ++g) {
                run.Glyphs[g].X += double(x);
                run.Glyphs[g].First += first;
            }
        }
        x += piece.Width + justified[p];
    }
    // The extra pixels after a last space are not part of the run's ink.
    if (!pieces.empty()) x -= justified.back();
    run.Width = x > INT_MAX ? INT_MAX : x < INT_MIN ? INT_MIN : static_cast<int>(x);
    return run;
}

// The faces made so far, by what tells them apart.
class TFontEnginePrivate {
public:
    struct TKey {
        QString Face;
        int Height;
        bool Bold;
        bool Italic;
        double Aspect;
        friend bool operator==(const TKey&, const TKey&) = default;
        friend size_t qHash(const TKey& k, size_t seed) {
            return qHashMulti(seed, k.Face, k.Height, k.Bold, k.Italic, k.Aspect);
        }
    };
    QHash<TKey, std::shared_ptr<const TFontFace>> Faces;
};

TFontEngine::TFontEngine() : FPrivate(std::make_unique<TFontEnginePrivate>()) {}
TFontEngine::~TFontEngine() = default;

std::shared_ptr<const TFontFace> TFontEngine::Face(const TLogFont& font) {
    const TFontEnginePrivate::TKey key{font.FaceName, font.Height, HasStyle(font.Style, TFontStyle::fsBold),
                                       HasStyle(font.Style, TFontStyle::fsItalic), font.Aspect};
    auto& faces = FPrivate->Faces;
    auto it = faces.constFind(key);
    if (it != faces.constEnd()) return it.value();
    auto face = CreateFace(font);
    faces.insert(key, face);
    return face;
}

namespace {
TFontEngine* gEngine = nullptr;
}

TFontEngine& CurrentFontEngine() { return gEngine ? *gEngine : RealFontEngine(); }
void SetCurrentFontEngine(TFontEngine* engine) { gEngine = engine; }

}  // namespace leaves
