// SPDX-License-Identifier: MIT
#include "PageStaging.h"

#include <leaves/Exception.h>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace leaves {

namespace {

const QString Prefix = QStringLiteral(".leaves-");
const QRegularExpression StagingName(QStringLiteral("^\\.leaves-([0-9]+)-[A-Za-z0-9]{6}$"));
const QRegularExpression PageName(QStringLiteral("^page-[0-9]+\\.png$"));
constexpr int Signals[] = {SIGINT, SIGTERM, SIGHUP};

// Opens a folder without following a link, for a lock on it.
int OpenFolder(const QString& path) {
    int fd;
    do fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

bool ProcessGone(qint64 pid) {
    return pid > 0 && pid <= INT_MAX && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

// Everything the handler needs, made before it is installed and left
// unchanged while it is: it may use only calls that are safe in a handler.
struct TPageStaging::TSignalCleanup {
    QByteArray Folder;              // its path, NUL-terminated
    int FolderFd = -1;              // the open folder, for unlinkat
    std::vector<QByteArray> Names;  // the files that may be in it
    struct sigaction Previous[std::size(Signals)] = {};
};

namespace {

std::atomic<const TPageStaging::TSignalCleanup*> Cleanup{nullptr};

// Runs on the main thread, which alone writes the pages, so that none is
// started while the folder is emptied; a signal another thread takes is
// passed on to it. The process then ends by the signal, as it would have.
void OnSignal(int signal) {
    const pid_t process = ::getpid();
    if (::syscall(SYS_gettid) != process) {
        ::syscall(SYS_tgkill, process, process, signal);
        return;
    }
    if (const TPageStaging::TSignalCleanup* cleanup = Cleanup.load()) {
        for (const QByteArray& name : cleanup->Names) ::unlinkat(cleanup->FolderFd, name.constData(), 0);
        ::rmdir(cleanup->Folder.constData());
    }
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    ::sigaction(signal, &standard, nullptr);
    ::raise(signal);  // delivered as the handler returns
}

}  // namespace

TSignalsHeld::TSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : Signals) sigaddset(&held, signal);
    pthread_sigmask(SIG_BLOCK, &held, &FPrevious);
}

TSignalsHeld::~TSignalsHeld() { pthread_sigmask(SIG_SETMASK, &FPrevious, nullptr); }

void RemoveStaleStaging(const QDir& target) {
    const QStringList found =
        target.entryList({Prefix + QStringLiteral("*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : found) {
        const QRegularExpressionMatch match = StagingName.match(name);
        if (!match.hasMatch() || !ProcessGone(match.captured(1).toLongLong())) continue;
        const QString path = target.filePath(name);
        const int fd = OpenFolder(path);
        if (fd < 0) continue;
        struct stat status {};
        if (::fstat(fd, &status) == 0 && status.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            QDir folder(path);
            for (const QString& file : folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
                if (PageName.match(file).hasMatch()) folder.remove(file);
            target.rmdir(name);  // only when nothing else is in it
        }
        ::close(fd);
    }
}

TPageStaging::TPageStaging(const QDir& target, const QStringList& names)
    : FFolder(target.filePath(Prefix + QString::number(::getpid()) + QStringLiteral("-XXXXXX"))) {
    if (!FFolder.isValid())
        throw Exception(QCoreApplication::translate("LeavesCommand", "Cannot write %1: %2")
                            .arg(target.path(), FFolder.errorString()));
    FLock = OpenFolder(FFolder.path());
    if (FLock >= 0) ::flock(FLock, LOCK_EX);
    FCleanup = std::make_unique<TSignalCleanup>();
    FCleanup->Folder = QFile::encodeName(FFolder.path());
    FCleanup->FolderFd = FLock;
    for (const QString& name : names) FCleanup->Names.push_back(QFile::encodeName(name));
    if (FLock < 0) return;  // no handler can empty a folder it cannot open
    Cleanup.store(FCleanup.get());
    struct sigaction handler {};
    handler.sa_handler = OnSignal;
    sigemptyset(&handler.sa_mask);
    for (size_t i = 0; i < std::size(Signals); ++i) {
        ::sigaction(Signals[i], nullptr, &FCleanup->Previous[i]);
        // A signal the caller ignores (nohup, a job in the background) stays ignored.
        if (FCleanup->Previous[i].sa_handler != SIG_IGN) ::sigaction(Signals[i], &handler, nullptr);
    }
}

TPageStaging::~TPageStaging() {
    if (Cleanup.load() == FCleanup.get()) {
        for (size_t i = 0; i < std::size(Signals); ++i) ::sigaction(Signals[i], &FCleanup->Previous[i], nullptr);
        Cleanup.store(nullptr);
    }
    if (FLock >= 0) ::close(FLock);
    // FFolder removes itself and what is left in it.
}

}  // namespace leaves
