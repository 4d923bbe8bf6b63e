// SPDX-License-Identifier: MIT
#include "text/Justification.h"

#include "base/Simd.h"
#include <leaves/FontEngine.h>
#include <QChar>
#include <algorithm>
#include <climits>

namespace leaves {

namespace {

char32_t CodePointAt(QStringView text, qsizetype i, qsizetype& next) {
    const QChar c = text[i];
    next = i + 1;
    if (c.isHighSurrogate() && next < text.size() && text[next].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[next++]);
    return c.unicode();
}

// The letters of scripts set without blanks between words, by block (a
// table look-up a character would cost a line of Chinese more than the rest
// of its layout): ideographs, kana and bopomofo, and the precomposed hangul
// syllables, whose lines may have no blanks either (not the conjoining jamo,
// which a gap would pull apart). The combining kana and ideographic marks
// are left out: they attach.
bool IsSolidLetter(char32_t c) {
    if (c < 0x3005) return false;
    if (c <= 0x3007 || (c >= 0x3021 && c <= 0x3029) || (c >= 0x3038 && c <= 0x303b)) return true;  // 々〆〇, numerals
    if (c >= 0x3041 && c <= 0x30ff) return c != 0x3099 && c != 0x309a && c != 0x30a0 && c != 0x30fb;  // kana
    if ((c >= 0x3105 && c <= 0x312f) || (c >= 0x31a0 && c <= 0x31bf) || (c >= 0x31f0 && c <= 0x31ff)) return true;
    if ((c >= 0x3400 && c <= 0x4dbf) || (c >= 0x4e00 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff)) return true;
    if (c >= 0xac00 && c <= 0xd7a3) return true;
    if (c >= 0xff66 && c <= 0xff9d) return true;  // half-width katakana
    return c >= 0x20000 && c <= 0x3ffff;
}

// A character that belongs to the one before it: a gap before it would part
// them. Marks begin at U+0300; below it only the soft hyphen is a format character.
bool Attaches(char32_t c) {
    if (c < 0x0300) return c == 0x00ad;
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing || category == QChar::Other_Format;
}

// Calls Blank(i) for each blank and Gap(i) for each gap beside a solid
// letter, I being the character after which the gap is.
template <class TBlank, class TGap>
void ForEachPlace(QStringView text, TBlank&& blank, TGap&& gap) {
    bool solid = false;  // the character before the gap is a solid letter
    char32_t before = 0;
    qsizetype beforeAt = -1;
    for (qsizetype i = 0, next = 0; i < text.size(); i = next) {
        const char32_t c = CodePointAt(text, i, next);
        const bool here = IsSolidLetter(c);
        // A mark or format character goes with the character before it. It
        // only matters at the start, after a solid letter or after a blank:
        // elsewhere a mark read as a character of its own makes no gap
        // either, and Arabic or Thai text is not asked about each of its
        // characters.
        if (!here && (solid || before == U' ' || beforeAt < 0) && Attaches(c)) {
            beforeAt = i;
            continue;
        }
        if (c == U' ') blank(i);
        if (beforeAt >= 0 && before != U' ' && c != U' ' && (solid || here)) gap(beforeAt);
        solid = here;
        before = c;
        beforeAt = i;
    }
}

// Whether the gaps share the room: the blanks are fewer than a quarter of them.
bool GapsShare(size_t blanks, size_t gaps) { return blanks * 4 < gaps; }

}  // namespace

std::vector<qsizetype> JustificationPoints(QStringView text) {
    std::vector<qsizetype> blanks, gaps;
    ForEachPlace(
        text, [&](qsizetype i) { blanks.push_back(i); }, [&](qsizetype i) { gaps.push_back(i); });
    if (!GapsShare(blanks.size(), gaps.size())) return blanks;
    // Both kinds, in text order.
    std::vector<qsizetype> all;
    all.reserve(blanks.size() + gaps.size());
    auto b = blanks.begin(), g = gaps.begin();
    while (b != blanks.end() || g != gaps.end())
        all.push_back(g == gaps.end() || (b != blanks.end() && *b < *g) ? *b++ : *g++);
    return all;
}

int JustificationPointCount(QStringView text) {
    // Text without solid letters (below U+3005, no surrogates) has its blanks
    // alone: counted eight units at a time.
    const bool solidFree = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x3005; });
    if (solidFree) return CountSpaces(text.utf16(), text.size());
    size_t blanks = 0, gaps = 0;
    ForEachPlace(
        text, [&](qsizetype) { ++blanks; }, [&](qsizetype) { ++gaps; });
    const size_t n = GapsShare(blanks, gaps) ? blanks + gaps : blanks;
    return n > INT_MAX ? INT_MAX : static_cast<int>(n);
}

bool JustifiesBetweenCharacters(QStringView text) {
    size_t blanks = 0, gaps = 0;
    ForEachPlace(
        text, [&](qsizetype) { ++blanks; }, [&](qsizetype) { ++gaps; });
    return GapsShare(blanks, gaps);
}

}  // namespace leaves
