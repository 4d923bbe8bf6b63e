// SPDX-License-Identifier: MIT
#pragma once
// A laid-out document's pages as the fastest peers draw them: each text run
// as a QGlyphRun (glyph indexes of the face's font file at the positions the
// component places them, justification applied, baselines in device pixels)
// and each line as a line. Computed once, untimed, so that a peer's timed
// run only draws.
#include <QGlyphRun>
#include <QLineF>
#include <QRgb>
#include <vector>

namespace leaves {
class TLeaves;
}

struct TGlyphPage {
    struct TRun {
        QGlyphRun Glyphs;
        QRgb Color;
    };
    struct TLine {
        QLineF Line;
        int Width;
        QRgb Color;
    };
    std::vector<TRun> Runs;
    std::vector<TLine> Lines;
};

// Throws std::runtime_error on anything beyond level, unstretched,
// undecorated text runs and solid lines: the benchmark pages hold no more.
std::vector<TGlyphPage> GlyphPages(const leaves::TLeaves& leaves);
