// SPDX-License-Identifier: MIT
#include "UnknownWordLines.h"

#include "Dictionary.h"
#include <leaves/UnknownWordPages.h>
#include <QCoreApplication>
#include <QFileInfo>

using namespace leaves;

// Turns the list of unknown words into lines for display. An empty list gives not even the title;
// otherwise each pair from UnknownWordPages adds a line below the three heading lines, such as
// "leaf on page 3".
QStringList UnknownWordLines(const TStringList& unknownWords) {
    if (unknownWords.Count() == 0) return {};
    QStringList lines = {QString(),
                         QCoreApplication::translate(
                             "LeavesDemo", "The following words weren't found in the \"%1\" dictionary ...")
                             .arg(QFileInfo(DictionaryPath()).fileName()),
                         QString()};
    const QString onPage = QCoreApplication::translate("LeavesDemo", "%1 on page %2");
    for (const auto& [word, page] : UnknownWordPages(unknownWords)) lines.append(onPage.arg(word).arg(page));
    return lines;
}
