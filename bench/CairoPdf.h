// SPDX-License-Identifier: MIT
#pragma once
// Glyph pages written through cairo's PDF surface, as a skilled cairo user
// writes precomputed text: cairo_show_glyphs per run, in the font file Qt
// resolved for the run (matched by fontconfig, checked glyph for glyph), one
// surface page per page, coordinates in device pixels scaled to points.
#include "GlyphPages.h"
#include <QSizeF>
#include <QString>
#include <cairo.h>
#include <memory>
#include <vector>

class TCairoPdf {
public:
    // Converts the runs untimed. Throws std::runtime_error when cairo's font
    // for a run maps characters to other glyphs than Qt's.
    TCairoPdf(const std::vector<TGlyphPage>& pages, QSizeF sheetPoints, int dpi);
    ~TCairoPdf();
    TCairoPdf(const TCairoPdf&) = delete;
    TCairoPdf& operator=(const TCairoPdf&) = delete;

    void Write(const QString& fileName) const;

private:
    struct TRun {
        size_t First, Count;  // into the page's glyphs
        cairo_font_face_t* Face;
        double Size;
        QRgb Color;
    };
    struct TPage {
        std::vector<cairo_glyph_t> Glyphs;
        std::vector<TRun> Runs;
        std::vector<TGlyphPage::TLine> Lines;
    };
    cairo_font_face_t* FaceFor(const QRawFont& font);

    std::vector<TPage> FPages;
    std::vector<std::pair<QString, cairo_font_face_t*>> FFaces;  // by family and style
    QSizeF FSheet;
    double FScale;
};
