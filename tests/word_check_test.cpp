// SPDX-License-Identifier: MIT
// Unknown-word collection: which words are looked up, when the check is on, and
// what is recorded for a word the dictionary lacks.
#include "TestSupport.h"
#include <leaves/UnknownWordPages.h>
#include <ostream>
#include <string>
#include <vector>

using namespace leaves;

namespace {
QStringList Words(const TStringList& list) { return list.ToStringList(); }
}  // namespace

namespace leaves {
void PrintTo(const TUnknownWord& entry, std::ostream* os) {
    *os << entry.Word.toStdString() << " on page " << entry.Page;
}
}  // namespace leaves

TEST_F(LeavesTest, WordsAreLowerCaseLetterRunsInEveryScript) {
    Create();
    TStringList dictionary, unknown;
    Leaves->SetDictionary(&dictionary);
    Leaves->SetUnknownWords(&unknown);
    struct Case {
        const char* text;
        QStringList words;
    };
    const Case cases[] = {
        {"Don't stop-", {"don't", "stop"}},  // inner apostrophe kept, trailing hyphen dropped
        {"players' club", {"players", "club"}},
        {"'quoted'", {}},  // a run must start with a letter
        {"4th edition", {"edition"}},
        {"x2", {"x2"}},
        {"--abc", {"abc"}},
        {"Caf\u00e9", {"caf\u00e9"}},  // letters of every script, lowered
        {"\u041c\u043e\u0441\u043a\u0432\u0430, \u0395\u039b\u039b\u0391\u0394\u0391",
         {"\u043c\u043e\u0441\u043a\u0432\u0430", "\u03b5\u03bb\u03bb\u03b1\u03b4\u03b1"}},
        {"\u05e9\u05b8\u05c1\u05dc\u05d5\u05b9\u05dd \u0928\u092e\u0938\u094d\u0924\u0947!",
         {"\u05e9\u05b8\u05c1\u05dc\u05d5\u05b9\u05dd", "\u0928\u092e\u0938\u094d\u0924\u0947"}},  // marks inside words
        {"\U00010330\U00010331 \u0661\u0662",
         {"\U00010330\U00010331"}},  // beyond the BMP; Arabic-Indic digits start no word
        // The zero-width non-joiner and the gershayim stay inside their words.
        {"\u0632\u0628\u0627\u0646\u200c\u0647\u0627\u06cc", {"\u0632\u0628\u0627\u0646\u200c\u0647\u0627\u06cc"}},
        {"\u05e6\u05d4\u05f4\u05dc \u05e6\u05d4\u05f4", {"\u05e6\u05d4\u05f4\u05dc", "\u05e6\u05d4"}},
        // Runs written without blanks part into their dictionary words.
        {"\u5317\u4eac\u5206\u516c\u53f8", {"\u5317\u4eac", "\u5206", "\u516c\u53f8"}},
        {"\u6771\u4eac\u90fd\u306b\u4f4f\u3080", {"\u6771\u4eac", "\u90fd", "\u306b", "\u4f4f\u3080"}},
        {"\u0e20\u0e32\u0e29\u0e32\u0e44\u0e17\u0e22\u0e07\u0e48\u0e32\u0e22",
         {"\u0e20\u0e32\u0e29\u0e32", "\u0e44\u0e17\u0e22", "\u0e07\u0e48\u0e32\u0e22"}},
        {"3\u6708", {"\u6708"}},  // a number next to an ideograph is a word of its own
        {"rock-'n'-roll", {"rock-'n'-roll"}},
        {"of <<PageCount>>pages", {"of", "pages"}},  // the page-count token stands for a number
        {"", {}},
    };
    for (const Case& c : cases) {
        unknown.Clear();
        Probe->CollectUnknownWords(QString::fromUtf8(c.text));
        EXPECT_EQ(Words(unknown), c.words) << c.text;
    }
}

