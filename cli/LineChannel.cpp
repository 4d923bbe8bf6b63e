// SPDX-License-Identifier: MIT
#include "LineChannel.h"

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace leaves {

// Carries newline-ended text over a descriptor it owns: Send loops until every byte is taken,
// while Receive appends one read's bytes to FReceived, from which TakeLine cuts lines. One read
// may bring several lines or part of one, so call TakeLine until it gives nullopt before waiting
// in Receive again.
TLineChannel::TLineChannel(int descriptor) : FDescriptor(descriptor) {}

TLineChannel::~TLineChannel() { ::close(FDescriptor); }

bool TLineChannel::Send(const QByteArray& line) {
    for (qsizetype done = 0; done < line.size();) {
        const ssize_t sent =
            ::send(FDescriptor, line.constData() + done, static_cast<size_t>(line.size() - done), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        done += sent;
    }
    return true;
}

bool TLineChannel::Receive() {
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(FDescriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        FReceived.append(buffer, got);
        return true;
    }
}

std::optional<QByteArray> TLineChannel::TakeLine() {
    const qsizetype end = FReceived.indexOf('\n');
    if (end < 0) return std::nullopt;
    QByteArray line = FReceived.left(end);
    // Drops the '\n' too: from "ab\ncd", end is 2, "ab" is returned and "cd" waits for its rest.
    FReceived.remove(0, end + 1);
    return line;
}

}  // namespace leaves
