// SPDX-License-Identifier: MIT
#pragma once
// The unknown-word list that TLeaves fills, read as word and page pairs.
#include <leaves/StringList.h>
#include <QString>
#include <iterator>

namespace leaves {

/// One entry of an unknown-word list: a word the dictionary lacks and the
/// page it was written on.
struct TUnknownWord {
    QString Word;                                                                ///< The word, in lower case.
    int Page = 0;                                                                ///< The number of its page, from 1.
    friend bool operator==(const TUnknownWord&, const TUnknownWord&) = default;  ///< Member-wise comparison.
};

/// The entries of an unknown-word list as word and page pairs, in list order
/// (duplicates included). It reads the list as it is iterated: the list must
/// outlive it. UnknownWordPages makes one.
class TUnknownWordPages {
public:
    /// Walks the entries; each one read is made into a TUnknownWord.
    class Iterator {
    public:
        using iterator_concept = std::forward_iterator_tag;  ///< A forward range in C++20's terms.
        using iterator_category = std::input_iterator_tag;   ///< Entries are made, not referred to.
        using value_type = TUnknownWord;                     ///< What an entry reads as.
        using difference_type = qsizetype;                   ///< The distance between two entries.
        using reference = TUnknownWord;                      ///< What dereferencing gives: a new pair.

        /// An iterator that walks no list.
        Iterator() = default;
        /// The entry at Index of List.
        Iterator(const TStringList* list, qsizetype index) : FList(list), FIndex(index) {}
        /// The entry's word and page.
        TUnknownWord operator*() const { return {FList->Strings(FIndex), static_cast<int>(FList->Objects(FIndex))}; }
        /// Moves to the next entry.
        Iterator& operator++() {
            ++FIndex;
            return *this;
        }
        /// Moves to the next entry, returning where it was.
        Iterator operator++(int) {
            const Iterator before = *this;
            ++FIndex;
            return before;
        }
        /// The same entry of the same list.
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        const TStringList* FList = nullptr;
        qsizetype FIndex = 0;
    };

    /// The entries of List.
    explicit TUnknownWordPages(const TStringList& list) : FList(&list) {}
    /// The first entry.
    Iterator begin() const { return {FList, 0}; }
    /// Past the last entry.
    Iterator end() const { return {FList, FList->Count()}; }
    /// How many entries there are.
    qsizetype size() const { return FList->Count(); }

private:
    const TStringList* FList;
};

/// The entries of List, the list given to TLeaves::SetUnknownWords, as word
/// and page pairs: `for (const auto& [word, page] : UnknownWordPages(list))`.
inline TUnknownWordPages UnknownWordPages(const TStringList& list) { return TUnknownWordPages(list); }

}  // namespace leaves
