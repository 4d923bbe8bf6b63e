#pragma once
// Runs one `leaves` command: reads the program, lays it out, and writes,
// prints, previews or checks the pages; Fonts is waited for before layout. Returns the exit status: 0 done, 1 the
// run failed, 2 a bad program, dictionary or page selection.
#include "CommandLine.h"
#include "FontWarmup.h"

namespace leaves {

int RunCommand(const TCommandLine& line, TFontWarmup& fonts);

}  // namespace leaves
