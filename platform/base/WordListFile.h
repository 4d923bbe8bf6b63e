// SPDX-License-Identifier: MIT
#pragma once
// A word list read from a file the way a dictionary must be: the file is
// checked before it is trusted, so that a named pipe, a device or a file that
// is no text is refused with its reason instead of hanging or filling memory.
#include <leaves/Export.h>
#include <QString>

namespace leaves {

class TStringList;

/// Loads the word list at Path into List, one word a line, sorted. Throws
/// Exception naming the file and the reason when it cannot be used: the
/// system's, or that it is no regular file (a named pipe would wait for a
/// writer for ever, a device such as /dev/zero never ends), larger than any
/// word list (256 MB), or no UTF-8 text (NUL bytes, or the first line that is
/// not UTF-8).
LEAVES_EXPORT void LoadWordList(TStringList& list, const QString& path);

}  // namespace leaves
