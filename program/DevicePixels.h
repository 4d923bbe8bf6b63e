// SPDX-License-Identifier: MIT
#pragma once
// Millimetres and resolutions to device pixels, rounded as the component
// rounds them: to the nearest, ties to the even neighbour.
#include <cmath>

namespace leaves {

inline int RoundToPixels(double value) { return static_cast<int>(std::nearbyint(value)); }
inline int MmToPixels(double mm, int dpi) { return RoundToPixels(mm * dpi / 25.4); }

}  // namespace leaves
