// SPDX-License-Identifier: MIT
// Fuzz target: the word list loader on arbitrary bytes (invalid UTF-8, NULs,
// CR LF and lone CRs, a byte order mark, long lines). Every line loaded must
// be found again by the sorted look-up, and the list must come out in order.
#include <leaves/StringList.h>
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

using namespace leaves;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TStringList list;
    list.SetSorted(true);
    list.LoadFromText(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    for (qsizetype i = 0; i < list.Count(); ++i) {
        const QString& word = list.Strings(i);
        if (word.contains(u'\n') || word.contains(u'\r')) std::abort();  // a line end kept in a word
        if (i > 0 && QString::compare(list.Strings(i - 1), word, Qt::CaseInsensitive) > 0) std::abort();
        if (list.IndexOf(word) < 0) std::abort();  // loaded, yet not found
    }
    return 0;
}
