// SPDX-License-Identifier: MIT
#pragma once
// Files and streams read whole, within a bound: what a reader expects is
// checked before it is trusted, so that a named pipe, a device or a file far
// too large is refused with its reason instead of hanging or filling memory.
#include <leaves/Exception.h>
#include <leaves/Export.h>
#include <QByteArray>
#include <QString>

namespace leaves {

/// What a read may take in.
struct TReadBounds {
    /// The most bytes the content may hold. More is refused: by the file's
    /// size before anything is read, and while reading should it grow.
    qint64 MaxBytes = 0;
    /// What the content is, for the message of one too large: "word list",
    /// translated as that message's translation needs it.
    QString Content;
    /// Whether a named pipe is read as a stream (its open waits for a writer,
    /// as the user who names one expects) rather than refused.
    bool PipeIsStream = false;
};

/// Why a read failed, without the file's name (for the caller's message): the
/// system's reason ("No such file or directory"), that the file is no regular
/// file ("file to open is a named pipe"), or that it holds more than the
/// bounds allow ("the file is larger than 256 MB, more than any word list").
class LEAVES_EXPORT TReadError : public Exception {
public:
    using Exception::Exception;
};

/// The content of the file at Path, which must be a regular file (or a named
/// pipe where Bounds allow one) of at most Bounds.MaxBytes. It is opened
/// without waiting, so a pipe that is refused is refused at once. Throws
/// TReadError.
LEAVES_EXPORT QByteArray ReadBoundedFile(const QString& path, const TReadBounds& bounds);

/// The content of the open Descriptor to its end, of whatever kind (standard
/// input), of at most Bounds.MaxBytes; the descriptor stays open. Throws
/// TReadError.
LEAVES_EXPORT QByteArray ReadBoundedStream(int descriptor, const TReadBounds& bounds);

}  // namespace leaves
