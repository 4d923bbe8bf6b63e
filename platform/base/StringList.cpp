// SPDX-License-Identifier: MIT
#include <leaves/StringList.h>

#include <leaves/Exception.h>
#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <bit>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace leaves {

namespace {

// A sort key holds the first eight characters of a string while they are
// Latin-1, 8 bits each, the first in the highest bits, case-folded when case
// is ignored; a string that ends sooner is padded with 0. From the first
// character on that has no such value, the key holds this mark, and the
// strings decide.
constexpr qsizetype kKeyUnits = 8;
constexpr uint64_t kUndecided = 0xFF;
// Added strings and compacted pools end each string with one, so that every
// item begins at its own place in the pool.
constexpr char16_t kSeparator = u'\n';

char16_t FoldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

int Sign(int v) { return (v > 0) - (v < 0); }

// A key unit for each Latin-1 character: itself, or its case folding, when
// that is below the mark (the micro sign folds to Greek mu: undecided).
struct TKeyUnitTable {
    uint8_t Exact[256], Folded[256];
    TKeyUnitTable() {
        for (char16_t c = 0; c < 256; ++c) {
            const char32_t folded = QChar::toCaseFolded(char32_t{c});
            Exact[c] = static_cast<uint8_t>(std::min<uint64_t>(c, kUndecided));
            Folded[c] = static_cast<uint8_t>(std::min<uint64_t>(folded, kUndecided));
        }
    }
};

uint64_t SortKey(QStringView s, bool caseSensitive) {
    static const TKeyUnitTable table;
    const uint8_t* units = caseSensitive ? table.Exact : table.Folded;
    uint64_t key = 0;
    bool decided = true;
    for (qsizetype i = 0; i < kKeyUnits; ++i) {
        uint64_t unit = 0;  // past the end
        if (decided && i < s.size()) {
            const char16_t c = s[i].unicode();
            unit = c < 256 ? units[c] : kUndecided;
            decided = unit != kUndecided;
        }
        key = key << 8 | (decided ? unit : kUndecided);
    }
    return key;
}

// QString's comparison, with ASCII compared here: case folding is per
// character and the length decides last, so from the first unit that is not
// ASCII on, the rest of the strings compares as the whole would.
int CompareText(QStringView a, QStringView b, bool caseSensitive) {
    if (caseSensitive) return Sign(a.compare(b, Qt::CaseSensitive));
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode(), y = b[i].unicode();
        if ((x | y) >= 0x80) return Sign(a.sliced(i).compare(b.sliced(i), Qt::CaseInsensitive));
        if (FoldAscii(x) != FoldAscii(y)) return FoldAscii(x) < FoldAscii(y) ? -1 : 1;
    }
    return (a.size() > b.size()) - (a.size() < b.size());
}

// The order of two strings by their keys, from the first unit that differs;
// 0 when the keys are equal or that unit is undecided on either side.
inline int KeyOrder(uint64_t keyA, uint64_t keyB) {
    if (keyA == keyB) return 0;
    const int shift = (63 - std::countl_zero(keyA ^ keyB)) / 8 * 8;
    const uint64_t unitA = keyA >> shift & 0xFF, unitB = keyB >> shift & 0xFF;
    if (unitA == kUndecided || unitB == kUndecided) return 0;
    return unitA < unitB ? -1 : 1;
}

// Calls Line(start, length) for each line of Text: a line ends at LF, CR LF
// or a lone CR, and a final line end ends the last line rather than starting
// an empty one.
template <class TLine>
void ForEachLine(QStringView text, TLine line) {
    const qsizetype n = text.size();
    const char16_t* units = text.utf16();
    for (qsizetype start = 0; start < n;) {
        qsizetype end = start;
        while (end < n && units[end] != u'\n' && units[end] != u'\r') ++end;
        line(start, end - start);
        if (end + 1 < n && units[end] == u'\r' && units[end + 1] == u'\n') ++end;
        start = end + 1;
    }
}

// Whether S may differ from its composed form (NFC). Below U+0300 every code
// point is its own composed form and composes with nothing before it: word
// lists of Latin script pass with one look at each unit. The units of a
// block are or'ed together, which the compiler does many at a time; only a
// block whose bits reach U+0300 is looked at unit by unit.
bool MayNeedComposing(QStringView s) {
    const char16_t* units = s.utf16();
    const qsizetype n = s.size();
    constexpr qsizetype kBlock = 64;
    for (qsizetype i = 0; i < n; i += kBlock) {
        const qsizetype end = std::min(n, i + kBlock);
        char16_t bits = 0;
        for (qsizetype k = i; k < end; ++k) bits |= units[k];
        if (bits >= 0x300 && std::any_of(units + i, units + end, [](char16_t u) { return u >= 0x300; })) return true;
    }
    return false;
}

// Unchanged (and not copied) when it is composed already.
QString Composed(const QString& s) { return s.normalized(QString::NormalizationForm_C); }

