// SPDX-License-Identifier: MIT
#include "WordListFile.h"

#include <leaves/BoundedRead.h>
#include <leaves/Exception.h>
#include <leaves/StringList.h>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QDir>
#include <utility>

namespace leaves {

namespace {

// The content of the word list at Path: a regular file of at most 256 MB, far
// more than any word list holds. A named pipe would wait for a writer for
// ever, and a device such as /dev/zero never ends.
QByteArray ReadWordFile(const QString& path) {
    try {
        //: What a file too large is more than: "the file is larger than 256 MB, more than any word list".
        const QString content = QCoreApplication::translate("LeavesPlatform", "word list");
        return ReadBoundedFile(path, {qint64{256} << 20, content, false});
    } catch (const TReadError& e) {
        throw Exception(QCoreApplication::translate("LeavesPlatform", "Cannot open file \"%1\": %2")
                            .arg(QDir::toNativeSeparators(path), e.Message()));
    }
}

}  // namespace

void LoadWordList(TStringList& list, const QString& path) {
    QByteArray content = ReadWordFile(path);
    // Words taken from a file that is no UTF-8 text would never match the
    // words written: such a file is refused, naming its first bad line.
    const auto refusal = [&path](const QString& reason) {
        return Exception(QCoreApplication::translate("LeavesPlatform", "Cannot use \"%1\" as the dictionary: %2")
                             .arg(QDir::toNativeSeparators(path), reason));
    };
    if (content.contains('\0')) throw refusal(QCoreApplication::translate("LeavesPlatform", "it is not a text file"));
    if (!QByteArrayView(content).isValidUtf8()) {
        qsizetype line = 1;
        for (qsizetype start = 0;; ++line) {
            const qsizetype end = content.indexOf('\n', start);
            if (!QByteArrayView(content).sliced(start, (end < 0 ? content.size() : end) - start).isValidUtf8()) break;
            start = end + 1;
        }
        throw refusal(QCoreApplication::translate("LeavesPlatform", "line %1 is not UTF-8 text").arg(line));
    }
    list.LoadFromText(std::move(content));
    list.SetSorted(true);
}

}  // namespace leaves
