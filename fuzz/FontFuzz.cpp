// SPDX-License-Identifier: MIT
// Fuzz target: the font subsetter on the kinds of font program a PDF embeds
// (TrueType, CFF, a face of a collection) with the tables it reads cut,
// overwritten or replaced where the input says. It must give a font or its
// error, never a read outside a table, a hang or undefined behaviour; a
// subset it gives must name a new id for every glyph asked for, and the whole
// font, where it gives none, keeps them.
#include "FuzzSupport.h"
#include "pdf/PdfFontSubset.h"
#include <leaves/Exception.h>
#include <QRawFont>
#include <array>
#include <cstdlib>
#include <map>

using namespace leaves;

namespace {

// The tables the subsetter reads.
constexpr const char* kTags[] = {"head", "hhea", "maxp", "hmtx", "loca", "glyf", "cvt ", "fpgm",
                                 "prep", "CFF ", "VORG", "cmap", "name", "OS/2", "post", "fvar",
                                 "gvar", "avar", "HVAR", "MVAR", "STAT", "vhea", "vmtx"};

using TTables = std::map<QByteArray, QByteArray>;

TTables TablesOf(const char* path) {
    const QRawFont raw(QString::fromLatin1(path), 100);
    TTables tables;
    for (const char* tag : kTags) tables[tag] = raw.fontTable(tag);
    return tables;
}

// TrueType outlines, CFF outlines, and the first face of a collection.
const std::array<TTables, 3>& Fonts() {
    static const std::array<TTables, 3> fonts = {
        TablesOf("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"),
        TablesOf("/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf"),
        TablesOf("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"),
    };
    for (const TTables& font : fonts)
        if (font.at("head").isEmpty()) std::abort();  // a font of the set-up is missing
    return fonts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::App();
    fuzz::TReader in{data, size};
    TTables tables = Fonts()[in.Byte() % 3];
    // How many glyphs are used (their ids follow), then edits: a table, what
    // to do with it, and where.
    std::vector<uint16_t> used(in.Byte() % 16);
    for (uint16_t& glyph : used) glyph = static_cast<uint16_t>(in.Int());
    const QString style = in.Utf8(in.Byte() % 16);
    while (!in.Empty()) {
        const uint8_t op = in.Byte();
        QByteArray& table = tables[kTags[(op & 0x3f) % std::size(kTags)]];
        const auto where = static_cast<uint32_t>(in.Int());
        switch (op >> 6) {
            case 0:
            case 1:  // overwrite a byte
                if (!table.isEmpty())
                    table[where % static_cast<uint32_t>(table.size())] = static_cast<char>(where >> 24 ^ where);
                break;
            case 2:  // cut
                if (!table.isEmpty())
                    table.truncate(static_cast<qsizetype>(where % static_cast<uint32_t>(table.size())));
                break;
            case 3: {  // replace with bytes of the input
                const size_t n = std::min<size_t>(where % 512, in.Size);
                table = QByteArray(reinterpret_cast<const char*>(in.Data), static_cast<qsizetype>(n));
                in.Data += n;
                in.Size -= n;
                break;
            }
        }
    }
    const TFontTableSource source = [&tables](const char* tag) {
        const auto it = tables.find(tag);
        return it != tables.end() ? it->second : QByteArray();
    };
    try {
        const TFontSubset subset = SubsetFont(source, used, style);
        if (subset.File.isEmpty() || subset.NewIds.size() != used.size()) std::abort();
    } catch (const Exception&) {
        // Tables that do not hold together are part of the input space; the
        // whole font, which stands in then, keeps every id.
        try {
            if (WholeFont(source, used, style).NewIds != used) std::abort();
        } catch (const Exception&) {
        }
    }
    return 0;
}
