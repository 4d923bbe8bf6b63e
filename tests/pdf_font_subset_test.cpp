// SPDX-License-Identifier: MIT
// The font subsetter on real fonts, TrueType and CFF alike: the glyphs used
// keep their outlines and advances under the ids it names, the rest go, and damaged
// tables give a font or an error, never a read past a table's end. The whole
// font, where the subsetter fails, keeps every glyph as it is.
#include "pdf/FontTables.h"
#include "pdf/PdfFontSubset.h"
#include <leaves/Exception.h>
#include <QFont>
#include <QPainterPath>
#include <QRawFont>
#include <gtest/gtest.h>
#include <map>

using namespace leaves;

namespace {

QRawFont Load(const QString& family) {
    QFont font(family);
    font.setPixelSize(100);
    return QRawFont::fromFont(font);
}

// The font's tables with some replaced.
TFontTableSource TablesWith(const QRawFont& raw, const std::map<QByteArray, QByteArray>& replaced = {}) {
    return [raw, replaced](const char* tag) {
        const auto it = replaced.find(tag);
        return it != replaced.end() ? it->second : raw.fontTable(tag);
    };
}

uint16_t GlyphOf(const QRawFont& raw, char16_t ch) {
    return static_cast<uint16_t>(raw.glyphIndexesForString(QString(QChar(ch))).value(0));
}

TEST(FontSubset, KeepsTheGlyphsUsedUnderTheIdsItNames) {
    struct TCase {
        const char* Family;
        TOutlineKind Kind;
        const char* Outlines;
    };
    for (const TCase& c :
         {TCase{"Liberation Sans", TOutlineKind::okTrueType, "glyf"}, TCase{"Inter", TOutlineKind::okCff, "CFF "}}) {
        SCOPED_TRACE(c.Family);
        const QRawFont raw = Load(QString::fromLatin1(c.Family));
        ASSERT_EQ(raw.familyName(), QString::fromLatin1(c.Family));
        ASSERT_EQ(OutlinesOf(TablesWith(raw)), c.Kind);
        // "Ä" is a composite glyph in Liberation Sans: its components come along.
        const std::vector<uint16_t> used{GlyphOf(raw, u'z'), GlyphOf(raw, u'a'), GlyphOf(raw, u'Ä')};
        const TFontSubset subset = SubsetFont(TablesWith(raw), used);
        EXPECT_LT(subset.File.size(), raw.fontTable(c.Outlines).size() / 20);
        EXPECT_LE(TFontTable("maxp", QRawFont(subset.File, 100).fontTable("maxp")).U16(4), 8) << "glyphs kept";

        const QRawFont font(subset.File, 100, QFont::PreferNoHinting);
        ASSERT_TRUE(font.isValid());
        ASSERT_EQ(subset.NewIds.size(), used.size());
        for (size_t i = 0; i < used.size(); ++i) {
            SCOPED_TRACE(used[i]);
            const quint32 id = subset.NewIds[i];
            EXPECT_FALSE(font.pathForGlyph(id).isEmpty());
            EXPECT_EQ(font.pathForGlyph(id).boundingRect(), raw.pathForGlyph(used[i]).boundingRect());
            EXPECT_EQ(font.advancesForGlyphIndexes({id}), raw.advancesForGlyphIndexes({used[i]}));
        }
        // The missing-glyph box keeps its outline: a character no font has shows as on the screen.
        EXPECT_FALSE(raw.pathForGlyph(0).isEmpty());
        EXPECT_EQ(font.pathForGlyph(0).boundingRect(), raw.pathForGlyph(0).boundingRect());
    }
}

// The whole font, for one the subsetter cannot cut down: every glyph under
// its own id, drawn as the font draws it.
TEST(FontSubset, WholeFontKeepsEveryGlyphUnderItsId) {
    for (const char* family : {"Liberation Sans", "Inter"}) {
        SCOPED_TRACE(family);
        const QRawFont raw = Load(QString::fromLatin1(family));
        const std::vector<uint16_t> used{GlyphOf(raw, u'z'), GlyphOf(raw, u'Ä')};
        const TFontSubset whole = WholeFont(TablesWith(raw), used);
        EXPECT_EQ(whole.NewIds, used);
        const QRawFont font(whole.File, 100, QFont::PreferNoHinting);
        ASSERT_TRUE(font.isValid());
        EXPECT_EQ(font.fontTable("maxp"), raw.fontTable("maxp"));
        for (const uint16_t glyph : {uint16_t{0}, used[0], used[1]})
            EXPECT_EQ(font.pathForGlyph(glyph).boundingRect(), raw.pathForGlyph(glyph).boundingRect());
    }
}

// Neither a subset nor the whole font of a font without outlines.
TEST(FontSubset, AFontWithoutOutlinesIsAnError) {
    const QRawFont raw = Load(QStringLiteral("Liberation Sans"));
    const TFontTableSource tables = TablesWith(raw, {{"glyf", {}}, {"loca", {}}});
    for (const auto& [embed, message] :
         {std::pair{&SubsetFont, "its outlines cannot be subset"}, std::pair{&WholeFont, "it has no outlines"}}) {
        try {
            embed(tables, {1}, QString());
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromLatin1(message));
        }
    }
}

