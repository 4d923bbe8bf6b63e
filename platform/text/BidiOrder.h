// SPDX-License-Identifier: MIT
#pragma once
// The order in which a line's pieces are shown, by the Unicode bidirectional
// algorithm (fribidi) in a paragraph that runs left to right.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace leaves {

// Whether a code point can start a right-to-left run: without one a line
// shows its pieces in their logical order and needs no levels.
bool CanRunRightToLeft(char32_t ch);

// The embedding level of each code point of a line, trailing white space
// back at the paragraph's level (0).
std::vector<uint8_t> BidiLevels(const std::vector<char32_t>& codes);

// The visual order of pieces whose levels are given (each piece holds a
// level of the line): every run at a level of at least k reversed, from the
// highest level down to 1.
std::vector<std::size_t> VisualOrder(const std::vector<uint8_t>& levels);

}  // namespace leaves
