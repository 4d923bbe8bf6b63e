// SPDX-License-Identifier: MIT
#include "pdf/PdfFontProgram.h"

#include "base/LeavesLog.h"
#include "pdf/FontTables.h"
#include "pdf/PdfDocument.h"
#include "pdf/PdfFontSubset.h"
#include "pdf/PdfSyntax.h"
#include <leaves/Exception.h>
#include <QCoreApplication>
#include <QtGlobal>

namespace leaves {

namespace {

// The lambda captures its own QRawFont, so the source stays usable after the argument has gone.
TFontTableSource TablesOf(const QRawFont& raw) {
    return [raw](const char* tag) { return raw.fontTable(tag); };
}

// A PDF name's characters: letters, digits and a few marks; the rest dropped.
QByteArray NameChars(const QString& text) {
    QByteArray name;
    for (const QChar c : text)
        if (c.unicode() < 128 && (c.isLetterOrNumber() || c == '-' || c == '_'))
            name.append(static_cast<char>(c.unicode()));
    return name;
}

// The shift by 12 needs no mask because the value has 16 bits: 0x1A2F gives the digits 1, A, 2 and
// F.
void AppendHex4(QByteArray& out, uint16_t value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const char digits[4] = {kHex[value >> 12], kHex[(value >> 8) & 15], kHex[(value >> 4) & 15], kHex[value & 15]};
    out.append(digits, 4);
}

// A number of font units in thousandths of the em.
double PerMille(int units, int unitsPerEm) { return units * 1000.0 / unitsPerEm; }

}  // namespace

// FRaw is declared before FCff in the class, so it is already set when the outline test reads its
// tables. Both object numbers are reserved here, so that other objects can refer to the maps
// before these are written.
TPdfFontProgram::TPdfFontProgram(QRawFont raw, TPdfDocument& document)
    : FRaw(std::move(raw)),
      FCff(OutlinesOf(TablesOf(FRaw)) == TOutlineKind::okCff),
      FToUnicode(document.ReserveObject()),
      FEncoding(document.ReserveObject()) {
    FName = NameChars(FRaw.familyName());
    const QByteArray style = NameChars(FRaw.styleName());
    // A family "My Sans" with the style "Bold Italic" becomes "MySans-BoldItalic", as NameChars
    // drops the spaces; the style "Regular" adds nothing.
    if (!style.isEmpty() && style != "Regular") FName += '-' + style;
    if (FName.isEmpty()) FName = "Font";
    if (FCff) document.RequireVersion(6);  // an OpenType font file needs PDF 1.6
}

// The glyph's entry is set once and then kept, so a later call with other text changes nothing and
// answers false. Empty text for a glyph other than 0 also answers false, since the stored U+FFFD
// has one unit and the text has none.
bool TPdfFontProgram::Use(uint16_t glyph, QStringView text) {
    if (glyph >= FTextOf.size()) FTextOf.resize(size_t{glyph} + 1);
    QString& known = FTextOf[glyph];
    // The stored string must not be null, because a null entry is how UsedGlyphs recognises a
    // glyph that was not shown.
    if (known.isNull()) known = glyph == 0 || text.isEmpty() ? QString(QChar(0xfffd)) : text.toString();
    // Most glyphs stand for one character: compared here, not in a call.
    if (glyph == 0 || known.size() != text.size()) return glyph == 0;
    // The sizes are equal here and a stored text is not empty, so front() has a character to read
    // on both sides.
    return text.size() == 1 ? known.front() == text.front() : known == text;
}

// The ids come out in ascending order without duplicates. EncodingMap needs that order to join
// neighbours into ranges, and BaseFont needs it to give the same tag whatever order the glyphs
// were shown in.
std::vector<uint16_t> TPdfFontProgram::UsedGlyphs() const {
    std::vector<uint16_t> glyphs;
    for (size_t id = 0; id < FTextOf.size(); ++id)
        if (!FTextOf[id].isNull()) glyphs.push_back(static_cast<uint16_t>(id));
    return glyphs;
}

// The tag depends on the glyphs used so far, so a name taken before the last Use can differ from
// one taken after it.
QByteArray TPdfFontProgram::BaseFont(QByteArrayView variant) const {
    // Six capitals that differ for different subsets and widths of the font.
    // The hash (64-bit FNV-1a over the name, the glyph ids and the variant)
    // is the same in every process, so the same document gives the same file
    // each time.
    uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](uint8_t byte) { hash = (hash ^ byte) * 1099511628211ull; };
    for (const char c : FName) mix(static_cast<uint8_t>(c));
    for (const uint16_t glyph : UsedGlyphs()) {
        // Each id is mixed as two bytes, high byte first, so the hash does not depend on the byte
        // order of the machine.
        mix(static_cast<uint8_t>(glyph >> 8));
        mix(static_cast<uint8_t>(glyph & 0xff));
    }
    for (const char c : variant) mix(static_cast<uint8_t>(c));
    QByteArray tag;
    for (int i = 0; i < 6; ++i) {
        // The letters are base-26 digits, lowest first: a hash of 27 would give B, B and then four
        // times A.
        tag.append(static_cast<char>('A' + hash % 26));
        hash /= 26;
    }
    return tag + '+' + FName;
}

