#pragma once
// A list of strings with an integer attached to each, as the component's word
// lists use it. A sorted list keeps its order on insert and finds by bisection;
// comparison ignores case unless CaseSensitive is set.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class TStringList {
public:
    qsizetype Count() const { return static_cast<qsizetype>(FItems.size()); }
    const QString& Strings(qsizetype i) const { return FItems.at(static_cast<size_t>(i)).Text; }
    intptr_t Objects(qsizetype i) const { return FItems.at(static_cast<size_t>(i)).Object; }

    bool Sorted() const { return FSorted; }
    void SetSorted(bool sorted);
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool cs);

    // Appends, or inserts at its sorted place in a sorted list; returns the index.
    qsizetype Add(const QString& s) { return AddObject(s, 0); }
    qsizetype AddObject(const QString& s, intptr_t object);
    void Delete(qsizetype i);
    void Clear() { FItems.clear(); }
    // Index of S, -1 when absent.
    qsizetype IndexOf(const QString& s) const;

    // Lines of a text file (UTF-8, LF or CR LF); throws Exception when unreadable.
    void LoadFromFile(const QString& path);
    // The same lines from the file's content.
    void LoadFromText(const QByteArray& utf8);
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
