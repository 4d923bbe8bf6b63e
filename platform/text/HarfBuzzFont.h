// SPDX-License-Identifier: MIT
#pragma once
// A font as HarfBuzz shapes with it, read from a QRawFont's tables.
#include <leaves/FontEngine.h>
#include <QRawFont>
#include <QStringView>
#include <memory>
#include <vector>

struct hb_face_t;
struct hb_font_t;

namespace leaves {

// A HarfBuzz face on Raw's tables, read as HarfBuzz asks for them; the
// caller destroys it (hb_face_destroy).
hb_face_t* HarfBuzzFace(const QRawFont& raw);

class THarfBuzzFont {
public:
    // Positions come out for the font at Em pixels, whatever size Raw was loaded at.
    THarfBuzzFont(const QRawFont& raw, int em);
    ~THarfBuzzFont();
    THarfBuzzFont(const THarfBuzzFont&) = delete;
    THarfBuzzFont& operator=(const THarfBuzzFont&) = delete;

    // Shapes Count units of Text from First, of one script, right to left
    // when Rtl, the rest of Text their context (letters join across it), and
    // appends their glyphs left to right as font Font: X and Advance in
    // em-height pixels times Aspect, Y downwards, clusters counted from
    // Text's start. Returns the width, in the same pixels.
    double Shape(QStringView text, qsizetype first, qsizetype count, bool rtl, int font, double aspect,
                 std::vector<TRunGlyph>& glyphs) const;

private:
    hb_font_t* FFont;
    double FPixelsPerUnit;
};

}  // namespace leaves
