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
#include <memory>

namespace leaves {

class TStringListPrivate;

/// A list of strings with an integer attached to each, as the component's word
/// lists use it. A sorted list keeps its order on insert and finds by bisection;
/// comparison ignores case unless CaseSensitive is set. Strings that compare
/// equal stay in the order they were added in. Strings are kept in Unicode's
/// composed form (NFC), as added or loaded and as looked up: "cafe" with a
/// combining acute accent and "café" with its precomposed letter are one string.
class LEAVES_EXPORT TStringList {
public:
    /// An empty list, unsorted, ignoring case.
    TStringList();
    ~TStringList();
    /// A copy of Other's strings, objects and settings.
    ///@{
    TStringList(const TStringList& other);
    TStringList& operator=(const TStringList& other);
    ///@}
    /// Takes Other's strings; Other is left empty, with its settings. Not
    /// throwing, so that containers move lists rather than copy them: the
    /// constructor's one allocation (the empty state left behind) failing ends
    /// the program.
    ///@{
    TStringList(TStringList&& other) noexcept;
    TStringList& operator=(TStringList&& other) noexcept;
    ///@}

    /// The number of strings.
    qsizetype Count() const;
    /// A copy of the string at index I (from 0).
    QString Strings(qsizetype i) const;
    /// The integer attached to the string at index I.
    intptr_t Objects(qsizetype i) const;

    /// Whether the list keeps its strings sorted.
    bool Sorted() const;
    /// Switching sorting on sorts the list.
    void SetSorted(bool sorted);
    /// Whether comparison tells upper from lower case (default no).
    bool CaseSensitive() const;
    /// Changes the comparison; a sorted list is sorted again.
    void SetCaseSensitive(bool cs);

    /// Appends, or inserts at its sorted place in a sorted list; returns the index.
    /// The string is kept composed (NFC).
    qsizetype Add(const QString& s);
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
    std::unique_ptr<TStringListPrivate> FPrivate;
};

}  // namespace leaves