// The decoder drops a leading byte order mark.
QString DecodeUtf8(const QByteArray& utf8) { return QStringDecoder(QStringDecoder::Utf8).decode(utf8); }

}  // namespace

// The strings of a list, in one pool, and its items in list order.
class TStringListPrivate {
public:
    struct Item {
        uint64_t Key;  // the first characters, as the comparison sees them
        qsizetype Start;
        qsizetype Length;
        intptr_t Object;
    };
    qsizetype Count() const { return static_cast<qsizetype>(FItems.size()); }
    QString Strings(qsizetype i) const;
    void SetSorted(bool sorted);
    void SetCaseSensitive(bool cs);
    qsizetype AddObject(const QString& s, intptr_t object);
    void Delete(qsizetype i);
    void Clear();
    qsizetype IndexOf(const QString& s) const;
    void LoadFromText(QByteArray utf8);
    QStringList ToStringList() const;

    QStringView Text(const Item& e) const { return QStringView(FPool).sliced(e.Start, e.Length); }
    Item MakeItem(qsizetype start, qsizetype length, intptr_t object) const;
    qsizetype AddComposed(QStringView s, intptr_t object);
    qsizetype IndexOfComposed(QStringView s) const;
    int Compare(const Item& a, const Item& b) const;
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

QString TStringListPrivate::Strings(qsizetype i) const { return Text(FItems.at(static_cast<size_t>(i))).toString(); }

TStringListPrivate::Item TStringListPrivate::MakeItem(qsizetype start, qsizetype length, intptr_t object) const {
    return {SortKey(QStringView(FPool).sliced(start, length), FCaseSensitive), start, length, object};
}

int TStringListPrivate::Compare(const Item& a, const Item& b) const {
    if (const int order = KeyOrder(a.Key, b.Key)) return order;
    // Equal keys that hold the whole of strings of one length: equal strings
    // (many short words repeat), found without reading them.
    if (a.Key == b.Key && (a.Key & 0xFF) != kUndecided && a.Length == b.Length && a.Length <= kKeyUnits) return 0;
    return CompareText(Text(a), Text(b), FCaseSensitive);
}

bool TStringListPrivate::Before(const Item& a, const Item& b) const {
    const int order = Compare(a, b);
    return order < 0 || (order == 0 && a.Start < b.Start);
}

// Equal strings by their place in the pool, so no buffer is needed for a
// stable sort.
void TStringListPrivate::Sort() {
    std::sort(FItems.begin(), FItems.end(), [this](const Item& a, const Item& b) { return Before(a, b); });
}

void TStringListPrivate::SetSorted(bool sorted) {
    if (sorted && !FSorted) Sort();
    FSorted = sorted;
}

// The case rule decides the keys and the order, so a sorted list is re-sorted for bisection.
void TStringListPrivate::SetCaseSensitive(bool cs) {
    if (cs == FCaseSensitive) return;
    FCaseSensitive = cs;
    for (Item& e : FItems) e.Key = SortKey(Text(e), cs);
    if (FSorted) Sort();
}

qsizetype TStringListPrivate::AddObject(const QString& s, intptr_t object) {
    return MayNeedComposing(s) ? AddComposed(Composed(s), object) : AddComposed(s, object);
}

qsizetype TStringListPrivate::AddComposed(QStringView s, intptr_t object) {
    const qsizetype start = FPool.size();
    FPool.append(s);
    FPool.append(kSeparator);
    const Item item = MakeItem(start, s.size(), object);
    auto at = FItems.end();
    // After any equal strings: duplicates stay in the order they were added.
    if (FSorted)
        at = std::upper_bound(FItems.begin(), FItems.end(), item,
                              [this](const Item& v, const Item& e) { return Compare(v, e) < 0; });
    const auto inserted = FItems.insert(at, item);  // may reallocate: begin() only after
    return inserted - FItems.begin();
}

void TStringListPrivate::Delete(qsizetype i) {
    if (i < 0 || i >= Count()) throw std::out_of_range("TStringList::Delete: index out of range");
    FDeleted += FItems[static_cast<size_t>(i)].Length + 1;
    FItems.erase(FItems.begin() + i);
    // Deleting and adding for ever would otherwise grow the pool without end.
    if (FDeleted > 4096 && FDeleted > FPool.size() / 2) CompactPool();
}

void TStringListPrivate::Clear() {
    std::vector<Item>().swap(FItems);
    FPool = QString();
    FDeleted = 0;
}

// The characters still used, copied in pool order: the order strings were
// added in stays.
void TStringListPrivate::CompactPool() {
    std::vector<size_t> order(FItems.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [this](size_t a, size_t b) { return FItems[a].Start < FItems[b].Start; });
    QString pool;
    // FDeleted counts one line end a string, which a file's last line may lack.
    pool.reserve(std::max<qsizetype>(FPool.size() - FDeleted, 0));
    for (const size_t i : order) {
        Item& e = FItems[i];
        const qsizetype start = pool.size();
        pool.append(Text(e));
        pool.append(kSeparator);
        e.Start = start;
    }
    FPool = std::move(pool);
    FDeleted = 0;
}

qsizetype TStringListPrivate::IndexOf(const QString& s) const {
    return MayNeedComposing(s) ? IndexOfComposed(Composed(s)) : IndexOfComposed(s);
}

qsizetype TStringListPrivate::IndexOfComposed(QStringView s) const {
    const uint64_t key = SortKey(s, FCaseSensitive);
    // Negative, zero or positive as E sorts before, with or after S.
    const auto order = [&](const Item& e) {
        const int byKey = KeyOrder(e.Key, key);
        return byKey ? byKey : CompareText(Text(e), s, FCaseSensitive);
    };
    const auto equal = [&](const Item& e) { return order(e) == 0; };
    if (FSorted) {
        const auto it =
            std::lower_bound(FItems.begin(), FItems.end(), s, [&](const Item& e, QStringView) { return order(e) < 0; });
        return it != FItems.end() && equal(*it) ? it - FItems.begin() : -1;
    }
    const auto it = std::find_if(FItems.begin(), FItems.end(), equal);
    return it != FItems.end() ? it - FItems.begin() : -1;
}

void TStringList::LoadFromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QCoreApplication::translate("LeavesPlatform", "Cannot open file %1").arg(path));
    LoadFromText(file.readAll());
}

