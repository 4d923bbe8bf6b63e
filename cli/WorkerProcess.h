// SPDX-License-Identifier: MIT
#pragma once
// A worker process of a batch: this same program started again with
// --batch-worker and the batch's arguments, a socket to it on its
// descriptor BatchChannel, standard input and output on /dev/null and
// standard error shared with the batch.
#include "LineChannel.h"
#include <QString>
#include <memory>
#include <sys/types.h>

namespace leaves {

class TWorkerProcess {
public:
    // Starts the worker with Arguments (the batch's argv, null-terminated);
    // throws Exception when it cannot.
    explicit TWorkerProcess(char** arguments);
    // Closes the channel and waits for the process to end.
    ~TWorkerProcess();
    TWorkerProcess(const TWorkerProcess&) = delete;
    TWorkerProcess& operator=(const TWorkerProcess&) = delete;

    TLineChannel& Channel() { return *FChannel; }
    // Closes the channel, waits for the process to end and says how it did:
    // empty for exit status 0, else "exit status N" or "signal N".
    QString Finish();

private:
    std::unique_ptr<TLineChannel> FChannel;
    pid_t FPid = -1;
};

}  // namespace leaves
