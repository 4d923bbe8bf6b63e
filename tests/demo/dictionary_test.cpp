// SPDX-License-Identifier: MIT
// The dictionary file: what it must hold to be a word list. (Which kinds and
// sizes of file are read at all: program/input_bounds_test.cpp.)
#include "Dictionary.h"
#include "DemoTestSupport.h"
#include <leaves/Exception.h>
#include <leaves/StringList.h>
#include <QFile>
#include <unistd.h>

using namespace leaves;

namespace {

class DictionaryTest : public DemoTest {
protected:
    // The error of loading "words.txt", or an empty text when it loads.
    static QString LoadError() {
        TStringList list;
        try {
            LoadDictionary(list);
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
};

// What the file holds: a word list in any line ends loads, a file that is
// no UTF-8 text is refused with its first bad line, an unreadable one with
// the system's reason.
TEST_F(DictionaryTest, ContentThatIsNoWordListIsRefused) {
    const QByteArray longWord(1 << 20, 'a');
    const struct {
        QByteArray Content;
        QString Error;
        QStringList Words;
    } cases[] = {
        {"pear\r\napple\r\n", {}, {"apple", "pear"}},
        {"pear\rapple\r", {}, {"apple", "pear"}},
        {"fig\n" + longWord + "\n", {}, {QString::fromLatin1(longWord), "fig"}},
        {QByteArray("\x7f"
                    "ELF\x02\x01\x01\0\0\0",
                    10),
         "Cannot use \"words.txt\" as the dictionary: it is not a text file",
         {}},
        {"caf\xc3\xa9\nna\xefve\nfig\n", "Cannot use \"words.txt\" as the dictionary: line 2 is not UTF-8 text", {}},
        {"\xe9t\xe9", "Cannot use \"words.txt\" as the dictionary: line 1 is not UTF-8 text", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Content.left(20).toStdString());
        QFile file(QStringLiteral("words.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(c.Content) == c.Content.size());
        file.close();
        TStringList list;
        try {
            LoadDictionary(list);
            EXPECT_TRUE(c.Error.isEmpty());
            EXPECT_EQ(list.ToStringList(), c.Words);
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.Error);
        }
    }
    // A file that opens but cannot be read: the memory of a process, read
    // from its start, fails even for root.
    ASSERT_EQ(::unlink("words.txt"), 0);
    ASSERT_EQ(::symlink("/proc/self/mem", "words.txt"), 0);
    EXPECT_EQ(LoadError(), "Cannot open file \"words.txt\": Input/output error");
}

}  // namespace
