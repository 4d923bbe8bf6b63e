// SPDX-License-Identifier: MIT
#include "base/OutputFile.h"

#include <leaves/Exception.h>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace leaves {

namespace {

QString SystemReason() { return qt_error_string(errno); }

// The open node when Path names one that exists and is neither a regular file
// nor a folder; -1 otherwise.
int OpenExistingNode(const QByteArray& path) {
    struct stat named {};
    if (::stat(path.constData(), &named) != 0 || S_ISREG(named.st_mode) || S_ISDIR(named.st_mode)) return -1;
    int node;
    do node = ::open(path.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    while (node < 0 && errno == EINTR);
    if (node < 0) throw Exception(SystemReason());
    struct stat opened {};
    if (::fstat(node, &opened) == 0 && !S_ISREG(opened.st_mode)) return node;
    ::close(node);  // replaced by a regular file meanwhile: that is replaced whole
    return -1;
}

// A folder, or a file this process may not write, refused with the system's
// reason ("Is a directory", "Permission denied", "Read-only file system")
// before anything is made beside it: the file is opened for writing, changing
// nothing, so that the system itself decides. A file that does not exist yet
// is for its folder to take or refuse.
void RequireWritable(const QByteArray& path) {
    int probe;
    do probe = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    while (probe < 0 && errno == EINTR);
    if (probe >= 0)
        ::close(probe);
    else if (errno != ENOENT)
        throw Exception(SystemReason());
}

}  // namespace

TOutputFile::TOutputFile(const QString& fileName) : FDirect(OpenExistingNode(QFile::encodeName(fileName))) {
    if (FDirect < 0) {
        RequireWritable(QFile::encodeName(fileName));
        FReplacement = std::make_unique<QSaveFile>(fileName);
        if (!FReplacement->open(QIODevice::WriteOnly)) throw Exception(FReplacement->errorString());
    }
    FWriter = std::make_unique<TDescriptorWriter>(FDirect >= 0 ? FDirect : FReplacement->handle());
}

TOutputFile::~TOutputFile() {
    FWriter.reset();
    if (FDirect >= 0) ::close(FDirect);
}

void TOutputFile::Commit() {
    if (!FWriter->Failure().isEmpty()) throw Exception(FWriter->Failure());
    if (FReplacement) {
        // Synced here first, so that a disk failing at the last moment says why.
        if (::fsync(FReplacement->handle()) != 0) throw Exception(SystemReason());
        if (!FReplacement->commit()) throw Exception(FReplacement->errorString());
        return;
    }
    // Linux closes the descriptor even when close reports an error.
    if (::close(std::exchange(FDirect, -1)) != 0 && errno != EINTR) throw Exception(SystemReason());
}

}  // namespace leaves
