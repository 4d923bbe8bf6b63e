// SPDX-License-Identifier: MIT
#include "base/DescriptorWriter.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>
#include <unistd.h>

namespace leaves {

namespace {

// Blocks SIGPIPE on this thread while alive. A SIGPIPE that a write raised
// meanwhile is taken back, so that its EPIPE is the only trace; one that was
// pending before is left for its owner.
class TPipeSignalBlock {
public:
    TPipeSignalBlock() {
        sigemptyset(&FPipe);
        sigaddset(&FPipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &FPipe, &FOld);
        FWasPending = Pending();
    }
    ~TPipeSignalBlock() {
        if (!FWasPending && Pending()) {
            const timespec now{};
            sigtimedwait(&FPipe, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &FOld, nullptr);
    }
    TPipeSignalBlock(const TPipeSignalBlock&) = delete;
    TPipeSignalBlock& operator=(const TPipeSignalBlock&) = delete;

private:
    static bool Pending() {
        sigset_t pending;
        return sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
    }
    sigset_t FPipe, FOld;
    bool FWasPending;
};

}  // namespace

TDescriptorWriter::TDescriptorWriter(int descriptor) : FDescriptor(descriptor) {
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 TDescriptorWriter::writeData(const char* data, qint64 size) {
    if (!FFailure.isEmpty()) return -1;
    const TPipeSignalBlock noSignal;
    qint64 written = 0;
    while (written < size) {
        const auto piece = static_cast<size_t>(std::min<qint64>(size - written, SSIZE_MAX));
        const ssize_t n = ::write(FDescriptor, data + written, piece);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that takes nothing without an error: nothing more will fit.
            FFailure = qt_error_string(n < 0 ? errno : ENOSPC);
            setErrorString(FFailure);
            return -1;
        }
        written += n;
    }
    return written;
}

}  // namespace leaves
