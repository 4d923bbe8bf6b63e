#include "Dictionary.h"

#include <leaves/Exception.h>
#include <leaves/StringList.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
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

void LoadDictionary(TStringList& list) {
    const QString path = DictionaryPath();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Cannot open file \"%1\": %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    file.close();
    list.LoadFromFile(path);
    list.SetSorted(true);
}