// Every table the subset reads, cut at many lengths or with bytes overwritten,
// gives a font or the error, and never a read outside the table (the
// sanitizers watch).
TEST(FontSubset, DamagedTablesNeverReadOutside) {
    const QRawFont raw = Load(QStringLiteral("Liberation Sans"));
    const std::vector<uint16_t> used{GlyphOf(raw, u'a'), GlyphOf(raw, u'Ä')};
    const auto subset = [&](const char* tag, const QByteArray& data) {
        try {
            SubsetFont(TablesWith(raw, {{tag, data}}), used);
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("its outlines cannot be subset"));
        }
    };
    for (const char* tag : {"head", "maxp", "hhea", "hmtx", "loca", "glyf"}) {
        SCOPED_TRACE(tag);
        const QByteArray table = raw.fontTable(tag);
        const qsizetype step = table.size() / 23 + 1;
        for (qsizetype length = 0; length < table.size(); length += step) subset(tag, table.left(length));
        for (qsizetype at = 0; at + 1 < table.size(); at += step) {
            QByteArray damaged = table;
            PutU16(damaged, at, 0xfff7);
            subset(tag, damaged);
        }
    }
}

}  // namespace

// The file put together for the subsetter carries the checksums readers
// check: each table's in its directory entry, and the whole file's, through
// head's adjustment, summing to the magic number. Tables of every length
// modulo 4 test the padding.
TEST(FontSubset, AssembledFileHasTheChecksumsReadersCheck) {
    const auto sum = [](const QByteArray& data, qsizetype offset, qsizetype length) {
        uint32_t s = 0;
        for (qsizetype i = 0; i < length; ++i)
            s += uint32_t{static_cast<unsigned char>(data[offset + i])} << (24 - 8 * (i % 4));
        return s;
    };
    std::map<QByteArray, QByteArray> tables;
    tables["head"] = QByteArray(54, '\x5a');
    tables["cmap"] = QByteArray("\xff\xfe\xfd\xfc\xfb", 5);
    tables["glyf"] = QByteArray("\x81\x82\x83\x84\x85\x86", 6);
    tables["loca"] = QByteArray("\x7f\x01\x02", 3);
    tables["name"] = QByteArray();
    const QByteArray file = AssembleSfnt(0x00010000, tables);
    const TFontTable whole("file", file);
    ASSERT_EQ(whole.U16(4), tables.size());
    for (qsizetype entry = 12; entry < 12 + 16 * qsizetype(tables.size()); entry += 16) {
        const QByteArray tag = file.mid(entry, 4);
        SCOPED_TRACE(tag.toStdString());
        const qsizetype offset = whole.U32(entry + 8), length = whole.U32(entry + 12);
        EXPECT_EQ(offset % 4, 0);
        ASSERT_EQ(length, tables[tag].size());
        QByteArray expected = tables[tag];
        if (tag == "head") PutU32(expected, 8, 0);  // summed with the adjustment zero
        QByteArray stored = file.mid(offset, length);
        if (tag == "head") PutU32(stored, 8, 0);
        EXPECT_EQ(stored, expected);
        EXPECT_EQ(whole.U32(entry + 4), sum(expected, 0, expected.size()));
    }
    EXPECT_EQ(file.size() % 4, 0);
    EXPECT_EQ(sum(file, 0, file.size()), 0xB1B0AFBAu);
}
