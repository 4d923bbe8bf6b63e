// Fuzz target: the font subsetter on Liberation Sans with its tables cut
// and overwritten where the input says must give a font or the error, never
// a read outside a table, a hang or undefined behaviour.
#include "pdf/PdfFontSubset.h"
#include <leaves/Exception.h>
#include <QFont>
#include <QGuiApplication>
#include <QRawFont>
#include <cstdint>
#include <map>

using namespace leaves;

namespace {

QGuiApplication& App() {
    static int argc = 1;
    static char name[] = "font_subset_fuzz";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

constexpr const char* kTags[] = {"head", "maxp", "hhea", "hmtx", "loca", "glyf"};

// The tables the subsetter reads, as the font has them.
const std::map<QByteArray, QByteArray>& SansTables() {
    static const std::map<QByteArray, QByteArray> tables = [] {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(100);
        const QRawFont raw = QRawFont::fromFont(font);
        std::map<QByteArray, QByteArray> t;
        for (const char* tag : kTags) t[tag] = raw.fontTable(tag);
        for (const char* tag : {"cvt ", "fpgm", "prep"}) t[tag] = raw.fontTable(tag);
        return t;
    }();
    return tables;
}

uint32_t Take32(const uint8_t*& data, size_t& size) {
    uint32_t v = 0;
    for (int i = 0; i < 4 && size > 0; ++i, --size) v = v << 8 | *data++;
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    App();
    std::map<QByteArray, QByteArray> tables = SansTables();
    // The first byte: how many glyphs are used (their ids follow), then edits
    // of five bytes each: table, and a cut length or an offset to overwrite.
    const size_t glyphs = size > 0 ? (--size, *data++ % 16) : 0;
    std::vector<uint16_t> used;
    for (size_t i = 0; i < glyphs && size > 0; ++i) used.push_back(static_cast<uint16_t>(Take32(data, size) % 2600));
    while (size > 0) {
        const uint8_t op = *data++;
        --size;
        QByteArray& table = tables[kTags[(op & 0x7f) % std::size(kTags)]];
        const uint32_t where = Take32(data, size);
        if (table.isEmpty()) continue;
        const qsizetype at = static_cast<qsizetype>(where % static_cast<uint32_t>(table.size()));
        if (op & 0x80) table.truncate(at);
        else table[at] = static_cast<char>(where >> 24 ^ where);
    }
    try {
        SubsetFont([&tables](const char* tag) { return tables.count(tag) ? tables.at(tag) : QByteArray(); }, used);
    } catch (const Exception&) {
        // a malformed table is part of the input space
    }
    return 0;
}
