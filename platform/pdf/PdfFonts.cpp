// SPDX-License-Identifier: MIT
#include "pdf/PdfFonts.h"

#include "pdf/PdfDocument.h"
#include "pdf/PdfFontProgram.h"
#include "pdf/PdfSyntax.h"
#include <leaves/FontEngine.h>
#include <algorithm>
#include <cmath>

namespace leaves {

// Collects glyph widths and texts while pages are drawn, then writes them as Type0 fonts.
// TPdfFonts finds a font by face and index, or creates it with an object number reserved at once,
// so resources can refer to it before it is written. UseFirst fills the tables by glyph that the
// inline Use answers from. At the end the programs are written before the fonts, whose widths
// arrays need the subset ids.
TPdfFont::TPdfFont(const TFontFace& face, TPdfFontProgram& program, int object, QByteArray resourceName)
    : FAspect(face.Aspect()),
      FProgram(program),
      FObject(object),
      FResourceName(std::move(resourceName)),
      FSize(face.Em()) {}

// Takes what Use cannot answer from FUnitOf. An advance of 7 at size 12 and aspect 1 becomes
// 583.333.
bool TPdfFont::UseFirst(uint16_t glyph, double advance, QStringView text) {
    if (glyph >= FWidths.size()) {
        // -1 marks a glyph as unused, since 0 is a valid width.
        FWidths.resize(size_t{glyph} + 1, -1);
        FUnitOf.resize(size_t{glyph} + 1, 0);
    }
    // Rounded as written, so positions worked out from it are the reader's.
    // The text matrix stretches by the face's aspect: the width is the
    // advance before that stretch.
    if (FWidths[glyph] < 0) FWidths[glyph] = std::round(advance * 1000.0 * 1000.0 / (FSize * FAspect)) / 1000.0;
    const bool mapped = FProgram.Use(glyph, text);
    // Longer texts are not remembered, so a ligature's glyph comes through here each time.
    if (mapped && text.size() == 1) FUnitOf[glyph] = text.front().unicode();
    return mapped;
}

QByteArray TPdfFont::WidthEntries() const {
    std::vector<std::pair<uint16_t, double>> widths;
    for (size_t glyph = 0; glyph < FWidths.size(); ++glyph)
        if (FWidths[glyph] >= 0) widths.emplace_back(FProgram.SubsetId(static_cast<uint16_t>(glyph)), FWidths[glyph]);
    // Runs need ascending subset ids, and the loop above goes by the face's ids.
    std::sort(widths.begin(), widths.end());
    QByteArray entries;
    for (size_t i = 0; i < widths.size();) {
        const size_t start = i;
        AppendInt(entries, widths[start].first);
        entries.append(" [");
        // Ids 3, 4, 5, 9 give a run of three widths from 3, then one from 9. The first test always
        // holds, so the outer loop advances.
        for (; i < widths.size() && widths[i].first == widths[start].first + (i - start); ++i)
            AppendNumberSp(entries, widths[i].second);
        entries.append("] ");
    }
    return entries;
}

void TPdfFont::Write(TPdfDocument& document) const {
    const QByteArray widths = WidthEntries();
    // Sizes of one font differ in their widths, and so in their names.
    const QByteArray baseFont = FProgram.BaseFont(widths);
    // Reserved ahead because each object names the next before that one is begun.
    const int descendant = document.ReserveObject(), descriptor = document.ReserveObject();
    QByteArray& type0 = document.BeginObject(FObject);
    type0.append("<</Type /Font /Subtype /Type0 /BaseFont /");
    type0.append(baseFont);
    type0.append(" /Encoding ");
    AppendRef(type0, FProgram.Encoding());
    type0.append(" /DescendantFonts [");
    AppendRef(type0, descendant);
    type0.append("] /ToUnicode ");
    AppendRef(type0, FProgram.ToUnicode());
    type0.append(">>");
    document.EndObject();

    QByteArray& cid = document.BeginObject(descendant);
    cid.append(FProgram.IsCff() ? "<</Type /Font /Subtype /CIDFontType0 /BaseFont /"
                                : "<</Type /Font /Subtype /CIDFontType2 /BaseFont /");
    cid.append(baseFont);
    cid.append(" /CIDSystemInfo <</Registry (Adobe) /Ordering (Identity) /Supplement 0>> /FontDescriptor ");
    AppendRef(cid, descriptor);
    if (!FProgram.IsCff()) cid.append(" /CIDToGIDMap /Identity");
    // With a default of 0, a glyph missing from the array has no width.
    cid.append(" /DW 0 /W [");
    cid.append(widths);
    cid.append("]>>");
    document.EndObject();
    FProgram.WriteDescriptor(document, descriptor, baseFont);
}

TPdfFonts::TPdfFonts() = default;
TPdfFonts::~TPdfFonts() = default;

TPdfFont& TPdfFonts::For(const TFontFace& face, int font, TPdfDocument& document) {
    return FontOn(face, font, font, document);
}

TPdfFont& TPdfFonts::InvisibleFor(const TFontFace& face, int font, TPdfDocument& document) {
    return FontOn(face, font, 0, document);
}

TPdfFont& TPdfFonts::FontOn(const TFontFace& face, int font, int programFont, TPdfDocument& document) {
    // The key leaves out ProgramFont, so the first call for a face and font settles its program.
    // If creation throws, the entry stays null and the next call tries again.
    TPdfFont*& known = FFontOf[{&face, font}];
    if (known) return *known;
    const QRawFont raw = face.GlyphFont(programFont);
    // Sizes of one font share its program: the same family, style and head table.
    const QByteArray key = raw.familyName().toUtf8() + '\n' + raw.styleName().toUtf8() + '\n' + raw.fontTable("head");
    TPdfFontProgram*& program = FProgramOfKey[key];
    if (!program) program = FPrograms.emplace_back(std::make_unique<TPdfFontProgram>(raw, document)).get();
    QByteArray name = "F";
    AppendInt(name, static_cast<int64_t>(FFonts.size()) + 1);
    // Held by pointer, so references handed out survive the vector's growth.
    known = FFonts.emplace_back(std::make_unique<TPdfFont>(face, *program, document.ReserveObject(), std::move(name)))
                .get();
    return *known;
}

void TPdfFonts::Write(TPdfDocument& document) {
    for (const auto& program : FPrograms) program->Write(document);
    for (const auto& font : FFonts) font->Write(document);
}

void TPdfFonts::AppendResources(QByteArray& out) const {
    for (const auto& font : FFonts) {
        out.append('/');
        out.append(font->ResourceName());
        out.append(' ');
        AppendRef(out, font->Object());
        out.append(' ');
    }
}

}  // namespace leaves
