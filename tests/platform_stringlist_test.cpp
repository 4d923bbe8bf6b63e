// SPDX-License-Identifier: MIT
#include <leaves/Exception.h>
#include <leaves/StringList.h>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <random>

using namespace leaves;

namespace {
TStringList Make(bool sorted, bool caseSensitive, const QStringList& items) {
    TStringList list;
    list.SetSorted(sorted);
    list.SetCaseSensitive(caseSensitive);
    for (qsizetype i = 0; i < items.size(); ++i) list.AddObject(items[i], i);
    return list;
}
}  // namespace

TEST(StringList, SortedAddInsertsInPlaceAfterEqualStrings) {
    TStringList list;
    list.SetSorted(true);
    EXPECT_EQ(list.Add("m"), 0);
    EXPECT_EQ(list.Add("z"), 1);
    EXPECT_EQ(list.Add("a"), 0);
    EXPECT_EQ(list.Add("M"), 2);  // equal to "m" ignoring case: goes after it
    EXPECT_EQ(list.Add("b"), 1);
    EXPECT_EQ(list.ToStringList(), QStringList({"a", "b", "m", "M", "z"}));
}

TEST(StringList, IndexOfFollowsCaseRuleSortedOrNot) {
    struct Case {
        bool Sorted, CaseSensitive;
        QString Find;
        qsizetype Expected;
    };
    const QStringList items = {"Pear", "apple", "fig", "Apple", "kiwi"};
    const Case cases[] = {
        {false, false, "APPLE", 1},  // first of the duplicates
        {false, true, "Apple", 3},  {false, true, "APPLE", -1},
        {false, false, "plum", -1}, {true, false, "APPLE", 0},  // sorted: apple, Apple, fig, kiwi, Pear
        {true, false, "pear", 4},   {true, false, "grape", -1},
        {true, false, "zzz", -1},   {true, true, "Apple", 0},  // sorted: Apple, Pear, apple, fig, kiwi
        {true, true, "apple", 2},   {true, true, "PEAR", -1},
    };
    for (const Case& c : cases) {
        const TStringList list = Make(c.Sorted, c.CaseSensitive, items);
        EXPECT_EQ(list.IndexOf(c.Find), c.Expected)
            << c.Find.toStdString() << " sorted=" << c.Sorted << " cs=" << c.CaseSensitive;
    }
}

TEST(StringList, SortingIsStableAndCarriesObjects) {
    TStringList list = Make(false, false, {"b", "B", "a", "b"});
    list.SetSorted(true);
    EXPECT_EQ(list.ToStringList(), QStringList({"a", "b", "B", "b"}));
    EXPECT_EQ(list.Objects(0), 2);
    EXPECT_EQ(list.Objects(1), 0);
    EXPECT_EQ(list.Objects(2), 1);
    EXPECT_EQ(list.Objects(3), 3);

    // A new case rule reorders a sorted list, so bisection still finds.
    list.SetCaseSensitive(true);
    EXPECT_EQ(list.ToStringList(), QStringList({"B", "a", "b", "b"}));
    EXPECT_EQ(list.IndexOf("b"), 2);
    EXPECT_EQ(list.IndexOf("B"), 0);
}

TEST(StringList, DeleteChecksIndex) {
    TStringList list = Make(false, false, {"a", "b", "c"});
    list.Delete(1);
    EXPECT_EQ(list.ToStringList(), QStringList({"a", "c"}));
    EXPECT_THROW(list.Delete(2), std::out_of_range);
    EXPECT_THROW(list.Delete(-1), std::out_of_range);
}

TEST(StringList, LoadFromFileReadsUtf8Lines) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        QByteArray Bytes;
        QStringList Lines;
    };
    const Case cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\r\ntwo\nthree\r\n", {"one", "two", "three"}},
        {"a\n\nb\n\n", {"a", "", "b", ""}},
        // A lone CR ends a line too (old Mac files), and never stays in one.
        {"one\rtwo\r", {"one", "two"}},
        {"a\r\r\nb\n\rc", {"a", "", "b", "", "c"}},
        {"\xEF\xBB\xBF"
         "caf\xC3\xA9\r\n\xC3\x9F",
         {QString::fromUtf8("café"), QString::fromUtf8("ß")}},
    };
    const QString path = dir.filePath("words.txt");
    for (const Case& c : cases) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.Bytes);
        file.close();
        TStringList list = Make(false, false, {"left over"});
        list.LoadFromFile(path);
        EXPECT_EQ(list.ToStringList(), c.Lines) << c.Bytes.toStdString();
    }

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("pear\nApple\nfig\n");
    file.close();
    TStringList sorted = Make(true, false, {});
    sorted.LoadFromFile(path);
    EXPECT_EQ(sorted.ToStringList(), QStringList({"Apple", "fig", "pear"}));
    EXPECT_EQ(sorted.IndexOf("FIG"), 1);
}

TEST(StringList, LoadFromMissingFileThrows) {
    TStringList list;
    const QString path = QStringLiteral("/nonexistent/words.txt");
    try {
        list.LoadFromFile(path);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Cannot open file " + path);
    }
}

