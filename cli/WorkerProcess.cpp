// SPDX-License-Identifier: MIT
#include "WorkerProcess.h"

#include "BatchWorker.h"
#include <leaves/Exception.h>
#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Starts a second copy of the running program as a batch worker, connected by a socket pair, and
// reaps it. The constructor keeps one end in FChannel and spawns the child with the other; Finish
// closes the channel, waits and puts the outcome into words. The destructor calls Finish too,
// which has nothing left to wait for once FPid is -1.
extern char** environ;

namespace leaves {

namespace {

[[noreturn]] void CannotStart(int error) {
    throw Exception(
        QCoreApplication::translate("LeavesCommand", "Cannot start a worker process: %1").arg(qt_error_string(error)));
}

}  // namespace

TWorkerProcess::TWorkerProcess(char** arguments) {
    int ends[2];
    // Close-on-exec keeps both ends out of workers started later, where an inherited copy would
    // hold this connection open after Finish closes the channel.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) CannotStart(errno);
    FChannel = std::make_unique<TLineChannel>(ends[0]);
    // The worker's end moves to BatchChannel; one that is there already is
    // moved off first, as dup2 onto itself would keep it close-on-exec.
    int workerEnd = ends[1];
    if (workerEnd == BatchChannel) {
        workerEnd = ::fcntl(ends[1], F_DUPFD_CLOEXEC, BatchChannel + 1);
        ::close(ends[1]);
        if (workerEnd < 0) CannotStart(errno);
    }
    std::vector<char*> argv{arguments[0], const_cast<char*>("--batch-worker")};
    for (char** argument = arguments + 1; *argument; ++argument) argv.push_back(*argument);
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, workerEnd, BatchChannel);
    // The program this process runs, wherever it was started from.
    const int error = ::posix_spawn(&FPid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(workerEnd);
    // posix_spawn returns its error rather than setting errno. The throw waits until the actions
    // and the worker's end are released, as no destructor does that.
    if (error != 0) CannotStart(error);
}

TWorkerProcess::~TWorkerProcess() { Finish(); }

QString TWorkerProcess::Finish() {
    // Closed before the wait, so that a worker still reading sees the end of its input; otherwise
    // both could wait for good.
    FChannel.reset();
    if (FPid < 0) return {};
    int status = 0;
    while (::waitpid(FPid, &status, 0) < 0 && errno == EINTR) {
    }
    FPid = -1;
    if (WIFSIGNALED(status)) return QCoreApplication::translate("LeavesCommand", "signal %1").arg(WTERMSIG(status));
    if (WEXITSTATUS(status) != 0)
        return QCoreApplication::translate("LeavesCommand", "exit status %1").arg(WEXITSTATUS(status));
    return {};
}

}  // namespace leaves
