// SPDX-License-Identifier: MIT
// Unknown-word collection: every word written is looked up in the caller's
// dictionary; each one missing is added with the number of its page.
#include "component/LeavesPrivate.h"
#include "pageimage/CountToken.h"
#include <leaves/Leaves.h>

namespace leaves {

namespace {
// Words are read by Unicode categories: a word starts with a letter, an
// apostrophe or a digit and goes on with letters, marks (the vowel signs
// and points of many scripts), digits, apostrophes and hyphens.
bool IsLetter(char32_t c) { return QChar::isLetter(c); }
bool IsDigit(char32_t c) { return QChar::isDigit(c); }
bool IsMark(char32_t c) { return QChar::isMark(c); }
bool StartsRun(char32_t c) { return c == U'\'' || IsDigit(c) || IsLetter(c); }
bool InRun(char32_t c) { return StartsRun(c) || IsMark(c) || c == U'-'; }

char32_t CodeAt(const QString& text, qsizetype i, qsizetype& next) {
    const QChar c = text[i];
    next = i + 1;
    if (c.isHighSurrogate() && next < text.size() && text[next].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[next++]);
    return c.unicode();
}
}  // namespace

void TLeavesPrivate::CollectUnknownWords(QStringView text) {
    if (!Words.Unknown || !Words.Dictionary || text.isEmpty()) return;
    const qsizetype nul = text.indexOf(QChar(0));  // the scan ends at a NUL
    QString lower = (nul >= 0 ? text.left(nul) : text).toString().toLower();
    // The page-count token stands for a number, which no dictionary holds.
    BlankPageCountToken(lower);
    const qsizetype n = lower.size();
    qsizetype i = 0, next = 0;
    while (i < n) {
        while (i < n && !StartsRun(CodeAt(lower, i, next))) i = next;
        if (i >= n) break;
        const qsizetype start = i;
        const bool letter = IsLetter(CodeAt(lower, start, next));
        while (i < n && InRun(CodeAt(lower, i, next))) i = next;
        if (!letter) continue;
        qsizetype end = i;
        while (end > start && (lower[end - 1] == u'\'' || lower[end - 1] == u'-')) --end;
        const QString word = lower.mid(start, end - start);
        if (Words.Dictionary->IndexOf(word) >= 0) continue;
        // A group's words wait for the page the group lands on, a header's
        // for the page to begin.
        if (Group.Metafile || Words.Hold)
            Words.Held.push_back(word);
        else
            Words.Unknown->AddObject(word, q->PageCount());
    }
}

void TLeavesPrivate::ListHeldUnknownWords(size_t from) {
    if (Words.Unknown)
        for (size_t i = from; i < Words.Held.size(); ++i) Words.Unknown->AddObject(Words.Held[i], q->PageCount());
    Words.Held.resize(from);
}

TStringList* TLeaves::Dictionary() const { return d->Words.Dictionary; }
void TLeaves::SetDictionary(TStringList* list) { d->Words.Dictionary = list; }
TStringList* TLeaves::UnknownWords() const { return d->Words.Unknown; }
void TLeaves::SetUnknownWords(TStringList* list) { d->Words.Unknown = list; }

}  // namespace leaves
