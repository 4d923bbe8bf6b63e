// SPDX-License-Identifier: MIT
#include "text/ColourGlyphs.h"

#include "text/HarfBuzzFont.h"
#include <QString>
#include <algorithm>
#include <hb-ot.h>
#include <memory>
#include <tuple>

namespace leaves {

const TColourGlyphs* TColourGlyphs::Of(const QRawFont& raw) {
    // Kept to the end: faces and pages refer to them. Looked up by the font's
    // names, which tell its programs apart; only a font with a colour bitmap
    // table is read whole.
    static std::mutex mutex;
    static std::map<std::tuple<QString, QString, int>, std::unique_ptr<TColourGlyphs>> known;
    if (!raw.isValid()) return nullptr;
    const std::lock_guard lock(mutex);
    auto [it, added] = known.try_emplace({raw.familyName(), raw.styleName(), raw.weight()});
    if (added && (!raw.fontTable("CBLC").isEmpty() || !raw.fontTable("sbix").isEmpty())) {
        auto colour = std::make_unique<TColourGlyphs>(raw);
        if (hb_ot_color_has_png(hb_font_get_face(colour->FFont))) it->second = std::move(colour);
    }
    return it->second.get();
}

TColourGlyphs::TColourGlyphs(const QRawFont& raw) {
    hb_face_t* face = HarfBuzzFace(raw);
    FFont = hb_font_create(face);
    const unsigned upem = std::max(1u, hb_face_get_upem(face));
    hb_face_destroy(face);
    // Font units, and no pixel size: the bitmaps come from the largest strike.
    hb_font_set_scale(FFont, static_cast<int>(upem), static_cast<int>(upem));
    hb_font_extents_t extents{};
    hb_font_get_h_extents(FFont, &extents);
    FAscent = double(extents.ascender) / upem;
    FDescent = -double(extents.descender) / upem;
}

TColourGlyphs::~TColourGlyphs() { hb_font_destroy(FFont); }

QImage TColourGlyphs::Image(quint32 glyph) const {
    const std::lock_guard lock(FMutex);
    auto [it, added] = FImages.try_emplace(glyph);
    if (added) {
        hb_blob_t* png = hb_ot_color_glyph_reference_png(FFont, glyph);
        unsigned length = 0;
        const char* data = hb_blob_get_data(png, &length);
        if (length > 0)
            it->second = QImage::fromData(reinterpret_cast<const uchar*>(data), static_cast<int>(length), "PNG")
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        hb_blob_destroy(png);
    }
    return it->second;
}

QRectF TColourGlyphs::Box(double x, double advance, int em, double aspect) const {
    return QRectF(x / aspect, -FAscent * em, advance / aspect, (FAscent + FDescent) * em);
}

}  // namespace leaves
