// SPDX-License-Identifier: MIT
#include "Dictionary.h"

#include <leaves/WordListFile.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace leaves;

namespace {
const QString WordsFile = QStringLiteral("words.txt");

// Where an installed program keeps its copy: beside the executable, or in the
// data folder of an installation prefix (bin/../share/leaves).
QStringList InstalledCopies() {
    const QDir programDir(QCoreApplication::applicationDirPath());
    return {programDir.filePath(WordsFile), programDir.filePath(QStringLiteral("../share/leaves/") + WordsFile)};
}
}  // namespace

QString DictionaryPath() {
    if (QFileInfo::exists(WordsFile)) return WordsFile;
    for (const QString& path : InstalledCopies())
        if (QFileInfo::exists(path)) return QDir::cleanPath(path);
    return WordsFile;
}

void LoadDictionary(TStringList& list) { LoadWordList(list, DictionaryPath()); }
