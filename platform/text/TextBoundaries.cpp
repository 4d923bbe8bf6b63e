// SPDX-License-Identifier: MIT
#include "text/TextBoundaries.h"

#include <QHash>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>

namespace leaves {

namespace {

struct TCloseBreakIterator {
    void operator()(UBreakIterator* it) const { ubrk_close(it); }
};
using TBreakIterator = std::unique_ptr<UBreakIterator, TCloseBreakIterator>;

// One iterator of each kind per thread, opened on first use (opening loads
// the rules and is far dearer than pointing the iterator at new text). The
// root locale: the rules and dictionaries do not depend on a language.
UBreakIterator* Iterator(UBreakIteratorType type, QStringView text) {
    thread_local TBreakIterator line, character;
    TBreakIterator& it = type == UBRK_LINE ? line : character;
    UErrorCode status = U_ZERO_ERROR;
    if (!it) {
        it.reset(ubrk_open(type, "", nullptr, 0, &status));
        if (U_FAILURE(status)) {
            it.reset();
            return nullptr;
        }
    }
    // ICU counts in 32 bits: a longer text is read as far as that reaches.
    const auto size = static_cast<int32_t>(std::min<qsizetype>(text.size(), INT32_MAX));
    ubrk_setText(it.get(), text.utf16(), size, &status);
    return U_SUCCESS(status) ? it.get() : nullptr;
}

// The code point that ends right before At.
char32_t CodePointBefore(QStringView text, qsizetype at) {
    const QChar c = text[at - 1];
    if (c.isLowSurrogate() && at >= 2 && text[at - 2].isHighSurrogate()) return QChar::surrogateToUcs4(text[at - 2], c);
    return c.unicode();
}

// A virama (or coeng) joins the letter after it to the one before it.
bool JoinsNext(QStringView text, qsizetype at) { return u_getCombiningClass(CodePointBefore(text, at)) == 9; }

// Neither side of At is beyond the combining marks, a CR or a surrogate: At
// is a cluster boundary without asking the rules (the bulk of Latin text).
bool PlainlySeparate(QStringView text, qsizetype at) {
    const char16_t before = text[at - 1].unicode(), after = text[at].unicode();
    return before < 0x300 && after < 0x300 && before != u'\r';
}

}  // namespace

bool BreaksWithoutBlanks(char32_t ch) {
    if (ch < 0x0e00) return false;
    return ch < 0x0f00 ||                    // Thai, Lao
           (ch >= 0x1000 && ch < 0x10a0) ||  // Myanmar
           (ch >= 0x1780 && ch < 0x1800) ||  // Khmer
           (ch >= 0x1950 && ch < 0x1a00) ||  // Tai Le, New Tai Lue, Khmer symbols
           (ch >= 0x1a20 && ch < 0x1ab0) ||  // Tai Tham
           (ch >= 0x2e80 && ch < 0xa000) ||  // CJK radicals, punctuation, kana, ideographs
           (ch >= 0xa9e0 && ch < 0xaa80) ||  // Myanmar extensions
           (ch >= 0xaa80 && ch < 0xaae0) ||  // Tai Viet
           (ch >= 0xac00 && ch < 0xd7b0) ||  // Hangul syllables
           (ch >= 0xf900 && ch < 0xfb00) ||  // compatibility ideographs
           (ch >= 0xfe30 && ch < 0xfe50) ||  // CJK compatibility forms
           (ch >= 0xff00 && ch < 0xfff0) ||  // full-width and half-width forms
           (ch >= 0x20000 && ch < 0x40000);  // the ideograph planes
}

bool HoldsBreaksWithoutBlanks(QStringView text, qsizetype from, qsizetype to) {
    for (qsizetype i = from; i < to; ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x0e00) continue;
        char32_t ch = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ch = QChar::surrogateToUcs4(c, text[++i]);
        if (BreaksWithoutBlanks(ch)) return true;
    }
    return false;
}

const std::vector<qsizetype>& LineBreaksInside(QStringView word) {
    thread_local QHash<QString, std::vector<qsizetype>> known;
    const QString key = word.toString();
    auto it = known.constFind(key);
    if (it != known.constEnd()) return it.value();
    std::vector<qsizetype> places;
    if (UBreakIterator* line = Iterator(UBRK_LINE, word))
        for (int32_t at = ubrk_following(line, 0); at != UBRK_DONE && at < word.size(); at = ubrk_next(line))
            places.push_back(at);
    // A document of endless distinct words reads them again.
    if (known.size() > 16384) known.clear();
    return known.insert(key, std::move(places)).value();
}

void ClusterBoundaries(QStringView text, qsizetype from, qsizetype to, std::vector<qsizetype>& out) {
    UBreakIterator* it = Iterator(UBRK_CHARACTER, text);
    if (!it) return;
    for (int32_t at = ubrk_following(it, static_cast<int32_t>(from)); at != UBRK_DONE && at <= to; at = ubrk_next(it))
        if (at == text.size() || !JoinsNext(text, at)) out.push_back(at);
}

qsizetype ClusterBoundaryAtOrBefore(QStringView text, qsizetype at) {
    if (at <= 0) return 0;
    if (at >= text.size()) return text.size();
    if (PlainlySeparate(text, at)) return at;
    UBreakIterator* it = Iterator(UBRK_CHARACTER, text);
    if (!it) return text[at].isLowSurrogate() && text[at - 1].isHighSurrogate() ? at - 1 : at;
    int32_t b = ubrk_isBoundary(it, static_cast<int32_t>(at)) ? static_cast<int32_t>(at)
                                                              : ubrk_preceding(it, static_cast<int32_t>(at));
    while (b > 0 && JoinsNext(text, b)) b = ubrk_preceding(it, b);
    return b == UBRK_DONE ? 0 : b;
}

qsizetype FirstClusterEnd(QStringView text) {
    if (text.isEmpty()) return 0;
    if (text.size() == 1 || PlainlySeparate(text, 1)) return 1;
    UBreakIterator* it = Iterator(UBRK_CHARACTER, text);
    if (!it) return text[0].isHighSurrogate() && text[1].isLowSurrogate() ? 2 : 1;
    int32_t at = ubrk_following(it, 0);
    while (at != UBRK_DONE && at < text.size() && JoinsNext(text, at)) at = ubrk_next(it);
    return at == UBRK_DONE ? text.size() : at;
}

}  // namespace leaves
