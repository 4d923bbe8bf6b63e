// SPDX-License-Identifier: MIT
#pragma once
// The style word: how a header, footer or column-heading line is to be drawn,
// packed into one int when the line is added and unpacked when it is drawn.
namespace leaves::StyleWord {

constexpr int SizeMask = 0xFF;  // font size in points (4 to 255)
constexpr int AlignShift = 8;   // TTextAlign in bits 8 and 9
constexpr int AlignMask = 0x300;
constexpr int Bold = 0x400;
constexpr int Underline = 0x800;
constexpr int Italic = 0x1000;
constexpr int DoubleRule = 0x4000;  // the line is a rule, not text
constexpr int SingleRule = 0x8000;
constexpr int RuleMask = DoubleRule | SingleRule;
constexpr int PositionShift = 16;  // text at a position: millimetres in bits 16 to 31, 0 for none
constexpr unsigned PositionMask = 0xFFFFu;

}  // namespace leaves::StyleWord
