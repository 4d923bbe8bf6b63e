// SPDX-License-Identifier: MIT
#pragma once
// Emoji presentation sequences: the characters a colour emoji font draws as
// one picture (a pictograph with its variation selector, skin tone, keycap
// mark or tags, joined pictographs of a ZWJ sequence, a flag's pair of
// regional indicators).
#include <QStringView>

namespace leaves {

// A quick look that rules out most characters that start no emoji sequence:
// letters, kana, ideographs, Hangul. Those below U+203C (keycaps, the
// copyright and registered signs) are left to show as text.
inline bool MayStartEmoji(char32_t ch) {
    if (ch < 0x203c) return false;
    if (ch < 0x2c00) return true;
    if (ch < 0x3300) return ch == 0x3030 || ch == 0x303d || ch == 0x3297 || ch == 0x3299;
    return ch >= 0x1f000;
}

// The end of the emoji sequence that starts at I; I when none starts there
// (a character shown as text by default, or asked for as text with U+FE0E).
qsizetype EmojiSequenceEnd(QStringView text, qsizetype i);

}  // namespace leaves
