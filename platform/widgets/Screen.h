// SPDX-License-Identifier: MIT
#pragma once
// The screen's pixels per inch, overridable by tests.
#include <leaves/Export.h>

namespace leaves {

/// The screen's resolution, as the component converts to and from it.
namespace Screen {
/// The primary screen's logical dots per inch (96 without a screen), or the
/// value set with SetPixelsPerInch.
LEAVES_EXPORT int PixelsPerInch();
/// Fixes the value PixelsPerInch answers, for tests that must not depend on
/// the machine's screen; 0 restores the value of the primary screen.
LEAVES_EXPORT void SetPixelsPerInch(int ppi);
}  // namespace Screen

}  // namespace leaves
