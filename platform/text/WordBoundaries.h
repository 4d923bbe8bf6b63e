// SPDX-License-Identifier: MIT
#pragma once
// Where words begin and end by the Unicode word rules, with the dictionaries
// that find the words of scripts written without blanks between them.
#include <QStringView>
#include <vector>

namespace leaves {

/// The word boundaries of Text by ICU's word break iterator (the rules of
/// Unicode's text segmentation, with ICU's dictionaries for Chinese,
/// Japanese, Thai, Lao, Khmer and Myanmar): ascending UTF-16 indices, 0 and
/// Text's size among them. A surrogate pair is never split.
std::vector<qsizetype> WordBoundaries(QStringView text);

}  // namespace leaves
