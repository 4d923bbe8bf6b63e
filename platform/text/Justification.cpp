// SPDX-License-Identifier: MIT
#include "text/Justification.h"

#include <QChar>

namespace leaves {

namespace {

char32_t CodePointAt(QStringView text, qsizetype i, qsizetype& next) {
    const QChar c = text[i];
    next = i + 1;
    if (c.isHighSurrogate() && next < text.size() && text[next].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[next++]);
    return c.unicode();
}

// The letters of scripts set without blanks between words (and hangul
// syllables, whose lines may have none): precomposed syllables only, as a gap
// between conjoining jamo would pull one syllable apart.
bool IsSolidLetter(char32_t c) {
    if (c < 0x2e80) return false;
    if (c >= 0xac00 && c <= 0xd7a3) return true;
    if (!QChar::isLetterOrNumber(c)) return false;
    switch (QChar::script(c)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Bopomofo:
        return true;
    default:
        return false;
    }
}

// A character that belongs to the one before it: a gap before it would part them.
bool Attaches(char32_t c) {
    if (QChar::isMark(c)) return true;
    return QChar::category(c) == QChar::Other_Format;
}

}  // namespace

std::vector<qsizetype> JustificationPoints(QStringView text) {
    std::vector<qsizetype> blanks, gaps, all;
    bool solid = false;  // the character before the gap is a solid letter
    char32_t before = 0;
    qsizetype beforeAt = -1;
    for (qsizetype i = 0, next = 0; i < text.size(); i = next) {
        const char32_t c = CodePointAt(text, i, next);
        if (c == U' ') blanks.push_back(i);
        // A mark or format character goes with the character before it.
        if (Attaches(c)) {
            beforeAt = i;
            continue;
        }
        const bool here = IsSolidLetter(c);
        if (beforeAt >= 0 && before != U' ' && c != U' ' && (solid || here)) gaps.push_back(beforeAt);
        solid = here;
        before = c;
        beforeAt = i;
    }
    if (gaps.empty() || blanks.size() * 4 >= gaps.size()) return blanks;
    // Both kinds, in text order.
    all.reserve(blanks.size() + gaps.size());
    auto b = blanks.begin(), g = gaps.begin();
    while (b != blanks.end() || g != gaps.end())
        all.push_back(g == gaps.end() || (b != blanks.end() && *b < *g) ? *b++ : *g++);
    return all;
}

bool JustifiesBetweenCharacters(QStringView text) {
    return JustificationPoints(text).size() != static_cast<size_t>(text.count(u' '));
}

}  // namespace leaves
