// SPDX-License-Identifier: MIT
#pragma once
// The fonts of a PDF document. Each font of a face that shows text (its own,
// and those standing in for characters it lacks) becomes a Type0 font whose
// two-byte codes are the font's glyph ids, mapped to the ids of its subset
// by an embedded CMap, and whose widths are the advances the face laid the
// glyphs out with, so glyphs fall where the page image measured them. Faces
// of one font program (sizes of one font) share its embedded subset and its
// maps; each has its own name and descriptor, as its widths are its own. All
// is written when the document ends, once the glyphs used are known, in the
// order the fonts were first used, so the same document gives the same file.
#include <QByteArray>
#include <QStringView>
#include <map>
#include <memory>
#include <utility>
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
    // Notes a glyph as drawn with Advance (horizontal device pixels) for
    // Text; the first advance seen is its width. Answers whether the
    // Unicode map gives back Text for it.
    bool Use(uint16_t glyph, double advance, QStringView text) {
        // Most glyphs stand for one UTF-16 unit, seen before: answered here.
        if (text.size() == 1 && glyph < FUnitOf.size() && FUnitOf[glyph] == text.front().unicode() && glyph != 0)
            return true;
        return UseFirst(glyph, advance, text);
    }
    // The advance of a glyph noted by Use, in thousandths of the size, as
    // the widths array gives it: the face's advance divided by its aspect,
    // which the text matrix multiplies back.
    double Width(uint16_t glyph) const { return FWidths[glyph]; }

    void Write(TPdfDocument& document) const;
    int Object() const { return FObject; }

private:
    bool UseFirst(uint16_t glyph, double advance, QStringView text);
    // The widths array's entries ("first [w w ...] ..."), by the glyphs' ids
    // in the subset, runs of consecutive ids sharing one; after the program
    // is written.
    QByteArray WidthEntries() const;

    double FAspect;
    TPdfFontProgram& FProgram;
    int FObject;
    QByteArray FResourceName;
    int FSize;
    std::vector<double> FWidths;    // by glyph id; negative until the glyph is used
    std::vector<char16_t> FUnitOf;  // by glyph id: the one unit the Unicode map gives back for it, or 0
};

class TPdfFonts {
public:
    // The PDF font of font Font of a face (HasGlyphs(GlyphFont(Font)));
    // throws Exception when the font program cannot be read.
    TPdfFont& For(const TFontFace& face, int font, TPdfDocument& document);
    // A PDF font on the program of the face's own font, with widths of its
    // own, for the invisible glyphs that carry the text of font Font, one
    // without outlines (colour bitmaps): their widths are that font's and
    // clash with none of the glyphs shown.
    TPdfFont& InvisibleFor(const TFontFace& face, int font, TPdfDocument& document);
    // Writes every font, subset and map; throws Exception naming a font whose
    // tables are malformed.
    void Write(TPdfDocument& document);
    // The entries of the resources' font dictionary ("/F1 7 0 R ...").
    void AppendResources(QByteArray& out) const;

    TPdfFonts();
    ~TPdfFonts();

private:
    // The PDF font known as font Font of the face, on the program of its font ProgramFont.
    TPdfFont& FontOn(const TFontFace& face, int font, int programFont, TPdfDocument& document);

    // Both in the order first used; the maps only find them.
    std::vector<std::unique_ptr<TPdfFont>> FFonts;
    std::vector<std::unique_ptr<TPdfFontProgram>> FPrograms;
    std::map<std::pair<const TFontFace*, int>, TPdfFont*> FFontOf;
    std::map<QByteArray, TPdfFontProgram*> FProgramOfKey;  // by family, style and head table
};

}  // namespace leaves
