// SPDX-License-Identifier: MIT
#pragma once
// Which Qt platform the command runs on. Only the preview needs a window
// system; every other command runs headless on the offscreen platform.
#include "CommandLine.h"
#include <QString>

namespace leaves {

// Chooses the platform before the application object exists, unless the
// user chose one (QT_QPA_PLATFORM). For the preview, a window system that
// cannot be reached falls back to the offscreen platform, which the preview
// then refuses with NoDisplayMessage, rather than Qt ending the process.
void ChoosePlatform(TCommand command);
// Whether the preview has no window to show on: there is no display to try,
// or the platform fell back to the offscreen one. Ask once the application
// exists; with no display named, before it does.
bool PreviewLacksDisplay();
QString NoDisplayMessage();

}  // namespace leaves
