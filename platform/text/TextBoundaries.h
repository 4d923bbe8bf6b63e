// SPDX-License-Identifier: MIT
#pragma once
// Where the Unicode rules (ICU) let a line break and where grapheme clusters
// end, with ICU's dictionaries for the scripts written without blanks
// between their words (Thai, Lao, Khmer, Myanmar) and the rules of
// ideographs, kana and Hangul.
#include <QString>
#include <QStringView>
#include <vector>

namespace leaves {

/// Whether Ch belongs to text whose lines break without blanks: ideographs,
/// kana, Hangul, CJK punctuation and full-width forms, and the scripts of
/// South-East Asia that are broken by dictionary.
bool BreaksWithoutBlanks(char32_t ch);
/// Whether Text[From, To) holds a character that breaks without blanks.
bool HoldsBreaksWithoutBlanks(QStringView text, qsizetype from, qsizetype to);
/// The places inside Word (a word, or the start of one, read alone) where a line
/// may end by the Unicode line-breaking rules, ascending, each in (0, Word's
/// size). Words repeat: the places are kept by word, so a word is read by
/// the rules (and its dictionary) once.
const std::vector<qsizetype>& LineBreaksInside(QStringView word);
/// The grapheme cluster boundaries in (From, To] of Text, ascending, appended
/// to Out. A cluster here also holds the letter after a virama or coeng,
/// which is drawn joined to the letter before it.
void ClusterBoundaries(QStringView text, qsizetype from, qsizetype to, std::vector<qsizetype>& out);
/// The last cluster boundary of Text at or before At; 0 when there is none.
qsizetype ClusterBoundaryAtOrBefore(QStringView text, qsizetype at);
/// The end of Text's first grapheme cluster (0 for empty text).
qsizetype FirstClusterEnd(QStringView text);

}  // namespace leaves
