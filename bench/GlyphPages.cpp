// SPDX-License-Identifier: MIT
#include "GlyphPages.h"
#include <leaves/Leaves.h>
#include <stdexcept>

using namespace leaves;

namespace {

TGlyphPage::TRun GlyphRun(const TMetafile& page, const TTextOp& op) {
    const TRecordedFont& font = page.FontOf(op);
    const TFontFace& face = *font.Face;
    if (font.Font.Escapement != 0 || face.Aspect() != 1 || HasStyle(font.Font.Style, TFontStyle::fsUnderline) ||
        HasStyle(font.Font.Style, TFontStyle::fsStrikeOut))
        throw std::runtime_error("only level, unstretched, undecorated text becomes glyph runs");
    const TRunLayout run = face.LayOutRun(page.TextOf(op), op.JustifyExtra, op.JustifyCount);
    // Glyph positions count from the baseline, so the ascent is added to the operation's Y once
    // for the whole run.
    const double baseline = op.Y + face.Metrics().Ascent;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    for (const TRunGlyph& g : run.Glyphs) {
        if (g.Code <= 32) continue;  // blanks advance but show nothing
        // A QGlyphRun carries one raw font; an index from another font would pick the wrong glyph.
        if (g.Font != 0) throw std::runtime_error("only text in the face's own font becomes one glyph run");
        glyphs.push_back(g.Glyph);
        positions.push_back(QPointF(op.X + g.X, baseline + g.Y));
    }
    TGlyphPage::TRun result{QGlyphRun(), op.Color};
    result.Glyphs.setRawFont(face.GlyphFont());
    result.Glyphs.setGlyphIndexes(glyphs);
    result.Glyphs.setPositions(positions);
    return result;
}

}  // namespace

std::vector<TGlyphPage> GlyphPages(const TLeaves& leaves) {
    std::vector<TGlyphPage> pages;
    for (int p = 0; p < leaves.PageCount(); ++p) {
        const TMetafile& page = leaves.Page(p);
        // Added even for a page without operations, so that entry p stays page p.
        TGlyphPage& out = pages.emplace_back();
        for (const TDrawOp& op : page.Ops()) {
            if (const auto* text = std::get_if<TTextOp>(&op)) {
                if (text->Opaque) throw std::runtime_error("text with a background does not become a glyph run");
                TGlyphPage::TRun run = GlyphRun(page, *text);
                // Text made of blanks alone yields no glyphs and is dropped.
                if (!run.Glyphs.glyphIndexes().isEmpty()) out.Runs.push_back(std::move(run));
            } else if (const auto* line = std::get_if<TLineOp>(&op)) {
                if (line->Pen.Style != TPenStyle::psSolid) throw std::runtime_error("only solid lines are drawn");
                out.Lines.push_back({QLineF(line->X1, line->Y1, line->X2, line->Y2), line->Pen.Width, line->Pen.Color});
            } else {
                throw std::runtime_error("only text runs and lines become glyph pages");
            }
        }
    }
    return pages;
}
