// SPDX-License-Identifier: MIT
#include "text/HarfBuzzFont.h"

#include "text/Invisible.h"
#include <QByteArray>
#include <algorithm>
#include <hb.h>

namespace leaves {

namespace {

// Tables are read from the raw font when HarfBuzz first asks for them.
hb_blob_t* ReferenceTable(hb_face_t*, hb_tag_t tag, void* userData) {
    const char name[5] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag), 0};
    // The blob only borrows these bytes, so the array lives on the heap until the blob's destroy
    // callback deletes it.
    auto* data = new QByteArray(static_cast<const QRawFont*>(userData)->fontTable(name));
    return hb_blob_create(data->constData(), static_cast<unsigned>(data->size()), HB_MEMORY_MODE_READONLY, data,
                          [](void* p) { delete static_cast<QByteArray*>(p); });
}

struct TBufferDeleter {
    void operator()(hb_buffer_t* b) const { hb_buffer_destroy(b); }
};

}  // namespace

hb_face_t* HarfBuzzFace(const QRawFont& raw) {
    return hb_face_create_for_tables(ReferenceTable, new QRawFont(raw),
                                     [](void* p) { delete static_cast<QRawFont*>(p); });
}

THarfBuzzFont::THarfBuzzFont(const QRawFont& raw, int em) {
    hb_face_t* face = HarfBuzzFace(raw);
    FFont = hb_font_create(face);
    const unsigned upem = std::max(1u, hb_face_get_upem(face));
    hb_face_destroy(face);
    // Positions in font units, turned into pixels here: the design metrics, free of hinting.
    hb_font_set_scale(FFont, static_cast<int>(upem), static_cast<int>(upem));
    FPixelsPerUnit = double(em) / upem;
}

THarfBuzzFont::~THarfBuzzFont() { hb_font_destroy(FFont); }

double THarfBuzzFont::Shape(QStringView text, qsizetype first, qsizetype count, bool rtl, int font, double aspect,
                            std::vector<TRunGlyph>& glyphs) const {
    const std::unique_ptr<hb_buffer_t, TBufferDeleter> buffer(hb_buffer_create());
    hb_buffer_add_utf16(buffer.get(), reinterpret_cast<const uint16_t*>(text.utf16()), static_cast<int>(text.size()),
                        static_cast<unsigned>(first), static_cast<int>(count));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_buffer_set_direction(buffer.get(), rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Marks keep clusters of their own: each glyph maps back to its own characters.
    hb_buffer_set_cluster_level(buffer.get(), HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_shape(FFont, buffer.get(), nullptr, 0);
    unsigned glyphCount = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer.get(), &glyphCount);
    const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer.get(), &glyphCount);
    // A cluster runs from its first unit to the next cluster's first unit in the text.
    std::vector<unsigned> starts;
    for (unsigned g = 0; g < glyphCount; ++g) starts.push_back(info[g].cluster);
    std::sort(starts.begin(), starts.end());
    const double scale = FPixelsPerUnit * aspect;
    double pen = 0;
    for (unsigned g = 0; g < glyphCount; ++g) {
        const unsigned at = info[g].cluster;
        const auto next = std::upper_bound(starts.begin(), starts.end(), at);
        const unsigned end = next == starts.end() ? static_cast<unsigned>(first + count) : *next;
        const QChar unit = text[at];
        const char32_t code =
            unit.isHighSurrogate() && at + 1 < end ? QChar::surrogateToUcs4(unit, text[at + 1]) : unit.unicode();
        const double advance = position[g].x_advance * scale;
        // A character that shows nothing gets no glyph; the joiners keep
        // theirs (blank, without advance), so that text taken from the page
        // keeps them between the letters they keep apart or together.
        if (IsDefaultIgnorable(code) && code != 0x200c && code != 0x200d) {
            pen += advance;
            continue;
        }
        glyphs.push_back({info[g].codepoint, font, pen + position[g].x_offset * scale,
                          -position[g].y_offset * FPixelsPerUnit, advance, code, qsizetype{at}, qsizetype{end} - at,
                          rtl});
        pen += advance;
    }
    return pen;
}

}  // namespace leaves
