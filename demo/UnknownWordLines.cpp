// SPDX-License-Identifier: MIT
#include "UnknownWordLines.h"

#include <leaves/StringList.h>

using namespace leaves;

QStringList UnknownWordLines(const TStringList& unknownWords) {
    if (unknownWords.Count() == 0) return {};
    QStringList lines = {
        QString(), QStringLiteral("The following words weren't found in the \"words.txt\" dictionary ..."), QString()};
    for (qsizetype i = 0; i < unknownWords.Count(); ++i)
        lines.append(
            QStringLiteral("%1 on line %2").arg(unknownWords.Strings(i), QString::number(unknownWords.Objects(i))));
    return lines;
}
