// SPDX-License-Identifier: MIT
#pragma once
// The columns and the heading rows drawn above them.
#include <leaves/Leaves.h>
#include <QColor>
#include <cstdint>
#include <vector>

namespace leaves {

/// A column: edges in device pixels from the page's left edge.
struct TColumnRec {
    int Left = 0;                            ///< The left edge.
    int Right = 0;                           ///< The right edge.
    TColumnKind Kind = TColumnKind::ckLeft;  ///< How the text is placed.
};

/// A row of column headings: the texts, each followed by a NUL, and the style
/// word in force when the row was added.
struct TColumnHeaderRow {
    QString Texts;  ///< The headings, each followed by a NUL.
    int Style = 0;  ///< The style word.
    TBiDiMode BiDiMode = TBiDiMode::bdLeftToRight;  ///< The direction of its texts.
};

struct TColumnsState {
    std::vector<TColumnRec> List;
    std::vector<TColumnHeaderRow> HeaderRows;
    bool HeaderDone = false;
    bool HeadersUnfit = false;  ///< the heading rows do not fit on a fresh page
    bool NegsToParentheses = false;
    // How the rows look as a table; all off unless set.
    bool Grid = false;                 ///< lines around every cell
    bool HeadingRule = false;          ///< a rule under the heading rows
    QColor Shading = Qt::transparent;  ///< the fill of every second row
    int PaddingMm = 0;                 ///< between a cell's edges and its text
    /// The rows written since the columns were cleared: the shading's parity
    /// follows the caller's rows, not the pages they land on.
    int64_t RowsWritten = 0;
};

/// The room between a cell's edges and its text, in device pixels.
struct TCellPadding {
    int X = 0, Y = 0;
};

}  // namespace leaves
