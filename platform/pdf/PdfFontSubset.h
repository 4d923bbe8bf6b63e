#pragma once
// A TrueType font program cut down to the glyphs a document shows. Glyph ids
// stay as they are (a PDF names glyphs by id): the glyphs used and the
// components of composite ones keep their outlines, the others become empty,
// and the tables end after the highest id kept. head, hhea, maxp and hmtx are
// copied with the counts adjusted; cvt, fpgm and prep are copied when present.
#include "pdf/FontTables.h"
#include <QByteArray>
#include <cstdint>
#include <vector>

namespace leaves {

// Whether the font program has TrueType outlines (glyf and loca tables).
bool HasTrueTypeOutlines(const TFontTableSource& tables);

// The subset font file keeping Used (glyph 0, the missing-glyph shape, is
// always kept). Throws Exception ("its glyf table is cut short or
// malformed") when a table the subset reads does not hold together.
QByteArray SubsetTrueType(const TFontTableSource& tables, const std::vector<uint16_t>& used);

}  // namespace leaves
