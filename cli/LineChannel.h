// SPDX-License-Identifier: MIT
#pragma once
// One end of a stream socket carrying lines both ways between a batch and its
// worker processes. Sending never raises SIGPIPE: a peer that is gone makes
// Send return false.
#include <QByteArray>
#include <optional>

namespace leaves {

class TLineChannel {
public:
    // Takes over Descriptor, closed as the channel goes.
    explicit TLineChannel(int descriptor);
    ~TLineChannel();
    TLineChannel(const TLineChannel&) = delete;
    TLineChannel& operator=(const TLineChannel&) = delete;

    int Descriptor() const { return FDescriptor; }
    // Sends Line (ending in '\n') whole.
    bool Send(const QByteArray& line);
    // Reads what has come, waiting for some; false at the end of the stream
    // or on an error.
    bool Receive();
    // The next whole line received, without its '\n'.
    std::optional<QByteArray> TakeLine();

private:
    int FDescriptor;
    QByteArray FReceived;
};

}  // namespace leaves
