// SPDX-License-Identifier: MIT
#include "CairoPdf.h"
#include <QRawFont>
#include <cairo-pdf.h>
#include <stdexcept>

using namespace leaves;

namespace {
// Glyph runs laid out by Qt are turned into cairo's own arrays in the constructor, so that Write
// makes little more than drawing calls and can be repeated on the same object. FaceFor supplies
// one cairo face for each family, bold and italic combination and compares its glyphs with Qt's
// when the face is first made. Coordinates stay in device pixels throughout, and one scale set in
// Write maps them to points. A glyph mismatch or a failed surface ends in std::runtime_error.
double Channel(int c) { return c / 255.0; }
}  // namespace

TCairoPdf::TCairoPdf(const std::vector<TGlyphPage>& pages, QSizeF sheetPoints, int dpi)
    : FSheet(sheetPoints), FScale(72.0 / dpi) {
    for (const TGlyphPage& page : pages) {
        TPage& out = FPages.emplace_back();
        for (const TGlyphPage::TRun& run : page.Runs) {
            const QList<quint32> glyphs = run.Glyphs.glyphIndexes();
            const QList<QPointF> positions = run.Glyphs.positions();
            const QRawFont font = run.Glyphs.rawFont();
            // The run's start is the glyph count so far, so this must come before its glyphs are
            // appended. An index stays valid when the vector reallocates, which a pointer would
            // not.
            out.Runs.push_back(
                {out.Glyphs.size(), static_cast<size_t>(glyphs.size()), FaceFor(font), font.pixelSize(), run.Color});
            for (qsizetype i = 0; i < glyphs.size(); ++i)
                out.Glyphs.push_back({glyphs[i], positions[i].x(), positions[i].y()});
        }
        out.Lines = page.Lines;
    }
}

TCairoPdf::~TCairoPdf() {
    // Runs only borrow these faces, so each is released once, here.
    for (auto& [key, face] : FFaces) cairo_font_face_destroy(face);
}

cairo_font_face_t* TCairoPdf::FaceFor(const QRawFont& font) {
    const bool italic = font.style() != QFont::StyleNormal;
    // Cairo's toy faces know two weights and this code uses two slants, so DemiBold and heavier
    // count as bold and oblique counts as italic. The key for bold upright Arial is "Arialb-".
    const bool bold = font.weight() >= QFont::DemiBold;
    const QString key = font.familyName() + (bold ? u'b' : u'-') + (italic ? u'i' : u'-');
    for (const auto& [k, face] : FFaces)
        if (k == key) return face;
    cairo_font_face_t* face = cairo_toy_font_face_create(font.familyName().toUtf8().constData(),
                                                         italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    FFaces.emplace_back(key, face);
    // The same characters must give the same glyphs, or cairo draws another file.
    const QString sample = QStringLiteral("The quick brown fox jumps over the lazy dog 0123456789.,;()%-");
    cairo_matrix_t size, identity;
    cairo_matrix_init_scale(&size, 100, 100);
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_scaled_font_t* scaled = cairo_scaled_font_create(face, &size, &identity, options);
    cairo_font_options_destroy(options);
    const QByteArray utf8 = sample.toUtf8();
    // Given a null array, cairo allocates one itself, which cairo_glyph_free must release.
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    const cairo_status_t status = cairo_scaled_font_text_to_glyphs(
        scaled, 0, 0, utf8.constData(), static_cast<int>(utf8.size()), &glyphs, &count, nullptr, nullptr, nullptr);
    const QList<quint32> expected = font.glyphIndexesForString(sample);
    // The counts must agree before the loop indexes both lists.
    bool same = status == CAIRO_STATUS_SUCCESS && count == expected.size();
    for (int i = 0; same && i < count; ++i) same = glyphs[i].index == expected[i];
    // Released before the throw below, so a mismatch doesn't leak them.
    cairo_glyph_free(glyphs);
    cairo_scaled_font_destroy(scaled);
    if (!same) throw std::runtime_error("cairo resolves another font file for " + key.toStdString());
    return face;
}

void TCairoPdf::Write(const QString& fileName) const {
    cairo_surface_t* surface =
        cairo_pdf_surface_create(fileName.toLocal8Bit().constData(), FSheet.width(), FSheet.height());
    cairo_t* cr = cairo_create(surface);
    // At 600 dpi the scale is 0.12, so x = 1000 lands at 120 points. Font sizes and line widths go
    // through it too.
    cairo_scale(cr, FScale, FScale);
    for (const TPage& page : FPages) {
        // Starts as null on each page because drawing lines changes the source colour. Carried
        // over from the page before, it could leave the first run in a line's colour.
        const TRun* previous = nullptr;
        for (const TRun& run : page.Runs) {
            // Comparing pointers is enough, since FaceFor returns the same face for the same key.
            if (!previous || previous->Face != run.Face || previous->Size != run.Size) {
                cairo_set_font_face(cr, run.Face);
                cairo_set_font_size(cr, run.Size);
            }
            if (!previous || previous->Color != run.Color)
                cairo_set_source_rgb(cr, Channel(qRed(run.Color)), Channel(qGreen(run.Color)),
                                     Channel(qBlue(run.Color)));
            cairo_show_glyphs(cr, page.Glyphs.data() + run.First, static_cast<int>(run.Count));
            previous = &run;
        }
        // Drawn after the text, so lines lie over glyphs where they meet.
        for (const TGlyphPage::TLine& line : page.Lines) {
            cairo_set_source_rgb(cr, Channel(qRed(line.Color)), Channel(qGreen(line.Color)),
                                 Channel(qBlue(line.Color)));
            cairo_set_line_width(cr, line.Width);
            cairo_move_to(cr, line.Line.x1(), line.Line.y1());
            cairo_line_to(cr, line.Line.x2(), line.Line.y2());
            cairo_stroke(cr);
        }
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    // Finishing writes out the rest of the file, so the status is read only after it, and before
    // the surface is destroyed. A surface keeps its first error, which lets one check at the end
    // cover the earlier writes.
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
}
