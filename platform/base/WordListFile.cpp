// SPDX-License-Identifier: MIT
#include "WordListFile.h"

#include <leaves/Exception.h>
#include <leaves/StringList.h>
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace leaves {

namespace {
// Far more than any word list holds; a file larger is no dictionary.
constexpr qint64 MaxDictionaryBytes = qint64{256} << 20;

// The descriptor of an open file, closed whatever happens.
class TOpenFile {
public:
    explicit TOpenFile(int descriptor) : FDescriptor(descriptor) {}
    ~TOpenFile() {
        if (FDescriptor >= 0) ::close(FDescriptor);
    }
    TOpenFile(const TOpenFile&) = delete;
    TOpenFile& operator=(const TOpenFile&) = delete;
    int Descriptor() const { return FDescriptor; }

private:
    int FDescriptor;
};

QString KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return QStringLiteral("a directory");
    if (S_ISFIFO(mode)) return QStringLiteral("a named pipe");
    if (S_ISCHR(mode)) return QStringLiteral("a character device");
    if (S_ISBLK(mode)) return QStringLiteral("a block device");
    if (S_ISSOCK(mode)) return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}

// The content of the file at Path, which must be a regular file of at most
// MaxDictionaryBytes: a named pipe would wait for a writer for ever, and a
// device such as /dev/zero never ends. Opened without waiting, so that a pipe
// is refused at once.
QByteArray ReadWordFile(const QString& path) {
    const auto failure = [&path](const QString& reason) {
        return Exception(QStringLiteral("Cannot open file \"%1\": %2").arg(QDir::toNativeSeparators(path), reason));
    };
    int descriptor;
    do descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) throw failure(qt_error_string(errno));
    const TOpenFile file(descriptor);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) throw failure(qt_error_string(errno));
    if (!S_ISREG(status.st_mode)) throw failure(QStringLiteral("file to open is ") + KindOf(status.st_mode));
    const QString tooLarge =
        QStringLiteral("the file is larger than %1 MB, more than any word list").arg(MaxDictionaryBytes >> 20);
    if (status.st_size > MaxDictionaryBytes) throw failure(tooLarge);
    // Read to the end, not to the size: the file may change meanwhile.
    QByteArray content;
    content.resize(static_cast<qsizetype>(status.st_size) + 1);
    qint64 filled = 0;
    for (;;) {
        if (filled == content.size()) {
            if (filled > MaxDictionaryBytes) throw failure(tooLarge);
            content.resize(static_cast<qsizetype>(std::min(filled * 2, MaxDictionaryBytes + 1)));
        }
        const ssize_t n = ::read(descriptor, content.data() + filled, static_cast<size_t>(content.size() - filled));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw failure(qt_error_string(errno));
        if (n == 0) break;
        filled += n;
    }
    content.truncate(static_cast<qsizetype>(filled));
    return content;
}

}  // namespace

void LoadWordList(TStringList& list, const QString& path) {
    QByteArray content = ReadWordFile(path);
    // Words taken from a file that is no UTF-8 text would never match the
    // words written: such a file is refused, naming its first bad line.
    const auto refusal = [&path](const QString& reason) {
        return Exception(
            QStringLiteral("Cannot use \"%1\" as the dictionary: %2").arg(QDir::toNativeSeparators(path), reason));
    };
    if (content.contains('\0')) throw refusal(QStringLiteral("it is not a text file"));
    if (!QByteArrayView(content).isValidUtf8()) {
        qsizetype line = 1;
        for (qsizetype start = 0;; ++line) {
            const qsizetype end = content.indexOf('\n', start);
            if (!QByteArrayView(content).sliced(start, (end < 0 ? content.size() : end) - start).isValidUtf8()) break;
            start = end + 1;
        }
        throw refusal(QStringLiteral("line %1 is not UTF-8 text").arg(line));
    }
    list.LoadFromText(std::move(content));
    list.SetSorted(true);
}

}  // namespace leaves
