// SPDX-License-Identifier: MIT
#pragma once
// The unknown-word list that TLeaves fills, read as word and page pairs.
#include <leaves/StringList.h>
#include <QString>
#include <ranges>

namespace leaves {

/// One entry of an unknown-word list: a word the dictionary lacks and the
/// page it was written on.
struct TUnknownWord {
    QString Word;                                                                ///< The word, in lower case.
    int Page = 0;                                                                ///< The number of its page, from 1.
    friend bool operator==(const TUnknownWord&, const TUnknownWord&) = default;  ///< Member-wise comparison.
};

/// The entries of List, the list given to TLeaves::SetUnknownWords, as word
/// and page pairs in list order (duplicates included):
/// `for (const auto& [word, page] : UnknownWordPages(list))`. The range reads
/// List as it is iterated, so List must outlive it.
inline auto UnknownWordPages(const TStringList& list) {
    return std::views::iota(qsizetype{0}, list.Count()) | std::views::transform([&list](qsizetype i) {
               return TUnknownWord{list.Strings(i), static_cast<int>(list.Objects(i))};
           });
}

}  // namespace leaves
