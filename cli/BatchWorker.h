// SPDX-License-Identifier: MIT
#pragma once
// A worker process of a batch: `leaves --batch-worker` with the batch's own
// arguments, its Qt and fonts set up once for all the reports it is given.
// It takes one job line at a time on descriptor BatchChannel, runs it as a
// single `leaves` run with that program and output, and answers with the
// result line, until the batch closes the channel.
#include "CommandLine.h"
#include "FontWarmup.h"

namespace leaves {

inline constexpr int BatchChannel = 3;

// Returns the process's exit status: 0 once the channel is closed, 1 when it
// fails or brings a line that is no job.
int RunBatchWorker(const TCommandLine& line, TFontWarmup& fonts);

}  // namespace leaves
