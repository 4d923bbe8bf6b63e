// Unknown-word collection: every word written is looked up in the caller's
// dictionary; each one missing is added with the number of its page.
#include <leaves/Leaves.h>

namespace leaves {

namespace {
bool IsLetter(QChar c) { return c >= u'a' && c <= u'z'; }
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool StartsRun(QChar c) { return c == u'\'' || IsDigit(c) || IsLetter(c); }
bool InRun(QChar c) { return StartsRun(c) || c == u'-'; }
}  // namespace

void TLeaves::CollectUnknownWords(QStringView text) {
    if (!FUnknownWords || !FDictionary || text.isEmpty()) return;
    QString lower = text.toString();
    for (QChar& c : lower)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
    const qsizetype nul = lower.indexOf(QChar(0));  // the scan ends at a NUL
    const qsizetype n = nul >= 0 ? nul : lower.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && !StartsRun(lower[i])) ++i;
        if (i >= n) break;
        const qsizetype start = i;
        while (i < n && InRun(lower[i])) ++i;
        if (!IsLetter(lower[start])) continue;
        qsizetype end = i;
        while (end > start && (lower[end - 1] == u'\'' || lower[end - 1] == u'-')) --end;
        const QString word = lower.mid(start, end - start);
        if (FDictionary->IndexOf(word) >= 0) continue;
        // A group's words wait for the page the group lands on.
        if (FGroupMetafile) FGroupUnknownWords.push_back(word);
        else FUnknownWords->AddObject(word, PageCount());
    }
}

void TLeaves::AddGroupUnknownWords() {
    if (FUnknownWords)
        for (const QString& word : FGroupUnknownWords) FUnknownWords->AddObject(word, PageCount());
    FGroupUnknownWords.clear();
}

}  // namespace leaves