void TPdfFontProgram::Write(TPdfDocument& document) {
    const std::vector<uint16_t> used = UsedGlyphs();
    // A fault of the font is named as the font's; one of the output (a full
    // disk) passes as it is, whichever stream's write meets it.
    QByteArray file;
    int fontFile = 0;
    try {
        file = FontFile(used);
        fontFile = document.ReserveObject();
        FDescriptorEntries = DescriptorEntries(fontFile);
    } catch (const Exception& e) {
        throw Exception(QCoreApplication::translate("LeavesPlatform", "the font %1 cannot be embedded: %2")
                            .arg(FRaw.familyName(), e.Message()));
    }
    QByteArray dictionary = FCff ? QByteArray(" /Subtype /OpenType") : QByteArray(" /Length1 ");
    if (!FCff) AppendInt(dictionary, file.size());
    document.WriteStream(fontFile, dictionary, file);
    document.WriteStream(FToUnicode, QByteArray(), UnicodeMap());
    document.WriteStream(FEncoding,
                         " /Type /CMap /CMapName /" + BaseFont({}).left(6) +
                             "-Subset /CIDSystemInfo <</Registry (Adobe) /Ordering (Identity) /Supplement 0>>",
                         EncodingMap(used));
}

QByteArray TPdfFontProgram::FontFile(const std::vector<uint16_t>& used) const {
    // A font is never written without its program: its glyph ids would mean
    // nothing to a reader. Where the subsetter fails, the whole font goes in.
    TFontSubset file;
    try {
        file = SubsetFont(TablesOf(FRaw), used, FRaw.styleName());
    } catch (const Exception& e) {
        file = WholeFont(TablesOf(FRaw), used, FRaw.styleName());
        qCWarning(
            LeavesLog, "%s",
            qPrintable(QCoreApplication::translate("LeavesPlatform", "The font %1 is embedded whole in the PDF: %2")
                           .arg(FRaw.familyName(), e.Message())));
    }
    FSubsetIds.assign(FTextOf.size(), 0);
    for (size_t i = 0; i < used.size(); ++i) FSubsetIds[used[i]] = file.NewIds[i];
    return std::move(file.File);
}

// Builds the CMap that takes the two-byte codes in page strings, which are glyph ids of the face,
// to ids in the subset. FSubsetIds must be filled before this runs.
QByteArray TPdfFontProgram::EncodingMap(const std::vector<uint16_t>& used) const {
    QByteArray map(
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo <</Registry (Adobe) /Ordering (Identity) /Supplement 0>> def\n/CMapName /");
    map.append(BaseFont({}).left(6));
    map.append("-Subset def\n/CMapType 1 def\n1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n");
    // Glyphs whose ids run on in the face and in the subset share one range.
    struct TRange {
        // A code c from First to Last maps to Id + (c - First).
        uint16_t First, Last, Id;
    };
    std::vector<TRange> ranges;
    // Glyphs 0, 5, 6 and 9 with the subset ids 0, 1, 2 and 3 give three ranges: 0 to 0 at id 0, 5
    // to 6 at id 1, and 9 to 9 at id 3. A glyph joins the last range only if both its code and its
    // id continue it.
    for (const uint16_t glyph : used) {
        const uint16_t id = FSubsetIds[glyph];
        if (!ranges.empty() && ranges.back().Last + 1 == glyph &&
            ranges.back().Id + (glyph - ranges.back().First) == id)
            ranges.back().Last = glyph;
        else
            ranges.push_back({glyph, glyph, id});
    }
    // A CMap section may hold at most 100 entries, so 250 ranges become sections of 100, 100 and
    // 50.
    for (size_t first = 0; first < ranges.size(); first += 100) {
        const size_t count = std::min<size_t>(100, ranges.size() - first);
        AppendInt(map, static_cast<int64_t>(count));
        map.append(" begincidrange\n");
        for (size_t i = first; i < first + count; ++i) {
            map.append('<');
            AppendHex4(map, ranges[i].First);
            map.append("> <");
            AppendHex4(map, ranges[i].Last);
            map.append("> ");
            // Codes are written as hexadecimal strings, but the id they map to is a decimal
            // integer.
            AppendInt(map, ranges[i].Id);
            map.append('\n');
        }
        map.append("endcidrange\n");
    }
    map.append("endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n");
    return map;
}

// The stored entries begin with a space, so they can follow the name directly. Only the name
// differs between descriptors of one program.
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
    body.append(" /StemV 80");
    body.append(FCff ? " /FontFile3 " : " /FontFile2 ");
    AppendRef(body, fontFile);
    return body;
}

// Maps the same codes as EncodingMap, but to text, so a reader can search and copy. It needs only
// FTextOf, not the subset ids.
QByteArray TPdfFontProgram::UnicodeMap() const {
    QByteArray map(
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo <</Registry (Adobe) /Ordering (UCS) /Supplement 0>> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n");
    const std::vector<uint16_t> glyphs = UsedGlyphs();
    // At most 100 entries a section; the text of a glyph is its UTF-16 units.
    for (size_t first = 0; first < glyphs.size(); first += 100) {
        const size_t count = std::min<size_t>(100, glyphs.size() - first);
        AppendInt(map, static_cast<int64_t>(count));
        map.append(" beginbfchar\n");
        for (size_t i = first; i < first + count; ++i) {
            map.append('<');
            AppendHex4(map, glyphs[i]);
            map.append("> <");
            // A glyph may stand for several units, written one after another: for "fi" the target
            // is <00660069>.
            for (const QChar unit : FTextOf[glyphs[i]]) AppendHex4(map, unit.unicode());
            map.append(">\n");
        }
        map.append("endbfchar\n");
    }
    map.append("endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n");
    return map;
}

}  // namespace leaves
