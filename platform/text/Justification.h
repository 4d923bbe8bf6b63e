// SPDX-License-Identifier: MIT
#pragma once
// Where a justified run takes its extra room. Text set with blanks between
// words (Latin, Korean) stretches its blanks; Chinese and Japanese set no
// blanks between words, so a run of ideographs, kana or hangul syllables
// whose blanks are too few stretches between its characters as well.
#include <QStringView>
#include <vector>

namespace leaves {

/// The places of Text that share a justification's extra room, in text
/// order, each as the UTF-16 index of the character after which its share
/// goes: every blank (U+0020); and, when the blanks are fewer than a quarter
/// of the gaps beside ideographs, kana and hangul syllables, each of those
/// gaps too (a gap between two characters, neither a blank, one of them such
/// a letter, the second not a mark or format character).
std::vector<qsizetype> JustificationPoints(QStringView text);
/// Whether a justification of Text spreads its room between characters, not
/// only at its blanks.
bool JustifiesBetweenCharacters(QStringView text);

}  // namespace leaves
