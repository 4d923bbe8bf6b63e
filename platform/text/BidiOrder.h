// SPDX-License-Identifier: MIT
#pragma once
// The order in which a line's pieces are shown, by the Unicode bidirectional
// algorithm (fribidi), and the direction of the paragraph a run belongs to.
#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace leaves {

// Whether a code point can start a right-to-left run: without one a line
// shows its pieces in their logical order and needs no levels.
bool CanRunRightToLeft(char32_t ch);

// A run that starts with this mark (RLM) belongs to a right-to-left
// paragraph: a canvas that writes right to left puts it before each run. As
// the run's first strong character it gives the run that direction by the
// Unicode rules too; it is not drawn and takes no room.
constexpr char16_t kRightToLeftRun = 0x200f;
inline bool StartsRightToLeft(QStringView text) { return !text.isEmpty() && text[0] == kRightToLeftRun; }

// Whether a paragraph's first strong character (outside isolates) runs right
// to left: the direction the Unicode rules give a paragraph by its text.
bool FirstStrongIsRightToLeft(QStringView text);

// The embedding level of each code point of a line in a paragraph of level 0
// (left to right) or 1 (right to left), trailing white space back at the
// paragraph's level.
std::vector<uint8_t> BidiLevels(const std::vector<char32_t>& codes, bool rightToLeft);

// The character whose glyph shows Ch in a right-to-left run: the other
// bracket of a pair, and the like; Ch itself when it has no mirror.
char32_t Mirrored(char32_t ch);

// The visual order of pieces whose levels are given (each piece holds a
// level of the line): every run at a level of at least k reversed, from the
// highest level down to 1.
std::vector<std::size_t> VisualOrder(const std::vector<uint8_t>& levels);

}  // namespace leaves
