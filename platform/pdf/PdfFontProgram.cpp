#include "pdf/PdfFontProgram.h"

#include "pdf/FontTables.h"
#include "pdf/PdfDocument.h"
#include "pdf/PdfFontSubset.h"
#include "pdf/PdfSyntax.h"
#include <leaves/Exception.h>

namespace leaves {

namespace {

TFontTableSource TablesOf(const QRawFont& raw) {
    return [raw](const char* tag) { return raw.fontTable(tag); };
}

// A PDF name's characters: letters, digits and a few marks; the rest dropped.
QByteArray NameChars(const QString& text) {
    QByteArray name;
    for (const QChar c : text)
        if (c.unicode() < 128 && (c.isLetterOrNumber() || c == '-' || c == '_')) name.append(static_cast<char>(c.unicode()));
    return name;
}

void AppendHex4(QByteArray& out, uint16_t value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const char digits[4] = {kHex[value >> 12], kHex[(value >> 8) & 15], kHex[(value >> 4) & 15], kHex[value & 15]};
    out.append(digits, 4);
}

// A number of font units in thousandths of the em.
double PerMille(int units, int unitsPerEm) { return units * 1000.0 / unitsPerEm; }

}  // namespace

TPdfFontProgram::TPdfFontProgram(QRawFont raw, TPdfDocument& document)
    : FRaw(std::move(raw)),
      FCff(!HasTrueTypeOutlines(TablesOf(FRaw)) && !FRaw.fontTable("CFF ").isEmpty()),
      FToUnicode(document.ReserveObject()) {
    FName = NameChars(FRaw.familyName());
    const QByteArray style = NameChars(FRaw.styleName());
    if (!style.isEmpty() && style != "Regular") FName += '-' + style;
    if (FName.isEmpty()) FName = "Font";
}

std::vector<uint16_t> TPdfFontProgram::UsedGlyphs() const {
    std::vector<uint16_t> glyphs;
    for (size_t id = 0; id < FCharOf.size(); ++id)
        if (FCharOf[id] != kUnused) glyphs.push_back(static_cast<uint16_t>(id));
    return glyphs;
}

QByteArray TPdfFontProgram::BaseFont(QByteArrayView variant) const {
    // Six capitals that differ for different subsets and widths of the font.
    // The hash (64-bit FNV-1a over the name, the glyph ids and the variant)
    // is the same in every process, so the same document gives the same file
    // each time.
    uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](uint8_t byte) { hash = (hash ^ byte) * 1099511628211ull; };
    for (const char c : FName) mix(static_cast<uint8_t>(c));
    for (const uint16_t glyph : UsedGlyphs()) {
        mix(static_cast<uint8_t>(glyph >> 8));
        mix(static_cast<uint8_t>(glyph & 0xff));
    }
    for (const char c : variant) mix(static_cast<uint8_t>(c));
    QByteArray tag;
    for (int i = 0; i < 6; ++i) {
        tag.append(static_cast<char>('A' + hash % 26));
        hash /= 26;
    }
    return tag + '+' + FName;
}

void TPdfFontProgram::Write(TPdfDocument& document) {
    const int fontFile = document.ReserveObject();
    try {
        const TFontTableSource tables = TablesOf(FRaw);
        QByteArray file;
        if (FCff) {
            // No subsetter for CFF outlines: the font goes in whole.
            std::map<QByteArray, QByteArray> all;
            for (const char* tag : {"CFF ", "cmap", "head", "hhea", "hmtx", "maxp", "name", "OS/2", "post"}) {
                QByteArray data = tables(tag);
                if (!data.isEmpty()) all[tag] = std::move(data);
            }
            file = AssembleSfnt(0x4f54544f, std::move(all));  // 'OTTO'
        } else if (HasTrueTypeOutlines(tables)) {
            file = SubsetTrueType(tables, UsedGlyphs());
        } else {
            throw Exception(QStringLiteral("it has no outlines that can be embedded"));
        }
        FDescriptorEntries = DescriptorEntries(fontFile);
        QByteArray dictionary = FCff ? QByteArray(" /Subtype /OpenType") : QByteArray(" /Length1 ");
        if (!FCff) AppendInt(dictionary, file.size());
        document.WriteStream(fontFile, dictionary, file);
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("the font %1 cannot be embedded: %2").arg(FRaw.familyName(), e.Message()));
    }
    document.WriteStream(FToUnicode, QByteArray(), UnicodeMap());
}

