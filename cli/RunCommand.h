#pragma once
// Runs one `leaves` command: reads the program, lays it out, and writes,
// prints, previews or checks the pages. Returns the exit status: 0 done, 1 the
// run failed, 2 a bad program, dictionary or page selection.
#include "CommandLine.h"

namespace leaves {

int RunCommand(const TCommandLine& line);

}  // namespace leaves
