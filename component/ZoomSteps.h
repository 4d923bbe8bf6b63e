// SPDX-License-Identifier: MIT
#pragma once
// The fixed zoom steps that the preview dialog's Zoom in and Zoom out step
// through.
#include <array>

namespace leaves {

/// The zoom steps in percent, smallest first, that a preview window's zoom
/// in and zoom out buttons go through.
inline constexpr std::array<int, 6> ZoomSteps{25, 50, 75, 100, 150, 200};

}  // namespace leaves