void TStringListPrivate::LoadFromText(QByteArray utf8) {
    QString text = DecodeUtf8(utf8);
    utf8 = QByteArray();  // a moved-in content goes before the items are made
    LoadLines(std::move(text));
}

// The text becomes the pool, each line an item over its characters; the
// items are counted first, so that their vector is allocated once.
void TStringListPrivate::LoadLines(QString text) {
    // Composing keeps line ends where they are: none composes with anything.
    if (MayNeedComposing(text)) text = Composed(text);
    Clear();
    FPool = std::move(text);
    qsizetype lines = 0;
    ForEachLine(FPool, [&lines](qsizetype, qsizetype) { ++lines; });
    FItems.reserve(static_cast<size_t>(lines));
    ForEachLine(FPool, [this](qsizetype start, qsizetype length) { FItems.push_back(MakeItem(start, length, 0)); });
    // One sort for the whole file instead of an insertion per line.
    if (FSorted) Sort();
}

QStringList TStringListPrivate::ToStringList() const {
    QStringList result;
    result.reserve(Count());
    for (const Item& e : FItems) result.append(Text(e).toString());
    return result;
}

TStringList::TStringList() : FPrivate(std::make_unique<TStringListPrivate>()) {}
TStringList::~TStringList() = default;
TStringList::TStringList(const TStringList& other) : FPrivate(std::make_unique<TStringListPrivate>(*other.FPrivate)) {}
TStringList& TStringList::operator=(const TStringList& other) {
    if (this != &other) *FPrivate = *other.FPrivate;
    return *this;
}
TStringList::TStringList(TStringList&& other) noexcept : TStringList() { *this = std::move(other); }
TStringList& TStringList::operator=(TStringList&& other) noexcept {
    if (this == &other) return *this;
    TStringListPrivate& from = *other.FPrivate;
    FPrivate->FItems = std::exchange(from.FItems, {});
    FPrivate->FPool = std::exchange(from.FPool, QString());
    FPrivate->FDeleted = std::exchange(from.FDeleted, 0);
    FPrivate->FSorted = from.FSorted;
    FPrivate->FCaseSensitive = from.FCaseSensitive;
    return *this;
}

qsizetype TStringList::Count() const { return FPrivate->Count(); }
QString TStringList::Strings(qsizetype i) const { return FPrivate->Strings(i); }
intptr_t TStringList::Objects(qsizetype i) const { return FPrivate->FItems.at(static_cast<size_t>(i)).Object; }
bool TStringList::Sorted() const { return FPrivate->FSorted; }
void TStringList::SetSorted(bool sorted) { FPrivate->SetSorted(sorted); }
bool TStringList::CaseSensitive() const { return FPrivate->FCaseSensitive; }
void TStringList::SetCaseSensitive(bool cs) { FPrivate->SetCaseSensitive(cs); }
qsizetype TStringList::Add(const QString& s) { return FPrivate->AddObject(s, 0); }
qsizetype TStringList::AddObject(const QString& s, intptr_t object) { return FPrivate->AddObject(s, object); }
void TStringList::Delete(qsizetype i) { FPrivate->Delete(i); }
void TStringList::Clear() { FPrivate->Clear(); }
qsizetype TStringList::IndexOf(const QString& s) const { return FPrivate->IndexOf(s); }
void TStringList::LoadFromText(QByteArray utf8) { FPrivate->LoadFromText(std::move(utf8)); }
QStringList TStringList::ToStringList() const { return FPrivate->ToStringList(); }

}  // namespace leaves
