#pragma once

namespace leaves {

// The screen's pixels per inch, overridable by tests.
namespace Screen {
int PixelsPerInch();
// 0 restores the value of the primary screen.
void SetPixelsPerInch(int ppi);
}  // namespace Screen

}  // namespace leaves
