// SPDX-License-Identifier: MIT
#pragma once
// Where a line of text breaks on a canvas, with what was measured on the way,
// so that drawing the line needs no second walk over it.
#include <leaves/MetafileCanvas.h>

#include "text/FontFacePrivate.h"
#include <QStringView>

namespace leaves {

/// A cut as SplitToFit makes it, as indices: the line part is Text[0, LineEnd), the rest starts
/// at RestStart (Text's size when nothing is left).
struct TLineBreak {
    qsizetype LineEnd;    ///< The end of the line part.
    qsizetype RestStart;  ///< Where the rest begins.
    // The line part as measured on the way.
    int Width = 0;            ///< Its natural width.
    int Spaces = 0;           ///< Its spaces.
    qsizetype FirstTab = -1;  ///< Its first tab; -1 when none.
    int TabX = 0;             ///< The width before that tab.
    qsizetype TabCount = 0;   ///< Its tabs.
    /// How many of its first tabs the notes given to the search hold, from
    /// the first (only for an additive line part; none for any other).
    qsizetype NotedTabs = 0;
    /// Every unit of the line part below U+0590, one glyph each: the width of
    /// any part of it is the sum of its units' advances.
    bool Additive = false;
    /// The line part ends with the soft hyphen it breaks after, drawn as a
    /// hyphen: Width counts the hyphen.
    bool SoftHyphen = false;
};
/// Where Text's first line on Canvas ends within MaxWidth, with what was
/// measured on the way; an additive line part's first tabs go to Notes, as
/// many as it holds. A word too long for the line is cut between grapheme
/// clusters.
TLineBreak FindLineBreak(const TMetafileCanvas& canvas, QStringView text, int maxWidth, TTabNotes* notes = nullptr);
/// The same, except that a cut that would leave Text whole (nothing fits) takes
/// its first grapheme cluster (a letter with its marks, a surrogate pair), with
/// a blank right after it as the break: for line loops that would otherwise
/// repeat the same line without end.
TLineBreak FindProgressingLineBreak(const TMetafileCanvas& canvas, QStringView text, int maxWidth,
                                    TTabNotes* notes = nullptr);

}  // namespace leaves
