#pragma once
// One embedded font program of a PDF document: the glyphs shown from it over
// all its sizes, their characters, and, at the end, its font file (a
// TrueType subset, or a CFF-based font whole), Unicode map and the
// descriptors of the fonts (sizes) shown from it.
#include <QByteArray>
#include <QRawFont>
#include <vector>

namespace leaves {

class TPdfDocument;

class TPdfFontProgram {
public:
    TPdfFontProgram(QRawFont raw, TPdfDocument& document);

    // Notes Glyph as shown for the character Ch (the first one seen keeps it).
    void Use(uint16_t glyph, char32_t ch) {
        if (glyph >= FCharOf.size()) FCharOf.resize(size_t{glyph} + 1, kUnused);
        if (FCharOf[glyph] == kUnused) FCharOf[glyph] = ch;
    }
    // True for CFF outlines: then the descendant font is CIDFontType0.
    bool IsCff() const { return FCff; }
    // "ABCDEF+Family-Style": the font's name after a tag made of the glyphs
    // used and of Variant, what tells the fonts shown from this program apart
    // (their widths), so that fonts that differ have different names.
    QByteArray BaseFont(QByteArrayView variant) const;
    int ToUnicode() const { return FToUnicode; }

    // Writes the font file and the Unicode map; throws Exception naming the
    // font when its tables do not hold together.
    void Write(TPdfDocument& document);
    // Writes object Number as the descriptor of the font named BaseFont shown
    // from this program; after Write.
    void WriteDescriptor(TPdfDocument& document, int number, const QByteArray& baseFont) const;

private:
    static constexpr char32_t kUnused = 0xffffffffu;

    std::vector<uint16_t> UsedGlyphs() const;
    QByteArray DescriptorEntries(int fontFile) const;
    QByteArray UnicodeMap() const;

    QRawFont FRaw;
    bool FCff;
    QByteArray FName;  // "Family-Style"
    int FToUnicode;
    QByteArray FDescriptorEntries;  // a descriptor's entries after its name, known once written
    std::vector<char32_t> FCharOf;  // by glyph id
};

}  // namespace leaves
