#pragma once
// A list of strings with an integer attached to each, as the component's word
// lists use it. A sorted list keeps its order on insert and finds by bisection;
// comparison ignores case unless CaseSensitive is set.
#include <leaves/Export.h>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace leaves {

/// A list of strings with an integer attached to each, as the component's word
/// lists use it. A sorted list keeps its order on insert and finds by bisection;
/// comparison ignores case unless CaseSensitive is set.
class LEAVES_EXPORT TStringList {
public:
    /// The number of strings.
    qsizetype Count() const { return static_cast<qsizetype>(FItems.size()); }
    /// The string at index I (from 0).
    const QString& Strings(qsizetype i) const { return FItems.at(static_cast<size_t>(i)).Text; }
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
    qsizetype Add(const QString& s) { return AddObject(s, 0); }
    /// Add, with Object attached to the new string.
    qsizetype AddObject(const QString& s, intptr_t object);
    /// Removes the string at index I.
    void Delete(qsizetype i);
    /// Removes every string.
    void Clear() { FItems.clear(); }
    /// Index of S, -1 when absent.
    qsizetype IndexOf(const QString& s) const;

    /// Lines of a text file (UTF-8, LF or CR LF); throws Exception when unreadable.
    void LoadFromFile(const QString& path);
    /// The same lines from the file's content.
    void LoadFromText(const QByteArray& utf8);
    /// The strings in list order.
    QStringList ToStringList() const;

private:
    struct Item {
        QString Text;
        intptr_t Object;
    };
    int Compare(const QString& a, const QString& b) const;
    void Sort();

    std::vector<Item> FItems;
    bool FSorted = false;
    bool FCaseSensitive = false;
};

}  // namespace leaves
