// SPDX-License-Identifier: MIT
#include "UnknownWordLines.h"

#include <leaves/UnknownWordPages.h>

using namespace leaves;

QStringList UnknownWordLines(const TStringList& unknownWords) {
    if (unknownWords.Count() == 0) return {};
    QStringList lines = {
        QString(), QStringLiteral("The following words weren't found in the \"words.txt\" dictionary ..."), QString()};
    for (const auto& [word, page] : UnknownWordPages(unknownWords))
        lines.append(QStringLiteral("%1 on page %2").arg(word).arg(page));
    return lines;
}
