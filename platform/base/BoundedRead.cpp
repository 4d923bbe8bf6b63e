// SPDX-License-Identifier: MIT
#include "BoundedRead.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace leaves {

namespace {

// The first buffer of a stream, whose size nothing tells in advance.
constexpr qint64 FirstStreamBuffer = qint64{64} << 10;

// The descriptor of an open file, closed whatever happens.
class TOpenFile {
public:
    explicit TOpenFile(int descriptor) : FDescriptor(descriptor) {}
    ~TOpenFile() { ::close(FDescriptor); }
    TOpenFile(const TOpenFile&) = delete;
    TOpenFile& operator=(const TOpenFile&) = delete;
    int Descriptor() const { return FDescriptor; }

private:
    int FDescriptor;
};

// Why a file of this kind is refused.
QString NotRegular(mode_t mode) {
    if (S_ISDIR(mode)) return QCoreApplication::translate("LeavesPlatform", "file to open is a directory");
    if (S_ISFIFO(mode)) return QCoreApplication::translate("LeavesPlatform", "file to open is a named pipe");
    if (S_ISCHR(mode)) return QCoreApplication::translate("LeavesPlatform", "file to open is a character device");
    if (S_ISBLK(mode)) return QCoreApplication::translate("LeavesPlatform", "file to open is a block device");
    if (S_ISSOCK(mode)) return QCoreApplication::translate("LeavesPlatform", "file to open is a socket");
    return QCoreApplication::translate("LeavesPlatform", "file to open is not a regular file");
}

TReadError SystemError() { return TReadError(qt_error_string(errno)); }

TReadError TooLarge(const TReadBounds& bounds, bool regular) {
    //: %1 is a size in megabytes; %2 what the file holds ("word list", "image"), as its translation gives it.
    const QString text =
        regular ? QCoreApplication::translate("LeavesPlatform", "the file is larger than %1 MB, more than any %2")
                : QCoreApplication::translate("LeavesPlatform", "the input is larger than %1 MB, more than any %2");
    return TReadError(text.arg(QString::number(bounds.MaxBytes >> 20), bounds.Content));
}

// Waits until Descriptor, which was left in non-blocking mode by whoever
// opened it, has something to read.
void WaitForInput(int descriptor) {
    pollfd wanted{descriptor, POLLIN, 0};
    while (::poll(&wanted, 1, -1) < 0)
        if (errno != EINTR) throw SystemError();
}

QByteArray ReadOpen(int descriptor, const struct stat& status, const TReadBounds& bounds) {
    const bool regular = S_ISREG(status.st_mode);
    if (regular && status.st_size > bounds.MaxBytes) throw TooLarge(bounds, regular);
    // Read to the end, not to the size: a file may grow meanwhile. One byte
    // more than a regular file's size sees its end in the first read.
    QByteArray content;
    content.resize(
        static_cast<qsizetype>(std::min(regular ? status.st_size + 1 : FirstStreamBuffer, bounds.MaxBytes + 1)));
    qint64 filled = 0;
    for (;;) {
        if (filled == content.size()) {
            if (filled > bounds.MaxBytes) throw TooLarge(bounds, regular);
            content.resize(static_cast<qsizetype>(std::min(filled * 2, bounds.MaxBytes + 1)));
        }
        const ssize_t n = ::read(descriptor, content.data() + filled, static_cast<size_t>(content.size() - filled));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            WaitForInput(descriptor);
            continue;
        }
        if (n < 0) throw SystemError();
        if (n == 0) break;
        filled += n;
    }
    content.truncate(static_cast<qsizetype>(filled));
    return content;
}

}  // namespace

QByteArray ReadBoundedFile(const QString& path, const TReadBounds& bounds) {
    // Without O_NONBLOCK a named pipe's open waits for its writer: wanted only
    // where a pipe is read as a stream.
    const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | (bounds.PipeIsStream ? 0 : O_NONBLOCK);
    int descriptor;
    do descriptor = ::open(QFile::encodeName(path).constData(), flags);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) throw SystemError();
    const TOpenFile file(descriptor);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) throw SystemError();
    if (!S_ISREG(status.st_mode) && !(bounds.PipeIsStream && S_ISFIFO(status.st_mode)))
        throw TReadError(NotRegular(status.st_mode));
    return ReadOpen(descriptor, status, bounds);
}

QByteArray ReadBoundedStream(int descriptor, const TReadBounds& bounds) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) throw SystemError();
    return ReadOpen(descriptor, status, bounds);
}

}  // namespace leaves
