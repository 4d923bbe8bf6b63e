#include <leaves/Exception.h>
#include <leaves/StringList.h>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
