// SPDX-License-Identifier: MIT
#pragma once
// A file written whole. A regular file, or one that does not exist yet, is
// written beside its name and renamed onto it only when complete, so that a
// failed write leaves what was there; a file this process may not write is
// refused, not replaced, and so is a folder. Any other node that exists (a
// character device, a named pipe) is written directly, as the data arrives:
// renaming a file onto it would destroy it. Failures throw Exception with the
// system's reason as a clause ("No space left on device"), to follow the
// file's name.
#include "base/DescriptorWriter.h"
#include <QSaveFile>
#include <QString>
#include <memory>

namespace leaves {

class TOutputFile {
public:
    // Opens FileName for writing; a named pipe waits here for its reader.
    explicit TOutputFile(const QString& fileName);
    // Without Commit the new content is dropped: a regular file keeps what it held.
    ~TOutputFile();
    TOutputFile(const TOutputFile&) = delete;
    TOutputFile& operator=(const TOutputFile&) = delete;

    QIODevice& Device() { return *FWriter; }
    // Makes the content final: on the disk and under the file's name.
    void Commit();

private:
    std::unique_ptr<QSaveFile> FReplacement;  // for a regular file
    int FDirect = -1;                         // the open node otherwise
    std::unique_ptr<TDescriptorWriter> FWriter;
};

}  // namespace leaves