// A line that breaks inside a word (Korean, Japanese, no blank at the break)
// lists the word once, with the page it starts on, even when a footer is
// drawn between its two parts; a break at a blank or after a hyphen parts
// two words. Every character advances alike, so the break falls where
// the test puts it.
TEST_F(LeavesTest, AWordBrokenOverALineEndIsOneWord) {
    Create();
    TStringList dictionary, unknown;
    dictionary.Add("a");
    Leaves->SetDictionary(&dictionary);
    Leaves->SetUnknownWords(&unknown);
    Leaves->BeginDoc();
    Leaves->WriteText(QString(400, u'a'));
    const qsizetype perLine = OpenPageTexts(*Leaves)[0].Text.size();
    struct TCase {
        QString Word;
        qsizetype OnFirstLine;  // of its characters
        std::vector<TUnknownWord> Listed;
    };
    const QString foot = QStringLiteral("foot");
    const TCase cases[] = {
        {QStringLiteral("\ub098\uc628\ub2e4"), 2, {{foot, 1}, {QStringLiteral("\ub098\uc628\ub2e4"), 1}}},
        {QStringLiteral("\u30ab\u30bf\u30ab\u30ca"), 1, {{foot, 1}, {QStringLiteral("\u30ab\u30bf\u30ab\u30ca"), 1}}},
        {QStringLiteral("\ud55c\uad6d-\uc5b4"),
         3,
         {{QStringLiteral("\ud55c\uad6d"), 1}, {foot, 1}, {QStringLiteral("\uc5b4"), 2}}},
    };
    for (const TTextAlign align : {TTextAlign::taLeft, TTextAlign::taJustified, TTextAlign::taCenter}) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.Word.toStdString() + " aligned " + std::to_string(int(align)));
            Leaves->BeginDoc();
            Leaves->AddFooterText(foot);
            Leaves->SetTextAlign(TTextAlign::taLeft);
            while (Probe->LinesFit(2)) Leaves->WriteText(QStringLiteral("a"));
            // "a a a ... a" up to the word, which the line end parts.
            QString filler;
            while (filler.size() < perLine - c.OnFirstLine) filler += QStringLiteral("a ");
            filler.truncate(perLine - c.OnFirstLine - 1);
            Leaves->SetTextAlign(align);
            Leaves->WriteText(filler + u' ' + c.Word + QStringLiteral(" a"));
            ASSERT_EQ(Leaves->PageCount(), 2);
            std::vector<TUnknownWord> listed;
            for (const auto& [word, page] : UnknownWordPages(unknown)) listed.push_back({word, page});
            EXPECT_EQ(listed, c.Listed);
        }
    }
}

TEST_F(LeavesTest, UnknownWordsAreCollectedWithTheirPage) {
    Create();
    TStringList dictionary, unknown;
    dictionary.Add("known");
    unknown.Add("stale");
    Leaves->SetDictionary(&dictionary);
    Leaves->SetUnknownWords(&unknown);
    Leaves->BeginDoc();
    EXPECT_EQ(unknown.Count(), 0);  // cleared for the new document
    Leaves->WriteText("Zyzzyva");
    Leaves->NewPage();
    Leaves->NewPage();
    Leaves->WriteText("known quokka Known zyzzyva");
    ASSERT_EQ(Words(unknown), (QStringList{"zyzzyva", "quokka", "zyzzyva"}));
    EXPECT_EQ(unknown.Objects(0), 1);
    EXPECT_EQ(unknown.Objects(2), 3);
    // The same entries as word and page pairs, in list order.
    std::vector<TUnknownWord> pairs;
    for (const auto& [word, page] : UnknownWordPages(unknown)) pairs.push_back({word, page});
    EXPECT_EQ(pairs, (std::vector<TUnknownWord>{{"zyzzyva", 1}, {"quokka", 3}, {"zyzzyva", 3}}));
}

