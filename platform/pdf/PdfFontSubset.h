// SPDX-License-Identifier: MIT
#pragma once
// A font program cut down to the glyphs a document shows, by HarfBuzz's
// subsetter: the glyphs used keep their outlines (TrueType or CFF, with the
// components of composite glyphs), renumbered from 0 up, and nothing else
// stays. Layout tables go: the page holds glyphs already shaped. A variable
// font is instanced at the named instance whose style the font was loaded
// in, or at its default. A font the subsetter cannot cut down is embedded
// whole.
#include "pdf/FontTables.h"
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace leaves {

// The kind of outlines a font program has, by its tables.
enum class TOutlineKind { okNone, okTrueType, okCff };
TOutlineKind OutlinesOf(const TFontTableSource& tables);

struct TFontSubset {
    QByteArray File;
    std::vector<uint16_t> NewIds;  // the id in File of each glyph used, in the order given
};

// The subset font file keeping Used (glyph 0, the missing-glyph shape, is
// always kept, outline and all); StyleName picks the named instance of a
// variable font. Throws Exception ("its outlines cannot be subset") when the
// subsetter gives nothing, as for tables that do not hold together.
TFontSubset SubsetFont(const TFontTableSource& tables, const std::vector<uint16_t>& used,
                       const QString& styleName = QString());

// The font file of all the glyphs, the tables a PDF can use as they are, for
// a font the subsetter cannot cut down: the ids stay as they are. Throws
// Exception for a font without outlines, and for a variable font shown at
// another style than its default, which the file would draw at the default.
TFontSubset WholeFont(const TFontTableSource& tables, const std::vector<uint16_t>& used,
                      const QString& styleName = QString());

}  // namespace leaves
