// SPDX-License-Identifier: MIT
#pragma once
// A list of strings with an integer attached to each, as the component's word
// lists use it. A sorted list keeps its order on insert and finds by bisection;
// comparison ignores case unless CaseSensitive is set. Strings are kept
// composed (NFC), so that a word spelt with combining marks is the same word.
#include <leaves/Export.h>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace leaves {

/// A list of strings with an integer attached to each, as the component's word
/// lists use it. A sorted list keeps its order on insert and finds by bisection;
/// comparison ignores case unless CaseSensitive is set. Strings that compare
/// equal stay in the order they were added in. Strings are kept in Unicode's
/// composed form (NFC), as added or loaded and as looked up: "cafe" with a
/// combining acute accent and "café" with its precomposed letter are one string.
class LEAVES_EXPORT TStringList {
public:
    /// The number of strings.
    qsizetype Count() const { return static_cast<qsizetype>(FItems.size()); }
    /// A copy of the string at index I (from 0).
    QString Strings(qsizetype i) const;
    /// The integer attached to the string at index I.
    intptr_t Objects(qsizetype i) const { return FItems.at(static_cast<size_t>(i)).Object; }

    /// Whether the list keeps its strings sorted.
    bool Sorted() const { return FSorted; }
    /// Switching sorting on sorts the list.
    void SetSorted(bool sorted);
    /// Whether comparison tells upper from lower case (default no).
    bool CaseSensitive() const { return FCaseSensitive; }
    /// Changes the comparison; a sorted list is sorted again.
    void SetCaseSensitive(bool cs);

    /// Appends, or inserts at its sorted place in a sorted list; returns the index.
    /// The string is kept composed (NFC).
    qsizetype Add(const QString& s) { return AddObject(s, 0); }
    /// Add, with Object attached to the new string.
    qsizetype AddObject(const QString& s, intptr_t object);
    /// Removes the string at index I.
    void Delete(qsizetype i);
    /// Removes every string.
    void Clear();
    /// Index of S, composed (NFC), -1 when absent.
    qsizetype IndexOf(const QString& s) const;

    /// Lines of a text file (UTF-8; LF, CR LF or CR), composed (NFC); throws
    /// Exception when unreadable.
    void LoadFromFile(const QString& path);
    /// The same lines from the file's content (moved in, it is released before
    /// the lines are made).
    void LoadFromText(QByteArray utf8);
    /// The strings in list order.
    QStringList ToStringList() const;

private:
    // The characters of every string live in one pool, so that a list of
    // millions of words is two bytes a character and one item a word. An
    // item's place in the pool is also the order it was added in.
    struct Item {
        uint64_t Key;  // the first characters, as the comparison sees them
        qsizetype Start;
        qsizetype Length;
        intptr_t Object;
    };
    QStringView Text(const Item& e) const { return QStringView(FPool).sliced(e.Start, e.Length); }
    Item MakeItem(qsizetype start, qsizetype length, intptr_t object) const;
    qsizetype AddComposed(QStringView s, intptr_t object);
    qsizetype IndexOfComposed(QStringView s) const;
    // Negative, zero or positive as A sorts before, with or after B.
    int Compare(const Item& a, const Item& b) const;
    // Before: A sorts before B, equal strings in the order they were added.
    bool Before(const Item& a, const Item& b) const;
    void Sort();
    void LoadLines(QString text);
    void CompactPool();

    std::vector<Item> FItems;
    QString FPool;
    qsizetype FDeleted = 0;  // characters in the pool that no item uses any more
    bool FSorted = false;
    bool FCaseSensitive = false;
};

}  // namespace leaves
