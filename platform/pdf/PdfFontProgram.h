#pragma once
// One embedded font program of a PDF document: the glyphs shown from it over
// all its sizes, their characters, and, at the end, its font file (a
// TrueType subset, or a CFF-based font whole), descriptor and Unicode map.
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
    // "ABCDEF+Family-Style": a tag made of the glyphs used, then the font's name.
    QByteArray BaseFont() const;
    int Descriptor() const { return FDescriptor; }
    int ToUnicode() const { return FToUnicode; }

    // Writes the font file, the descriptor and the Unicode map; throws
    // Exception naming the font when its tables do not hold together.
    void Write(TPdfDocument& document) const;

private:
    static constexpr char32_t kUnused = 0xffffffffu;

    std::vector<uint16_t> UsedGlyphs() const;
    QByteArray DescriptorBody(int fontFile) const;
    QByteArray UnicodeMap() const;

    QRawFont FRaw;
    bool FCff;
    QByteArray FName;  // "Family-Style"
    int FDescriptor, FToUnicode;
    std::vector<char32_t> FCharOf;  // by glyph id
};

}  // namespace leaves
