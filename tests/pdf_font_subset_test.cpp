// The font subsetter on real fonts, TrueType and CFF alike: the glyphs used
// keep their outlines and advances under the ids it names, the rest go, and damaged
// tables give a font or an error, never a read past a table's end.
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
    }
}

TEST(FontSubset, AFontWithoutOutlinesIsAnError) {
    const QRawFont raw = Load(QStringLiteral("Liberation Sans"));
    try {
        SubsetFont(TablesWith(raw, {{"glyf", {}}, {"loca", {}}}), {1});
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("its outlines cannot be subset"));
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
