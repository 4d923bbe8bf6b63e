// SPDX-License-Identifier: MIT
#pragma once
// The unknown-word check: the caller's lists and the words held back.
#include <leaves/StringList.h>
#include <QString>
#include <QStringView>
#include <vector>

namespace leaves {

/// The start of a word that a line ends inside of (no blank at the break):
/// looked up with the rest of the word at the start of the next line, and
/// listed with the page it starts on.
struct TBrokenWord {
    QString Text;  ///< lower case, as it stands at the line's end
    int Page = 0;
};

struct TWordCheckState {
    bool Check = false;
    TStringList* Unknown = nullptr;     ///< not owned
    TStringList* Dictionary = nullptr;  ///< not owned
    /// Found inside the open group, or in a header that may yet be refused:
    /// listed with the page they land on.
    std::vector<QString> Held;
    bool Hold = false;  ///< a header is being drawn
    /// While a line of a paragraph is drawn (InLine): the word the line
    /// before ended inside of, and whether this line too ends inside a word
    /// (its last word then waits in Broken). The paragraph keeps the word
    /// between its lines, so that a header or footer drawn between two lines
    /// leaves it alone.
    TBrokenWord Broken;
    bool InLine = false;
    bool EndsInWord = false;
};

/// Whether a line of Text that ends at LineEnd, its rest beginning at
/// RestStart, parts a word: no blank between them, and a letter, mark or
/// digit on each side (a break after a hyphen parts two words).
bool BreaksInsideWord(QStringView text, qsizetype lineEnd, qsizetype restStart);

}  // namespace leaves
