// SPDX-License-Identifier: MIT
#pragma once
// The colour bitmaps of a font (PNG strikes: CBDT or sbix). Qt cannot draw
// such glyphs as glyph runs, and a PDF cannot embed a font without outlines:
// screen, printer and PDF draw each as an image instead, scaled to the
// glyph's advance and to the font's ascent and descent.
#include <QImage>
#include <QRawFont>
#include <QRectF>
#include <map>
#include <mutex>

struct hb_font_t;

namespace leaves {

class TColourGlyphs {
public:
    // The bitmaps of Raw's font program, shared by all its sizes; null when
    // it carries none.
    static const TColourGlyphs* Of(const QRawFont& raw);

    explicit TColourGlyphs(const QRawFont& raw);
    ~TColourGlyphs();
    TColourGlyphs(const TColourGlyphs&) = delete;
    TColourGlyphs& operator=(const TColourGlyphs&) = delete;

    // The largest bitmap the font has for Glyph; a null image for one without
    // (a blank, a joiner). The same image each time it is asked for, so that
    // a PDF holds one object for it however often it is drawn.
    QImage Image(quint32 glyph) const;
    // Where the bitmap of a glyph at X with Advance (horizontal pixels) goes
    // for a face of Em vertical pixels and Aspect: in the run's frame before
    // its stretch, y downwards from the baseline.
    QRectF Box(double x, double advance, int em, double aspect) const;

private:
    hb_font_t* FFont;
    double FAscent, FDescent;  // per em
    mutable std::mutex FMutex;
    mutable std::map<quint32, QImage> FImages;
};

}  // namespace leaves
