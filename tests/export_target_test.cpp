// SPDX-License-Identifier: MIT
// Export onto whatever the file name names: a regular file is replaced whole
// only when complete, a device or a named pipe is written directly and stays
// what it was, and a disk or a reader that refuses the data is named with the
// system's reason.
#include "FileAccessAsUser.h"
#include "FileSizeLimit.h"
#include "PdfTools.h"
#include "TestSupport.h"
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <random>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

using namespace leaves;

namespace {

const QString kText = QStringLiteral("Written through the node");

// Reads a named pipe on its own thread, as another program would: everything
// until the writer closes it, or, as a reader that goes away, nothing once the
// first data is there. Opened before the writer comes, so that the writer need
// not wait; ten seconds without news end the reading (a writer that never
// came), so that a fault never hangs the test.
class TPipeReader {
public:
    TPipeReader(const QString& path, bool readsAll)
        : FPipe(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
        EXPECT_GE(FPipe, 0) << path.toStdString();
        FThread = std::thread([this, readsAll] {
            for (;;) {
                pollfd wait{FPipe, POLLIN, 0};
                const int ready = ::poll(&wait, 1, 10000);
                if (ready < 0 && errno == EINTR) continue;
                if (ready <= 0) break;
                if (!readsAll) break;
                char buffer[65536];
                const ssize_t n = ::read(FPipe, buffer, sizeof buffer);
                if (n > 0)
                    FData.append(buffer, n);
                else if (n == 0 || (errno != EAGAIN && errno != EINTR))
                    break;
            }
            ::close(FPipe);
        });
    }
    ~TPipeReader() {
        if (FThread.joinable()) FThread.join();
    }
    TPipeReader(const TPipeReader&) = delete;
    TPipeReader& operator=(const TPipeReader&) = delete;

    QByteArray Finish() {
        FThread.join();
        return FData;
    }

private:
    int FPipe;
    QByteArray FData;
    std::thread FThread;
};

struct stat Node(const QString& path) {
    struct stat node {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &node), 0) << path.toStdString();
    return node;
}

class ExportTarget : public LeavesTest {
protected:
    void SetUp() override {
        LeavesTest::SetUp();
        ASSERT_TRUE(FDir.isValid());
        SetCurrentFontEngine(nullptr);  // real fonts, whose subsets the PDF embeds
        Create();
    }

    // One page of text; a large document also carries a picture of noise,
    // which no compression shrinks: far more than a pipe holds.
    void Write(bool large) {
        Leaves->BeginDoc();
        Leaves->WriteText(kText);
        if (large) {
            QImage noise(512, 512, QImage::Format_RGB32);
            std::mt19937 random(7);
            for (int y = 0; y < noise.height(); ++y)
                for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, static_cast<uint>(random()) | 0xff000000u);
            Leaves->PageCanvas()->StretchDraw({100, 300, 1100, 1300}, noise);
        }
        Leaves->EndDoc();
    }

    QString Path(const QString& name) const { return FDir.filePath(name); }

    // What poppler reads in Data.
    QStringList TextsOfPdf(const QByteArray& data) {
        QTemporaryDir other;
        QFile file(other.filePath("copy.pdf"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(data) == data.size());
        file.close();
        return PdfPageTexts(file.fileName());
    }

    // A character device with the numbers of /dev/Name: a private node when this
    // process may make one, else the real one when this process cannot
    // replace it (it may not write /dev); empty when neither.
    QString CharacterDevice(const char* name, unsigned minor) {
        if (::access("/dev", W_OK) != 0) return QStringLiteral("/dev/") + name;
        const QString node = Path(name);
        if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, minor)) != 0) return {};
        return node;
    }

    QString Error(const QString& file) {
        try {
            Leaves->ExportPdf(file, 1, 0);
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }

    QTemporaryDir FDir;
};

TEST_F(ExportTarget, NamedPipeGetsTheDocumentAndStaysAPipe) {
    if (!PdfToolsInstalled()) GTEST_SKIP() << "poppler-utils is not installed (tools/setup installs it)";
    Write(false);
    const QString pipe = Path("pipe.pdf");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    TPipeReader reader(pipe, true);
    Leaves->ExportPdf(pipe, 1, 0);
    const QByteArray data = reader.Finish();
    EXPECT_TRUE(S_ISFIFO(Node(pipe).st_mode));
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList()) << "no file left behind";
    EXPECT_TRUE(data.startsWith("%PDF-")) << data.left(20).toStdString();
    EXPECT_EQ(TextsOfPdf(data), QStringList{kText});
}

