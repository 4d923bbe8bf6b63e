// SPDX-License-Identifier: MIT
#pragma once
// Runs many reports in one command (--output-dir): the jobs wait in one
// queue and go, one at a time, to worker processes that each set Qt and the
// fonts up once. Each report is written whole or not at all, one that fails
// is named with its message and the rest go on.
#include "CommandLine.h"

namespace leaves {

// Arguments is the process's argv, given to the workers as it is. Returns
// the exit status: 0 every report written, 1 any failed (listed at the end)
// or the output folder cannot be written, 2 two programs with the same
// output.
int RunBatch(const TCommandLine& line, char** arguments);

}  // namespace leaves
