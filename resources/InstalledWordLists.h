// SPDX-License-Identifier: MIT
#pragma once
// Where the installed programs find their word list, first that exists
// wins: the copy beside the program (a build tree), the one in share/leaves
// of the installation prefix, then the system's list a build was configured
// with (LEAVES_SYSTEM_WORD_LIST: a distribution's package ships no copy of
// its own).
#include <QCoreApplication>
#include <QDir>
#include <QStringList>

inline QStringList InstalledWordLists() {
    const QDir programs(QCoreApplication::applicationDirPath());
    QStringList paths = {QDir::cleanPath(programs.filePath(QStringLiteral("words.txt"))),
                         QDir::cleanPath(programs.filePath(QStringLiteral("../share/leaves/words.txt")))};
    if (const QString systemList = QStringLiteral(LEAVES_SYSTEM_WORD_LIST); !systemList.isEmpty())
        paths.append(systemList);
    return paths;
}
