// SPDX-License-Identifier: MIT
#pragma once
// The fixed zoom steps of a preview window: the preview windows of the demo
// and of the leaves command step through the same ones.
#include <array>

namespace leaves {

/// The zoom steps in percent, smallest first, that a preview window's zoom
/// in and zoom out buttons go through.
inline constexpr std::array<int, 6> ZoomSteps{25, 50, 75, 100, 150, 200};

}  // namespace leaves
