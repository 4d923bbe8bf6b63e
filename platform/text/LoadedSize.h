// SPDX-License-Identifier: MIT
#pragma once
// The sizes Qt's font engines serve faithfully. Past about 16,000 pixels to
// the em the ascent they report wraps round to -16,384; past 65,535 a font
// comes back "valid" with neither glyphs nor tables, and reading its name
// crashes. Faces load their glyphs at most kLargestLoadedEm pixels high and
// scale what they read, and draw, up to their em.
#include <QRawFont>
#include <cstdint>

namespace leaves {

constexpr int kLargestLoadedEm = 4096;
// The largest em a face takes: far beyond any sheet, and small enough that
// metrics of a few ems add up within int.
constexpr int kLargestEm = 1 << 24;

// An em of Pixels kept within 1 .. kLargestEm.
inline int ClampEm(int64_t pixels) {
    return pixels < 1 ? 1 : pixels > kLargestEm ? kLargestEm : static_cast<int>(pixels);
}
// The size the glyphs of an em are loaded at.
inline int LoadedEm(int em) { return em < kLargestLoadedEm ? em : kLargestLoadedEm; }
// Whether Raw has glyphs to draw and tables to embed: Qt's stand-in for a
// font it could not load is valid but has no size.
inline bool HasGlyphs(const QRawFont& raw) { return raw.isValid() && raw.pixelSize() > 0; }

}  // namespace leaves