// The null device takes everything; the full one refuses the first byte.
TEST_F(ExportTarget, CharacterDeviceIsWrittenAndStaysADevice) {
    Write(false);
    const struct {
        const char* Name;
        unsigned Minor;
        const char* Reason;
    } cases[] = {{"null", 3, nullptr}, {"full", 7, "No space left on device"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString device = CharacterDevice(c.Name, c.Minor);
        if (device.isEmpty()) GTEST_SKIP() << "no private device node may be made here";
        const dev_t numbers = Node(device).st_rdev;
        const QString error = Error(device);
        if (c.Reason)
            EXPECT_EQ(error, "Cannot write " + device + ": " + c.Reason);
        else
            EXPECT_EQ(error, QString());
        EXPECT_TRUE(S_ISCHR(Node(device).st_mode));
        EXPECT_EQ(Node(device).st_rdev, numbers);
    }
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList()) << "no file left behind";
}

// A reader that closes its end before the document is through: an error that
// says so, and the program goes on.
TEST_F(ExportTarget, ReaderThatGoesAwayIsABrokenPipe) {
    Write(true);
    const QString pipe = Path("pipe.pdf");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    TPipeReader reader(pipe, false);
    EXPECT_EQ(Error(pipe), "Cannot write " + pipe + ": Broken pipe");
    reader.Finish();
    EXPECT_TRUE(S_ISFIFO(Node(pipe).st_mode));
}

// A disk that takes only part of the document: the system's reason, and the
// file that was there keeps its content.
TEST_F(ExportTarget, DiskThatRefusesMoreKeepsTheOldFile) {
    Write(true);
    const QString old = Path("old.pdf");
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("old") == 3);
    file.close();
    QString error;
    {
        const TFileSizeLimit limit(64 * 1024);
        error = Error(old);
    }
    EXPECT_EQ(error, "Cannot write " + old + ": File too large");
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.pdf"});
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "old");
}

// Targets a user may not write: the system's reason, what was there stays as
// it was, nothing is left beside it, and the next export is written.
TEST_F(ExportTarget, ReadOnlyTargetsKeepWhatIsThere) {
    Write(false);
    const QString readOnlyFolder = Path("shut");
    ASSERT_TRUE(QDir().mkdir(readOnlyFolder));
    const auto make = [](const QString& file, QFileDevice::Permissions permissions) {
        QFile made(file);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly) && made.write("old") == 3);
        made.close();
        ASSERT_TRUE(made.setPermissions(permissions));
    };
    const QFileDevice::Permissions readable = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QFileDevice::Permissions writable =
        readable | QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    make(Path("read-only.pdf"), readable);
    make(readOnlyFolder + "/writable.pdf", writable);
    // Everyone may enter and write the test's folder; nobody may write "shut".
    ASSERT_EQ(::chmod(QFile::encodeName(FDir.path()).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(readOnlyFolder).constData(), 0555), 0);
    const struct {
        QString File;
        QByteArray Kept;  // the old content; empty: no file
    } cases[] = {
        {Path("read-only.pdf"), "old"},
        {readOnlyFolder + "/new.pdf", {}},
        {readOnlyFolder + "/writable.pdf", "old"},  // no room beside it for the new content
    };
    const TFileAccessAsUser user;
    if (!user.Taken()) GTEST_SKIP() << "this process may not check file access as another user";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File.toStdString());
        EXPECT_EQ(Error(c.File), "Cannot write " + c.File + ": Permission denied");
        QFile kept(c.File);
        EXPECT_EQ(kept.open(QIODevice::ReadOnly) ? kept.readAll() : QByteArray(), c.Kept);
    }
    EXPECT_EQ(QDir(FDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"read-only.pdf"});
    EXPECT_EQ(QDir(readOnlyFolder).entryList(QDir::Files | QDir::Hidden), QStringList{"writable.pdf"});
    EXPECT_EQ(Error(Path("written.pdf")), QString());
    EXPECT_TRUE(PdfPageTexts(Path("written.pdf")).value(0).contains(kText));
}

}  // namespace
