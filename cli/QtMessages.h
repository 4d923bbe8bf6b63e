// SPDX-License-Identifier: MIT
#pragma once
// What Qt says as it works (its platform, session and font notes, such as a
// missing XDG_RUNTIME_DIR for root) is no part of the command's output: the
// command's own messages say what went wrong, with the system's reasons.
// Qt's warnings and notes are dropped, its critical and fatal messages are
// kept, and the library's own warnings (category "leaves") are written as
// "leaves: ...". With QT_LOGGING_RULES set, the user asks to see Qt's
// messages, and they all pass. Nothing in the environment changes, so no
// process the run starts sees a difference.
namespace leaves {

// Takes over Qt's messages; call first thing.
void FilterQtMessages();

}  // namespace leaves
