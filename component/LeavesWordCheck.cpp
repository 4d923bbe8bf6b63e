// SPDX-License-Identifier: MIT
// Unknown-word collection: every word written is looked up in the caller's
// dictionary; each one missing is added with the number of its page.
#include "component/LeavesPrivate.h"
#include "pageimage/CountToken.h"
#include "text/WordBoundaries.h"
#include <leaves/Leaves.h>
#include <algorithm>
#include <utility>

namespace leaves {

namespace {
// Words are read by Unicode categories: a word starts with a letter, an
// apostrophe or a digit and goes on with letters, marks (the vowel signs
// and points of many scripts), digits, apostrophes, hyphens and joiners.
bool IsLetter(char32_t c) { return QChar::isLetter(c); }
bool IsDigit(char32_t c) { return QChar::isDigit(c); }
bool IsMark(char32_t c) { return QChar::isMark(c); }
// Characters that join the letters of a word without being letters: the
// zero-width non-joiner and joiner (Persian "زبان‌های", the Indic scripts),
// and the Hebrew geresh and gershayim of abbreviations ("צה״ל").
bool IsJoiner(char32_t c) { return c == 0x200c || c == 0x200d || c == 0x05f3 || c == 0x05f4; }
bool StartsRun(char32_t c) { return c == U'\'' || IsDigit(c) || IsLetter(c); }
bool InRun(char32_t c) { return StartsRun(c) || IsMark(c) || c == U'-' || IsJoiner(c); }
// What a word does not end in.
bool TrailsOff(QChar c) { return c == u'\'' || c == u'-' || IsJoiner(c.unicode()); }
// What joins two words into one, as the scan reads them, where the word
// rules would part them ("rock-'n'-roll").
bool Links(QChar c) { return c == u'\'' || c == u'-'; }

char32_t CodeAt(QStringView text, qsizetype i, qsizetype& next) {
    const QChar c = text[i];
    next = i + 1;
    if (c.isHighSurrogate() && next < text.size() && text[next].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[next++]);
    return c.unicode();
}

bool IsWordCharacter(char32_t c) { return IsLetter(c) || IsDigit(c) || IsMark(c); }

// The ends of the words of a run: where the word rules part two letters,
// marks or digits of it (the runs of scripts written without blanks,
// Chinese, Japanese, Thai, hold several words); its hyphens and apostrophes
// keep joining.
std::vector<qsizetype> WordEnds(QStringView run) {
    std::vector<qsizetype> ends;
    for (const qsizetype b : WordBoundaries(run))
        if (b > 0 && (b == run.size() || (!Links(run[b - 1]) && !Links(run[b])))) ends.push_back(b);
    return ends;
}
}  // namespace

bool BreaksInsideWord(QStringView text, qsizetype lineEnd, qsizetype restStart) {
    if (lineEnd != restStart || lineEnd <= 0 || restStart >= text.size()) return false;
    const qsizetype before = text[lineEnd - 1].isLowSurrogate() && lineEnd >= 2 ? lineEnd - 2 : lineEnd - 1;
    qsizetype next = 0;
    return IsWordCharacter(CodeAt(text, before, next)) && IsWordCharacter(CodeAt(text, restStart, next));
}

void TLeavesPrivate::CollectUnknownWords(QStringView text) {
    TBrokenWord* const broken = Words.InLine ? &Words.Broken : nullptr;
    const bool continues = broken && !broken->Text.isEmpty();
    if (!Words.Unknown || !Words.Dictionary || (text.isEmpty() && !continues)) return;
    const qsizetype nul = text.indexOf(QChar(0));  // the scan ends at a NUL
    QString lower = (nul >= 0 ? text.left(nul) : text).toString().toLower();
    // The page-count token stands for a number, which no dictionary holds.
    BlankPageCountToken(lower);
    // The word the line before ended inside of goes on here.
    qsizetype carried = 0;
    int carriedPage = 0;
    if (continues) {
        lower.prepend(broken->Text);
        carried = broken->Text.size();
        carriedPage = broken->Page;
        broken->Text.clear();
    }
    const auto pageOf = [&](qsizetype start) { return start < carried ? carriedPage : q->PageCount(); };
    const qsizetype n = lower.size();
    qsizetype i = 0, next = 0;
    while (i < n) {
        while (i < n && !StartsRun(CodeAt(lower, i, next))) i = next;
        if (i >= n) break;
        const qsizetype runStart = i;
        // The word rules part no two letters, marks or digits below U+0590:
        // runs of Latin, Greek and Cyrillic are one word without asking them.
        bool mayPart = false;
        for (char32_t c; i < n && InRun(c = CodeAt(lower, i, next)); i = next) mayPart = mayPart || c >= 0x0590;
        const QStringView run = QStringView(lower).mid(runStart, i - runStart);
        // A line that ends inside a word keeps that word's start for the next line.
        const bool heldOver = broken && Words.EndsInWord && i == n;
        const auto check = [&](qsizetype start, qsizetype end) {
            if (heldOver && end == run.size()) {
                broken->Text = run.mid(start).toString();
                broken->Page = pageOf(runStart + start);
            } else {
                CheckWord(run.mid(start, end - start), pageOf(runStart + start));
            }
        };
        if (!mayPart) {
            check(0, run.size());
            continue;
        }
        qsizetype start = 0;
        for (const qsizetype end : WordEnds(run)) {
            check(start, end);
            start = end;
        }
    }
}

void TLeavesPrivate::CheckWord(QStringView piece, int page) {
    qsizetype next = 0;
    if (!IsLetter(CodeAt(piece, 0, next))) return;  // a word begins with a letter
    qsizetype length = piece.size();
    while (length > 0 && TrailsOff(piece[length - 1])) --length;
    const QString word = piece.left(length).toString();
    if (Words.Dictionary->IndexOf(word) >= 0) return;
    // A group's words wait for the page the group lands on, a header's for
    // the page to begin.
    if (Group.Metafile || Words.Hold)
        Words.Held.push_back(word);
    else
        Words.Unknown->AddObject(word, page);
}

void TLeavesPrivate::BeginCheckedLine(QStringView text, qsizetype lineEnd, qsizetype restStart, TBrokenWord& broken) {
    Words.Broken = std::move(broken);
    Words.InLine = true;
    Words.EndsInWord = BreaksInsideWord(text, lineEnd, restStart);
}

void TLeavesPrivate::EndCheckedLine(TBrokenWord& broken) {
    broken = std::exchange(Words.Broken, {});
    Words.InLine = Words.EndsInWord = false;
}

void TLeavesPrivate::ListBrokenWord(TBrokenWord& broken) {
    if (broken.Text.isEmpty()) return;
    BeginCheckedLine({}, 0, 0, broken);
    CollectUnknownWords({});
    EndCheckedLine(broken);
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
