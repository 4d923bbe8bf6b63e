// The TrueType subsetter on a real font: the glyphs used keep their outlines
// under their ids (composite glyphs with their components), the rest go, and
// tables that are cut short or point outside themselves are errors that name
// the table, never reads past its end.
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

QRawFont Sans() {
    QFont font(QStringLiteral("Liberation Sans"));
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

quint32 GlyphOf(const QRawFont& raw, char16_t ch) { return raw.glyphIndexesForString(QString(QChar(ch))).value(0); }

// Where each glyph's outline lies in glyf (long or short loca).
struct TOutlines {
    explicit TOutlines(const QRawFont& raw)
        : Glyf("glyf", raw.fontTable("glyf")), Loca("loca", raw.fontTable("loca")),
          Long(TFontTable("head", raw.fontTable("head")).I16(50) != 0),
          Count(TFontTable("maxp", raw.fontTable("maxp")).U16(4)) {}
    qsizetype Start(int id) const { return Long ? qsizetype{Loca.U32(4 * id)} : qsizetype{Loca.U16(2 * id)} * 2; }
    bool Composite(int id) const { return Start(id + 1) > Start(id) && Glyf.I16(Start(id)) < 0; }
    int FirstComposite() const {
        for (int id = 0; id < Count; ++id)
            if (Composite(id)) return id;
        return -1;
    }
    // The offset in glyf of the flags of a composite glyph's last component.
    qsizetype LastComponentFlags(int id) const {
        qsizetype at = Start(id) + 10;
        while (Glyf.U16(at) & 0x0020) {
            const uint16_t flags = Glyf.U16(at);
            at += 4 + ((flags & 1) ? 4 : 2) + ((flags & 8) ? 2 : (flags & 0x40) ? 4 : (flags & 0x80) ? 8 : 0);
        }
        return at;
    }
    TFontTable Glyf, Loca;
    bool Long;
    int Count;
};

class FontSubset : public ::testing::Test {
protected:
    void SetUp() override {
        FRaw = Sans();
        ASSERT_TRUE(FRaw.isValid());
        ASSERT_FALSE(FRaw.fontTable("glyf").isEmpty()) << "Liberation Sans has TrueType outlines";
    }
    QRawFont FRaw;
};

TEST_F(FontSubset, KeepsTheGlyphsUsedUnderTheirIds) {
    const TOutlines outlines(FRaw);
    const int composite = outlines.FirstComposite();
    ASSERT_GT(composite, 0) << "the font has a composite glyph";
    const quint32 a = GlyphOf(FRaw, u'a'), z = GlyphOf(FRaw, u'z'), b = GlyphOf(FRaw, u'b');
    const QByteArray file = SubsetTrueType(TablesWith(FRaw), {uint16_t(a), uint16_t(z), uint16_t(composite)});
    EXPECT_LT(file.size(), FRaw.fontTable("glyf").size() / 10);

    const QRawFont subset(file, 100, QFont::PreferNoHinting);
    ASSERT_TRUE(subset.isValid());
    for (const quint32 kept : {a, z, quint32(composite)}) {
        SCOPED_TRACE(kept);
        EXPECT_FALSE(subset.pathForGlyph(kept).isEmpty());
        EXPECT_EQ(subset.pathForGlyph(kept), FRaw.pathForGlyph(kept));
        EXPECT_EQ(subset.advancesForGlyphIndexes({kept}), FRaw.advancesForGlyphIndexes({kept}));
    }
    ASSERT_LT(b, z);
    EXPECT_TRUE(subset.pathForGlyph(b).isEmpty()) << "a glyph not used is emptied";
}

TEST_F(FontSubset, MalformedTablesAreErrorsNamingTheTable) {
    const TOutlines outlines(FRaw);
    const int composite = outlines.FirstComposite();
    ASSERT_GT(composite, 0);
    const QByteArray glyf = FRaw.fontTable("glyf"), loca = FRaw.fontTable("loca");
    // A composite glyph whose last component says more follow runs off its end.
    QByteArray endless = glyf;
    const qsizetype flags = outlines.LastComponentFlags(composite);
    PutU16(endless, flags, static_cast<uint16_t>(outlines.Glyf.U16(flags) | 0x0020));
    // A component that names a glyph the font does not have.
    QByteArray missing = glyf;
    PutU16(missing, outlines.Start(composite) + 12, 0xffff);
    QByteArray noMetrics = FRaw.fontTable("hhea");
    PutU16(noMetrics, 34, 0);

    struct TCase {
        const char* Tag;
        QByteArray Data;
    };
    const TCase cases[] = {
        {"glyf", glyf.left(glyf.size() / 2)},
        {"glyf", endless},
        {"glyf", missing},
        {"loca", loca.left(loca.size() - 3)},
        {"hmtx", FRaw.fontTable("hmtx").left(40)},
        {"head", FRaw.fontTable("head").left(40)},
        {"maxp", QByteArray()},
        {"hhea", noMetrics},
    };
    const std::vector<uint16_t> used{uint16_t(GlyphOf(FRaw, u'z')), uint16_t(composite)};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Tag);
        try {
            SubsetTrueType(TablesWith(FRaw, {{c.Tag, c.Data}}), used);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("its %1 table is cut short or malformed").arg(c.Tag));
        }
    }
}

// Every table the subset reads, cut at many lengths or with bytes overwritten,
// gives a font or the error, and never a read outside the table (the
// sanitizers watch).
TEST_F(FontSubset, DamagedTablesNeverReadOutside) {
    const TOutlines outlines(FRaw);
    const std::vector<uint16_t> used{uint16_t(GlyphOf(FRaw, u'a')), uint16_t(outlines.FirstComposite())};
    int errors = 0, fonts = 0;
    const auto subset = [&](const char* tag, const QByteArray& data) {
        try {
            SubsetTrueType(TablesWith(FRaw, {{tag, data}}), used);
            ++fonts;
        } catch (const Exception&) {
            ++errors;
        }
    };
    for (const char* tag : {"head", "maxp", "hhea", "hmtx", "loca", "glyf"}) {
        const QByteArray table = FRaw.fontTable(tag);
        const qsizetype step = table.size() / 23 + 1;
        for (qsizetype length = 0; length < table.size(); length += step) subset(tag, table.left(length));
        for (qsizetype at = 0; at + 1 < table.size(); at += step) {
            QByteArray damaged = table;
            PutU16(damaged, at, 0xfff7);
            subset(tag, damaged);
        }
    }
    EXPECT_GT(errors, 0);
    EXPECT_GT(fonts, 0);
}

}  // namespace
