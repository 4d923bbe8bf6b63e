// SPDX-License-Identifier: MIT
#pragma once
// The dictionary file "words.txt": one word per line.
#include <QString>

namespace leaves {
class TStringList;
}

// The file the program reads: "words.txt" in the current folder; when that
// does not exist, the first installed word list that does (InstalledWordLists:
// the copy beside the program, ../share/leaves/ from the program's folder, the
// system's list the build names). Returns the current
// folder's name when neither exists, so that the error names what was looked for.
QString DictionaryPath();

// Loads the dictionary into List, sorted (case-insensitive). Throws Exception
// naming the file and the reason when it cannot be read: the system's, or
// that it is no regular file (a named pipe, a device) or larger than any
// word list; or that it is no UTF-8 text (NUL bytes, or the first line that
// is not UTF-8).
void LoadDictionary(leaves::TStringList& list);
