#pragma once

namespace leaves {

// The screen's pixels per inch, overridable by tests.
#include <leaves/Export.h>
namespace Screen {
LEAVES_EXPORT int PixelsPerInch();
/// 0 restores the value of the primary screen.
LEAVES_EXPORT void SetPixelsPerInch(int ppi);
}  // namespace Screen

}  // namespace leaves
