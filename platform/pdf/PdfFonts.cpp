#include "pdf/PdfFonts.h"

#include "pdf/PdfDocument.h"
#include "pdf/PdfFontProgram.h"
#include "pdf/PdfSyntax.h"
#include <leaves/FontEngine.h>
#include <algorithm>
#include <cmath>

namespace leaves {

TPdfFont::TPdfFont(const TFontFace& face, TPdfFontProgram& program, int object, QByteArray resourceName)
    : FFace(face), FProgram(program), FObject(object), FResourceName(std::move(resourceName)),
      FSize(face.Em()) {}

uint16_t TPdfFont::Glyph(char32_t ch) {
    const quint32 id = FFace.GlyphIndex(ch);
    const uint16_t glyph = id > 0xffff ? 0 : static_cast<uint16_t>(id);
    if (glyph >= FWidths.size()) FWidths.resize(size_t{glyph} + 1, -1);
    if (FWidths[glyph] < 0) {
        // Rounded as written, so positions worked out from it are the reader's.
        // The text matrix stretches by the face's aspect: the width is the
        // advance before that stretch.
        FWidths[glyph] = std::round(FFace.Advance(ch) * 1000.0 * 1000.0 / (FSize * FFace.Aspect())) / 1000.0;
        FProgram.Use(glyph, ch);
    }
    return glyph;
}

QByteArray TPdfFont::WidthEntries() const {
    QByteArray entries;
    for (size_t id = 0; id < FWidths.size();) {
        if (FWidths[id] < 0) {
            ++id;
            continue;
        }
        AppendInt(entries, static_cast<int64_t>(id));
        entries.append(" [");
        for (; id < FWidths.size() && FWidths[id] >= 0; ++id) AppendNumberSp(entries, FWidths[id]);
        entries.append("] ");
    }
    return entries;
}

void TPdfFont::Write(TPdfDocument& document) const {
    const QByteArray widths = WidthEntries();
    // Sizes of one font differ in their widths, and so in their names.
    const QByteArray baseFont = FProgram.BaseFont(widths);
    const int descendant = document.ReserveObject(), descriptor = document.ReserveObject();
    QByteArray& type0 = document.BeginObject(FObject);
    type0.append("<</Type /Font /Subtype /Type0 /BaseFont /");
    type0.append(baseFont);
    type0.append(" /Encoding /Identity-H /DescendantFonts [");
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
    cid.append(" /DW 0 /W [");
    cid.append(widths);
    cid.append("]>>");
    document.EndObject();
    FProgram.WriteDescriptor(document, descriptor, baseFont);
}

TPdfFonts::TPdfFonts() = default;
TPdfFonts::~TPdfFonts() = default;

TPdfFont& TPdfFonts::For(const TFontFace& face, TPdfDocument& document) {
    TPdfFont*& font = FFontOfFace[&face];
    if (font) return *font;
    const QRawFont raw = face.GlyphFont();
    // Sizes of one font share its program: the same family, style and head table.
    const QByteArray key = raw.familyName().toUtf8() + '\n' + raw.styleName().toUtf8() + '\n' + raw.fontTable("head");
    TPdfFontProgram*& program = FProgramOfKey[key];
    if (!program) program = FPrograms.emplace_back(std::make_unique<TPdfFontProgram>(raw, document)).get();
    QByteArray name = "F";
    AppendInt(name, static_cast<int64_t>(FFonts.size()) + 1);
    font = FFonts.emplace_back(std::make_unique<TPdfFont>(face, *program, document.ReserveObject(), std::move(name))).get();
    return *font;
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
