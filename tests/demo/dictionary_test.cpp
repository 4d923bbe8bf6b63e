// SPDX-License-Identifier: MIT
// The dictionary file: only a regular file of a word list's size is read, and
// anything else is refused at once with what it is.
#include "Dictionary.h"
#include "DemoTestSupport.h"
#include <leaves/Exception.h>
#include <leaves/StringList.h>
#include <QFile>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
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

// A named pipe would wait for a writer for ever: refused without waiting.
// (Should the load wait all the same, a writer that comes and goes lets it
// end, so that the test fails instead of hanging.)
TEST_F(DictionaryTest, NamedPipeIsRefusedAtOnce) {
    ASSERT_EQ(::mkfifo("words.txt", 0600), 0);
    auto load = std::async(std::launch::async, LoadError);
    if (load.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the load waits for a writer";
        const int writer = ::open("words.txt", O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) ::close(writer);
    }
    EXPECT_EQ(load.get(), "Cannot open file \"words.txt\": file to open is a named pipe");
}

// A link to a device that never ends, and a file larger than any word list
// (sparse: it takes no room on the disk).
TEST_F(DictionaryTest, EndlessOrHugeFileIsRefused) {
    ASSERT_EQ(::symlink("/dev/zero", "words.txt"), 0);
    EXPECT_EQ(LoadError(), "Cannot open file \"words.txt\": file to open is a character device");

    ASSERT_EQ(::unlink("words.txt"), 0);
    QFile huge(QStringLiteral("words.txt"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize((qint64{256} << 20) + 1));
    huge.close();
    EXPECT_EQ(LoadError(), "Cannot open file \"words.txt\": the file is larger than 256 MB, more than any word list");
}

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
