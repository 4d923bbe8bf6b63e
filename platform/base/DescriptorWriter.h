// SPDX-License-Identifier: MIT
#pragma once
// A write-only device over an open file descriptor that it does not own.
// Every write goes to the system at once and in full, resumed after partial
// writes and interruptions; a write the system refuses fails with the
// system's reason as errorString() ("No space left on device"), and the device
// stays failed. A pipe whose reader has gone is such a failure ("Broken
// pipe"), never a signal that ends the program. (Qt's file devices lose the
// reason of some of these failures: "Unknown error".)
#include <QIODevice>
#include <QString>

namespace leaves {

class TDescriptorWriter final : public QIODevice {
public:
    // Opens the device for writing to Descriptor, which must stay open while it is used.
    explicit TDescriptorWriter(int descriptor);

    bool isSequential() const override { return true; }
    // The system's reason for the first write that failed; empty while none has.
    const QString& Failure() const { return FFailure; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    int FDescriptor;
    QString FFailure;
};

}  // namespace leaves