// The list orders by keys of the first characters where it can; whatever
// the characters, the order must be QString's, and bisection must find each
// string. Words over an alphabet of the cases that differ: case pairs,
// Latin-1 letters that fold (and the micro sign, which folds to Greek mu),
// letters beyond Latin-1 that fold into it (Kelvin sign, Y with diaeresis,
// Angstrom sign, capital sharp s), a surrogate pair, NUL and a space.
// Strings are kept composed, as added and as loaded, and looked up composed:
// a word and its spelling with combining marks are one string.
TEST(StringList, StringsAreKeptComposed) {
    const QString composed = QString::fromUtf8("na\u00efve \u1ea1\u0301"),
                  decomposed = QString::fromUtf8("nai\u0308ve a\u0301\u0323");
    for (const bool sorted : {false, true}) {
        TStringList added = Make(sorted, false, {decomposed, "plain"});
        TStringList loaded;
        loaded.SetSorted(sorted);
        loaded.LoadFromText((decomposed + "\nplain\r\n" + composed).toUtf8());
        EXPECT_EQ(added.Strings(added.IndexOf(composed)), composed) << sorted;
        EXPECT_EQ(added.IndexOf(decomposed), added.IndexOf(composed)) << sorted;
        EXPECT_EQ(loaded.Count(), 3) << sorted;  // the line ends stay where they were
        EXPECT_EQ(loaded.ToStringList().count(composed), 2) << sorted;
        EXPECT_GE(loaded.IndexOf("PLAIN"), 0) << sorted;
    }
}

TEST(StringList, OrderIsQStringsWhateverTheCharacters) {
    const QString alphabet = QString::fromUtf8("aAbBzZ_~\x7f\xc2\xb5\xc3\x80\xc3\xa0\xc3\x9f\xc3\xbf\xc5\xb8") +
                             QChar(0x212A) + QChar(0x212B) + QChar(0x1E9E) + QChar(0x3BC) + QChar(0x39C) +
                             QString::fromUtf8("\xf0\x90\x90\x80") + QChar(0) + u' ';
    std::mt19937 random(11);
    QStringList words;
    for (int i = 0; i < 4000; ++i) {
        QString word;
        // Short words repeat; long ones share long beginnings.
        const int length = static_cast<int>(random() % 14);
        for (int c = 0; c < length; ++c)
            word += c < 9 && i % 3 == 0
                        ? QChar(static_cast<char16_t>(u'a' + c % 3))
                        : alphabet[static_cast<qsizetype>(random() % static_cast<std::size_t>(alphabet.size()))];
        words << word.normalized(QString::NormalizationForm_C);  // as the list keeps it
    }
    for (const bool cs : {false, true}) {
        SCOPED_TRACE(cs ? "case-sensitive" : "ignoring case");
        const Qt::CaseSensitivity rule = cs ? Qt::CaseSensitive : Qt::CaseInsensitive;
        QList<qsizetype> order(words.size());
        std::iota(order.begin(), order.end(), qsizetype{0});
        std::stable_sort(order.begin(), order.end(),
                         [&](qsizetype a, qsizetype b) { return QString::compare(words[a], words[b], rule) < 0; });
        // Inserted one by one, and sorted at once.
        TStringList sorted = Make(false, cs, words);
        sorted.SetSorted(true);
        for (const TStringList& list : {Make(true, cs, words), sorted}) {
            ASSERT_EQ(list.Count(), words.size());
            for (qsizetype i = 0; i < list.Count(); ++i) {
                ASSERT_EQ(list.Objects(i), order[i]) << "at " << i;  // equal strings in the order added, too
                const qsizetype found = list.IndexOf(words[order[i]]);
                ASSERT_GE(found, 0);
                EXPECT_EQ(QString::compare(list.Strings(found), words[order[i]], rule), 0);
            }
        }
    }
}

// Equal strings keep the order they were added in through every re-sort,
// empty ones too, and after the deleted strings' room is given back.
TEST(StringList, EqualStringsKeepTheirOrderThroughResortsAndDeletes) {
    TStringList list = Make(false, true, {"", "b", "", "B", "a", "B", "b", ""});
    list.SetSorted(true);  // case-sensitive: "", "", "", "B", "B", "a", "b", "b"
    list.SetCaseSensitive(false);
    EXPECT_EQ(list.ToStringList(), QStringList({"", "", "", "a", "b", "B", "B", "b"}));
    const intptr_t added[] = {0, 2, 7, 4, 1, 3, 5, 6};
    for (qsizetype i = 0; i < list.Count(); ++i) EXPECT_EQ(list.Objects(i), added[i]) << i;

    // Many more strings added and deleted: what is left is intact.
    for (int i = 0; i < 20000; ++i) list.AddObject(QStringLiteral("filler %1").arg(i), 100 + i);
    for (qsizetype i = list.Count() - 1; i >= 0; --i)
        if (list.Objects(i) >= 100 && (list.Objects(i) - 100) % 1000 != 0) list.Delete(i);
    list.AddObject(QStringLiteral("b"), 8);
    list.SetCaseSensitive(true);
    list.SetCaseSensitive(false);
    QStringList expected = {"", "", "", "a", "b", "B", "B", "b", "b"};
    for (int i = 0; i < 20000; i += 1000) expected << QStringLiteral("filler %1").arg(i);
    std::stable_sort(expected.begin() + 9, expected.end(),
                     [](const QString& a, const QString& b) { return QString::compare(a, b) < 0; });
    EXPECT_EQ(list.ToStringList(), expected);
    EXPECT_EQ(list.Objects(8), 8);
    EXPECT_EQ(list.IndexOf(QStringLiteral("FILLER 19000")), expected.indexOf(QStringLiteral("filler 19000")));
}
