// SPDX-License-Identifier: MIT
// Unknown-word collection: which words are looked up, when the check is on, and
// what is recorded for a word the dictionary lacks.
#include "TestSupport.h"
#include <leaves/UnknownWordPages.h>
#include <ostream>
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
        {"\U00020000\U00020001 \u0661\u0662",
         {"\U00020000\U00020001"}},  // beyond the BMP; Arabic-Indic digits start no word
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
