// The dictionary file: only a regular file of a word list's size is read, and
// anything else is refused at once with what it is.
#include "DemoTestSupport.h"
#include "Dictionary.h"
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

}  // namespace