void TPdfFontProgram::WriteDescriptor(TPdfDocument& document, int number, const QByteArray& baseFont) const {
    QByteArray& body = document.BeginObject(number);
    body.append("<</Type /FontDescriptor /FontName /");
    body.append(baseFont);
    body.append(FDescriptorEntries);
    body.append(">>");
    document.EndObject();
}

QByteArray TPdfFontProgram::DescriptorEntries(int fontFile) const {
    const TFontTable head("head", FRaw.fontTable("head")), hhea("hhea", FRaw.fontTable("hhea"));
    const TFontTable post("post", FRaw.fontTable("post")), os2("OS/2", FRaw.fontTable("OS/2"));
    const int unitsPerEm = head.U16(18);
    if (unitsPerEm == 0) head.Malformed();
    const bool italic = (head.U16(44) & 2) != 0;
    const bool fixedPitch = post.Size() >= 16 && post.U32(12) != 0;
    const double italicAngle = post.Size() >= 8 ? static_cast<int32_t>(post.U32(4)) / 65536.0 : 0.0;
    const int ascent = hhea.I16(4), descent = hhea.I16(6);
    // The cap height is in OS/2 from version 2 on; the ascent stands in before.
    const int capHeight = os2.Size() >= 90 && os2.U16(0) >= 2 ? os2.I16(88) : ascent;
    // Symbolic: the glyphs are named by id, not through a standard encoding.
    const int flags = 4 | (fixedPitch ? 1 : 0) | (italic ? 64 : 0);

    QByteArray body(" /Flags ");
    AppendInt(body, flags);
    body.append(" /FontBBox [");
    for (const qsizetype at : {36, 38, 40, 42}) AppendNumberSp(body, PerMille(head.I16(at), unitsPerEm));
    body.append("] /ItalicAngle ");
    AppendNumber(body, italicAngle);
    body.append(" /Ascent ");
    AppendNumber(body, PerMille(ascent, unitsPerEm));
    body.append(" /Descent ");
    AppendNumber(body, PerMille(descent, unitsPerEm));
    body.append(" /CapHeight ");
    AppendNumber(body, PerMille(capHeight, unitsPerEm));
    body.append(" /StemV 80 ");
    body.append(FCff ? "/FontFile3 " : "/FontFile2 ");
    AppendRef(body, fontFile);
    return body;
}

QByteArray TPdfFontProgram::UnicodeMap() const {
    QByteArray map(
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo <</Registry (Adobe) /Ordering (UCS) /Supplement 0>> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n");
    const std::vector<uint16_t> glyphs = UsedGlyphs();
    // At most 100 entries a section.
    for (size_t first = 0; first < glyphs.size(); first += 100) {
        const size_t count = std::min<size_t>(100, glyphs.size() - first);
        AppendInt(map, static_cast<int64_t>(count));
        map.append(" beginbfchar\n");
        for (size_t i = first; i < first + count; ++i) {
            map.append('<');
            AppendHex4(map, glyphs[i]);
            map.append("> <");
            const char32_t ch = FCharOf[glyphs[i]];
            if (ch > 0xffff && ch <= 0x10ffff) {
                AppendHex4(map, QChar::highSurrogate(ch));
                AppendHex4(map, QChar::lowSurrogate(ch));
            } else {
                AppendHex4(map, static_cast<uint16_t>(ch > 0xffff ? 0xfffd : ch));
            }
            map.append(">\n");
        }
        map.append("endbfchar\n");
    }
    map.append("endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n");
    return map;
}

}  // namespace leaves
