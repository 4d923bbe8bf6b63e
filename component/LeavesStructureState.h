// SPDX-License-Identifier: MIT
#pragma once
// The document's structure for a tagged PDF: its elements in the order
// written and, for each page, marks naming the element (or artifact) that
// the page's operations from each mark on belong to. The marks live beside
// the page images, not in them, so pages record the same operations whether
// or not a tagged PDF is asked for.
#include "pdf/PdfStructure.h"
#include <leaves/Leaves.h>
#include <QString>
#include <vector>

namespace leaves {

/// How column cells drawn now are tagged: body cells, heading cells, or as
/// artifacts (heading rows repeated on a later page).
enum class TCellTags : unsigned char { ctCells, ctHeadings, ctArtifacts };

struct TStructureState {
    std::vector<TStructElement> Elements;
    std::vector<TStructMarks> PageMarks;  ///< by page index; a page without an entry has no marks
    /// A carried group's marks, by its operations from its first.
    TStructMarks GroupMarks;
    /// What is recorded from now on (its Op unused).
    TStructMark Current;
    int Table = -1;              ///< the open table, -1: none
    bool TableHeadings = false;  ///< the open table's heading rows are tagged already
    TCellTags Cells = TCellTags::ctCells;
    TStructureRole Role = TStructureRole::srParagraph;
    QString NextAltText;
    QString Language;
    bool Tagged = false;
};

}  // namespace leaves
