// SPDX-License-Identifier: MIT
#pragma once
// Emoji presentation sequences: the characters a colour emoji font draws as
// one picture (a pictograph with its variation selector, skin tone, keycap
// mark or tags, joined pictographs of a ZWJ sequence, a flag's pair of
// regional indicators).
#include <QStringView>

namespace leaves {

// The end of the emoji sequence that starts at I; I when none starts there
// (a character shown as text by default, or asked for as text with U+FE0E).
qsizetype EmojiSequenceEnd(QStringView text, qsizetype i);

}  // namespace leaves
