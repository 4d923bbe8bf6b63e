// SPDX-License-Identifier: MIT
#pragma once
// The lines that report the words a document held that the dictionary does
// not: an empty line, a title naming the dictionary's file, an empty line, then one line per occurrence
// with the number of its page. No lines when every word was found.
#include <QStringList>

namespace leaves {
class TStringList;
}

QStringList UnknownWordLines(const leaves::TStringList& unknownWords);
