// SPDX-License-Identifier: MIT
#pragma once
// The file a print job is painted into before it goes to the queue, made in
// SpoolFolder() and removed when the object goes. Writes go to the system as
// they come, so that a failed one is known with the system's reason.
#include "base/DescriptorWriter.h"
#include <QString>
#include <QTemporaryFile>
#include <memory>

namespace leaves {

// The temporary folder, as the C library chooses it: TMPDIR when it names a
// folder, else /tmp.
QString SpoolFolder();

class TSpoolFile {
public:
    // Throws Exception naming the file it could not make and the reason.
    TSpoolFile();
    TSpoolFile(const TSpoolFile&) = delete;
    TSpoolFile& operator=(const TSpoolFile&) = delete;

    QString FileName() const { return FFile.fileName(); }
    QIODevice& Device() { return *FWriter; }
    // Throws Exception naming the file and the system's reason ("No space
    // left on device") when a write to it failed.
    void CheckWritten() const;

private:
    QTemporaryFile FFile;
    std::unique_ptr<TDescriptorWriter> FWriter;
};

}  // namespace leaves
