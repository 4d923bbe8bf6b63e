// SPDX-License-Identifier: MIT
#pragma once
// One embedded font program of a PDF document: the glyphs shown from it over
// all its sizes, the text each stands for, and, at the end, its font file (a
// subset with TrueType or CFF outlines, or the whole font where the subsetter
// fails), Unicode map and the descriptors of the fonts (sizes) shown from it.
#include <QByteArray>
#include <QRawFont>
#include <QString>
#include <QStringView>
#include <vector>

namespace leaves {

class TPdfDocument;

class TPdfFontProgram {
public:
    TPdfFontProgram(QRawFont raw, TPdfDocument& document);

    // Notes Glyph as shown for Text, the characters it was drawn for; the
    // first text seen is the one the Unicode map gives back for the glyph.
    // Glyph 0, the missing-glyph box, always maps to U+FFFD. Answers whether
    // the map gives back Text here: where not, the page marks the real text.
    bool Use(uint16_t glyph, QStringView text);
    // True for CFF outlines: then the descendant font is CIDFontType0.
    bool IsCff() const { return FCff; }
    // "ABCDEF+Family-Style": the font's name after a tag made of the glyphs
    // used and of Variant, what tells the fonts shown from this program apart
    // (their widths), so that fonts that differ have different names.
    QByteArray BaseFont(QByteArrayView variant) const;
    int ToUnicode() const { return FToUnicode; }
    // The CMap from a string's codes (the glyph ids of the face) to the ids
    // of the subset's glyphs, and, once written, the id a used glyph has there.
    int Encoding() const { return FEncoding; }
    uint16_t SubsetId(uint16_t glyph) const { return FSubsetIds[glyph]; }

    // Writes the font file and the Unicode map; throws Exception naming the
    // font when its tables do not hold together.
    void Write(TPdfDocument& document);
    // Writes object Number as the descriptor of the font named BaseFont shown
    // from this program; after Write.
    void WriteDescriptor(TPdfDocument& document, int number, const QByteArray& baseFont) const;

private:
    std::vector<uint16_t> UsedGlyphs() const;
    // The subset file, or the whole font where it cannot be subset, noting
    // the ids of the glyphs in it; throws Exception when neither can be had.
    QByteArray FontFile(const std::vector<uint16_t>& used) const;
    QByteArray EncodingMap(const std::vector<uint16_t>& used) const;
    QByteArray DescriptorEntries(int fontFile) const;
    QByteArray UnicodeMap() const;

    QRawFont FRaw;
    bool FCff;
    QByteArray FName;  // "Family-Style"
    int FToUnicode, FEncoding;
    QByteArray FDescriptorEntries;             // a descriptor's entries after its name, known once written
    std::vector<QString> FTextOf;              // by glyph id; null until used
    mutable std::vector<uint16_t> FSubsetIds;  // by glyph id, set when written
};

}  // namespace leaves
