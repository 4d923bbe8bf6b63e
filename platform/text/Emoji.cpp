// SPDX-License-Identifier: MIT
#include "text/Emoji.h"

#include <unicode/uchar.h>

namespace leaves {

namespace {

constexpr char32_t kZeroWidthJoiner = 0x200d;
constexpr char32_t kTextPresentation = 0xfe0e;
constexpr char32_t kEmojiPresentation = 0xfe0f;
constexpr char32_t kKeycap = 0x20e3;

char32_t CodeAt(QStringView text, qsizetype i, qsizetype& next) {
    const QChar c = text[i];
    next = i + 1;
    if (c.isHighSurrogate() && next < text.size() && text[next].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[next++]);
    return c.unicode();
}

bool Has(char32_t ch, UProperty property) { return u_hasBinaryProperty(static_cast<UChar32>(ch), property) != 0; }

bool IsRegionalIndicator(char32_t ch) { return ch >= 0x1f1e6 && ch <= 0x1f1ff; }
bool IsTag(char32_t ch) { return ch >= 0xe0020 && ch <= 0xe007f; }

// The end of the pictograph at I and of what modifies it; I when it is not
// one that shows as an emoji.
qsizetype ElementEnd(QStringView text, qsizetype i) {
    qsizetype next = i;
    const char32_t base = CodeAt(text, i, next);
    if (!Has(base, UCHAR_EMOJI)) return i;  // most symbols, asked first
    qsizetype after = next;
    const char32_t following = next < text.size() ? CodeAt(text, next, after) : 0;
    if (following == kTextPresentation) return i;
    if (IsRegionalIndicator(base)) return IsRegionalIndicator(following) ? after : next;
    const bool shown = Has(base, UCHAR_EMOJI_PRESENTATION) || following == kEmojiPresentation ||
                       Has(following, UCHAR_EMOJI_MODIFIER);
    if (!shown) return i;
    while (next < text.size()) {
        const char32_t ch = CodeAt(text, next, after);
        if (ch != kEmojiPresentation && ch != kKeycap && !IsTag(ch) && !Has(ch, UCHAR_EMOJI_MODIFIER)) break;
        next = after;
    }
    return next;
}

}  // namespace

qsizetype EmojiSequenceEnd(QStringView text, qsizetype i) {
    qsizetype end = ElementEnd(text, i);
    if (end == i) return i;
    // Pictographs joined by ZWJ are one sequence (a family, a profession).
    while (end + 1 < text.size() && text[end] == QChar(kZeroWidthJoiner)) {
        qsizetype next = end + 1;
        const char32_t joined = CodeAt(text, next, next);
        if (!Has(joined, UCHAR_EXTENDED_PICTOGRAPHIC)) break;
        const qsizetype element = ElementEnd(text, end + 1);
        end = element > end + 1 ? element : next;
    }
    return end;
}

}  // namespace leaves
