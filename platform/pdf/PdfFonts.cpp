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
      FSize(std::max(1, static_cast<int>(std::lround(face.GlyphFont().pixelSize())))) {}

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

void TPdfFont::Write(TPdfDocument& document) const {
    const QByteArray baseFont = FProgram.BaseFont();
    const int descendant = document.ReserveObject();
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
    AppendRef(cid, FProgram.Descriptor());
    if (!FProgram.IsCff()) cid.append(" /CIDToGIDMap /Identity");
    // Runs of consecutive glyph ids share one entry: "first [w w ...]".
    cid.append(" /DW 0 /W [");
    for (size_t id = 0; id < FWidths.size();) {
        if (FWidths[id] < 0) {
            ++id;
            continue;
        }
        AppendInt(cid, static_cast<int64_t>(id));
        cid.append(" [");
        for (; id < FWidths.size() && FWidths[id] >= 0; ++id) AppendNumberSp(cid, FWidths[id]);
        cid.append("] ");
    }
    cid.append("]>>");
    document.EndObject();
}

TPdfFonts::TPdfFonts() = default;
TPdfFonts::~TPdfFonts() = default;

TPdfFont& TPdfFonts::For(const TFontFace& face, TPdfDocument& document) {
    auto found = FFonts.find(&face);
    if (found != FFonts.end()) return *found->second;
    const QRawFont raw = face.GlyphFont();
    // Sizes of one font share its program: the same family, style and head table.
    const QByteArray key = raw.familyName().toUtf8() + '\n' + raw.styleName().toUtf8() + '\n' + raw.fontTable("head");
    std::unique_ptr<TPdfFontProgram>& program = FPrograms[key];
    if (!program) program = std::make_unique<TPdfFontProgram>(raw, document);
    QByteArray name = "F";
    AppendInt(name, static_cast<int64_t>(FFonts.size()) + 1);
    auto font = std::make_unique<TPdfFont>(face, *program, document.ReserveObject(), std::move(name));
    return *FFonts.emplace(&face, std::move(font)).first->second;
}

void TPdfFonts::Write(TPdfDocument& document) const {
    for (const auto& [key, program] : FPrograms) program->Write(document);
    for (const auto& [face, font] : FFonts) font->Write(document);
}

void TPdfFonts::AppendResources(QByteArray& out) const {
    for (const auto& [face, font] : FFonts) {
        out.append('/');
        out.append(font->ResourceName());
        out.append(' ');
        AppendRef(out, font->Object());
        out.append(' ');
    }
}

}  // namespace leaves