TEST_F(LeavesTest, TheDroppedTrailingPageListsNoFooterWords) {
    Create();
    TStringList dictionary, unknown;
    Leaves->SetDictionary(&dictionary);
    Leaves->SetUnknownWords(&unknown);
    Leaves->BeginDoc();
    Leaves->AddFooterText("foot");
    Leaves->WriteText("body");
    Leaves->NewPage();  // page 2 stays empty and is dropped
    Leaves->EndDoc();
    ASSERT_EQ(Leaves->PageCount(), 1);
    ASSERT_EQ(Words(unknown), (QStringList{"body", "foot"}));
    EXPECT_EQ(unknown.Objects(1), 1);
}

TEST_F(LeavesTest, SortedDictionaryIsLookedUpWithoutCase) {
    Create();
    TStringList dictionary, unknown;
    dictionary.SetSorted(true);
    for (const char* w : {"World", "Hello", "Apple"}) dictionary.Add(w);
    Leaves->SetDictionary(&dictionary);
    Leaves->SetUnknownWords(&unknown);
    Leaves->BeginDoc();
    Leaves->WriteText("HELLO world zebra apple");
    EXPECT_EQ(Words(unknown), QStringList{"zebra"});
}

// A word is the same word whether its accents are letters of their own or
// combining marks, on either side and in any order of its marks.
TEST_F(LeavesTest, WordsAreComparedComposed) {
    Create();
    struct Case {
        QStringList known;
        bool loaded;  // from a file's text, else added one by one
        QString text;
        QStringList unknown;
    };
    const QString composed = QString::fromUtf8("caf\u00e9"), decomposed = QString::fromUtf8("cafe\u0301");
    const Case cases[] = {
        {{composed}, false, decomposed + " au lait", {"au", "lait"}},
        {{decomposed}, true, "Caf\u00e9", {}},
        {{decomposed}, false, composed, {}},
        {{"\u1ea1\u0301"}, true, "a\u0301\u0323", {}},  // marks in canonical order
        {{}, false, "Cafe\u0301", {composed}},          // listed composed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        TStringList dictionary, unknown;
        dictionary.SetSorted(true);
        if (c.loaded)
            dictionary.LoadFromText(c.known.join(u'\n').toUtf8());
        else
            for (const QString& w : c.known) dictionary.Add(w);
        Leaves->SetDictionary(&dictionary);
        Leaves->SetUnknownWords(&unknown);
        Leaves->BeginDoc();
        Leaves->WriteText(c.text);
        EXPECT_EQ(Words(unknown), c.unknown);
    }
}

TEST_F(LeavesTest, WordsOfEveryOutputAreChecked) {
    Create();
    TStringList dictionary, unknown;
    Leaves->SetDictionary(&dictionary);
    Leaves->SetUnknownWords(&unknown);
    Leaves->BeginDoc();
    Leaves->WriteText("alpha\tbeta");
    Leaves->WriteTextAt("gamma", 50);
    Leaves->SetTextAlign(TTextAlign::taRight);
    Leaves->WriteText("delta");
    Leaves->SetTextAlign(TTextAlign::taCenter);
    Leaves->WriteText("Page <<pagenumber>>");  // the number that replaces the token is no word
    EXPECT_EQ(Words(unknown), (QStringList{"alpha", "beta", "gamma", "delta", "page"}));
}

TEST_F(LeavesTest, WordCheckNeedsBothListsAtBeginDoc) {
    Create();
    TStringList dictionary, unknown;
    // Assigned after BeginDoc: the document is not checked.
    Leaves->BeginDoc();
    Leaves->SetDictionary(&dictionary);
    Leaves->SetUnknownWords(&unknown);
    Leaves->WriteText("zyzzyva");
    EXPECT_EQ(unknown.Count(), 0);

    // Only one list: nothing is collected, and the list is left as it was.
    unknown.Add("stale");
    Leaves->SetDictionary(nullptr);
    Leaves->BeginDoc();
    EXPECT_FALSE(Probe->CheckWords());
    Leaves->SetDictionary(&dictionary);  // too late for this document
    Leaves->WriteText("zyzzyva");
    EXPECT_EQ(Words(unknown), QStringList{"stale"});
}
