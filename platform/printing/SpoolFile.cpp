// SPDX-License-Identifier: MIT
#include "printing/SpoolFile.h"

#include <leaves/Exception.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace leaves {

// Picks the temporary folder and keeps a print job's file there: the constructor creates and opens
// it, the writer sends bytes through its descriptor, and CheckWritten turns a failure the writer
// has kept into an exception.
QString SpoolFolder() {
    const QString named = qEnvironmentVariable("TMPDIR");
    return !named.isEmpty() && QFileInfo(named).isDir() ? named : QStringLiteral("/tmp");
}

TSpoolFile::TSpoolFile() : FFile(QDir::cleanPath(SpoolFolder() + QStringLiteral("/leaves-print-XXXXXX.pdf"))) {
    if (!FFile.open())
        throw Exception(QCoreApplication::translate("LeavesPlatform", "Cannot create the print file %1: %2")
                            .arg(FFile.fileTemplate(), FFile.errorString()));
    // handle() is -1 until the file is open, so the writer can be made only here.
    FWriter = std::make_unique<TDescriptorWriter>(FFile.handle());
}

void TSpoolFile::CheckWritten() const {
    if (!FWriter->Failure().isEmpty())
        throw Exception(QCoreApplication::translate("LeavesPlatform", "Cannot write the print file %1: %2")
                            .arg(FFile.fileName(), FWriter->Failure()));
}

}  // namespace leaves
