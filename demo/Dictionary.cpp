// SPDX-License-Identifier: MIT
#include "Dictionary.h"

#include "resources/InstalledWordLists.h"
#include <leaves/WordListFile.h>
#include <QFileInfo>

using namespace leaves;

namespace {
// Picks the word list anew on each call; the relative name is looked up in the folder current at
// that moment.
const QString WordsFile = QStringLiteral("words.txt");
}  // namespace

QString DictionaryPath() {
    if (QFileInfo::exists(WordsFile)) return WordsFile;
    for (const QString& path : InstalledWordLists())
        if (QFileInfo::exists(path)) return path;
    return WordsFile;
}

void LoadDictionary(TStringList& list) { LoadWordList(list, DictionaryPath()); }
