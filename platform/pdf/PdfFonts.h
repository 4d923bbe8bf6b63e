#pragma once
// The fonts of a PDF document. Each face that shows text becomes a Type0 font
// (Identity-H: a string's two-byte codes are glyph ids) whose widths are the
// face's own integer advances at its size, so glyphs fall where the page
// image measured them. Faces of one font program (sizes of one font) share
// its embedded subset and its Unicode map; each has its own name and
// descriptor, as its widths are its own. All is written when the document
// ends, once the glyphs used are known, in the order the faces were first
// shown, so the same document gives the same file.
#include <QByteArray>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace leaves {

class TFontFace;
class TPdfDocument;
class TPdfFontProgram;

class TPdfFont {
public:
    TPdfFont(const TFontFace& face, TPdfFontProgram& program, int object, QByteArray resourceName);

    // The name in the resource dictionary ("F1") and the size for Tf, pixels.
    const QByteArray& ResourceName() const { return FResourceName; }
    int Size() const { return FSize; }
    // The glyph a code point is drawn with, noted as used.
    uint16_t Glyph(char32_t ch);
    // The advance of a glyph noted by Glyph, in thousandths of the size, as
    // the widths array gives it: the face's advance divided by its aspect,
    // which the text matrix multiplies back.
    double Width(uint16_t glyph) const { return FWidths[glyph]; }

    void Write(TPdfDocument& document) const;
    int Object() const { return FObject; }

private:
    // The widths array's entries ("first [w w ...] ..."), runs of consecutive glyph ids sharing one.
    QByteArray WidthEntries() const;

    const TFontFace& FFace;
    TPdfFontProgram& FProgram;
    int FObject;
    QByteArray FResourceName;
    int FSize;
    std::vector<double> FWidths;  // by glyph id; negative until the glyph is used
};

class TPdfFonts {
public:
    // The PDF font of a face that has a font program (HasGlyphs(GlyphFont()));
    // throws Exception when the font program cannot be read.
    TPdfFont& For(const TFontFace& face, TPdfDocument& document);
    // Writes every font, subset and map; throws Exception naming a font whose
    // tables are malformed.
    void Write(TPdfDocument& document);
    // The entries of the resources' font dictionary ("/F1 7 0 R ...").
    void AppendResources(QByteArray& out) const;

    TPdfFonts();
    ~TPdfFonts();

private:
    // Both in the order first shown; the maps only find them.
    std::vector<std::unique_ptr<TPdfFont>> FFonts;
    std::vector<std::unique_ptr<TPdfFontProgram>> FPrograms;
    std::unordered_map<const TFontFace*, TPdfFont*> FFontOfFace;
    std::map<QByteArray, TPdfFontProgram*> FProgramOfKey;  // by family, style and head table
};

}  // namespace leaves
