#include <leaves/StringList.h>

#include <leaves/Exception.h>
#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <stdexcept>

namespace leaves {

int TStringList::Compare(const QString& a, const QString& b) const {
    return QString::compare(a, b, FCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

// Stable, so strings that compare equal keep the order they were added in.
void TStringList::Sort() {
    std::stable_sort(FItems.begin(), FItems.end(),
                     [this](const Item& a, const Item& b) { return Compare(a.Text, b.Text) < 0; });
}

void TStringList::SetSorted(bool sorted) {
    if (sorted && !FSorted) Sort();
    FSorted = sorted;
}

// The case rule decides the order, so a sorted list is re-sorted for bisection.
void TStringList::SetCaseSensitive(bool cs) {
    if (cs == FCaseSensitive) return;
    FCaseSensitive = cs;
    if (FSorted) Sort();
}

qsizetype TStringList::AddObject(const QString& s, intptr_t object) {
    auto at = FItems.end();
    // After any equal strings: duplicates stay in the order they were added.
    if (FSorted)
        at = std::upper_bound(FItems.begin(), FItems.end(), s,
                              [this](const QString& v, const Item& e) { return Compare(v, e.Text) < 0; });
    const auto inserted = FItems.insert(at, Item{s, object});  // may reallocate: begin() only after
    return inserted - FItems.begin();
}

void TStringList::Delete(qsizetype i) {
    if (i < 0 || i >= Count()) throw std::out_of_range("TStringList::Delete: index out of range");
    FItems.erase(FItems.begin() + i);
}

qsizetype TStringList::IndexOf(const QString& s) const {
    if (FSorted) {
        const auto it = std::lower_bound(FItems.begin(), FItems.end(), s,
                                         [this](const Item& e, const QString& v) { return Compare(e.Text, v) < 0; });
        return it != FItems.end() && Compare(it->Text, s) == 0 ? it - FItems.begin() : -1;
    }
    const auto it = std::find_if(FItems.begin(), FItems.end(), [&](const Item& e) { return Compare(e.Text, s) == 0; });
    return it != FItems.end() ? it - FItems.begin() : -1;
}

void TStringList::LoadFromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw Exception(QStringLiteral("Cannot open file %1").arg(path));
    LoadFromText(file.readAll());
}

void TStringList::LoadFromText(const QByteArray& utf8) {
    // The decoder drops a leading byte order mark.
    const QString text = QStringDecoder(QStringDecoder::Utf8).decode(utf8);
    FItems.clear();
    // A line ends at LF, CR LF or a lone CR; a final line end ends the last
    // line rather than starting an empty one.
    const qsizetype n = text.size();
    for (qsizetype start = 0; start < n;) {
        qsizetype end = start;
        while (end < n && text[end] != u'\n' && text[end] != u'\r') ++end;
        FItems.push_back(Item{text.mid(start, end - start), 0});
        if (end + 1 < n && text[end] == u'\r' && text[end + 1] == u'\n') ++end;
        start = end + 1;
    }
    // One sort for the whole file instead of an insertion per line.
    if (FSorted) Sort();
}

QStringList TStringList::ToStringList() const {
    QStringList result;
    result.reserve(Count());
    for (const Item& e : FItems) result.append(e.Text);
    return result;
}

}  // namespace leaves
