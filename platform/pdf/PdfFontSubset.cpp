#include "pdf/PdfFontSubset.h"

#include <algorithm>

namespace leaves {

namespace {

// Flags of a composite glyph's component record.
constexpr uint16_t kArgsAreWords = 0x0001;
constexpr uint16_t kHaveScale = 0x0008;
constexpr uint16_t kMoreComponents = 0x0020;
constexpr uint16_t kHaveXYScale = 0x0040;
constexpr uint16_t kHaveTwoByTwo = 0x0080;

// The glyf and loca tables read together: where each glyph's outline lies.
class TGlyphLocations {
public:
    TGlyphLocations(const TFontTable& glyf, const TFontTable& loca, bool longOffsets, uint16_t glyphCount)
        : FGlyf(glyf), FLoca(loca), FLong(longOffsets) {
        FLoca.Require(0, (qsizetype{glyphCount} + 1) * (FLong ? 4 : 2));
    }

    // The bytes of glyph Id's outline in glyf, checked to lie inside it.
    std::pair<qsizetype, qsizetype> Range(uint16_t id) const {
        const qsizetype start = Offset(id), end = Offset(id + 1);
        if (end < start || end > FGlyf.Size()) FGlyf.Malformed();
        return {start, end - start};
    }

    // The glyphs a composite glyph is built of; none for a simple glyph.
    std::vector<uint16_t> Components(uint16_t id) const {
        std::vector<uint16_t> components;
        const auto [start, length] = Range(id);
        if (length == 0 || FGlyf.I16(start) >= 0) return components;
        const TFontTable glyph(FGlyf.Tag(), FGlyf.Data().mid(start, length));
        qsizetype at = 10;  // past the contour count and the bounding box
        uint16_t flags = kMoreComponents;
        while (flags & kMoreComponents) {
            flags = glyph.U16(at);
            components.push_back(glyph.U16(at + 2));
            at += 4 + ((flags & kArgsAreWords) ? 4 : 2);
            if (flags & kHaveScale) at += 2;
            else if (flags & kHaveXYScale) at += 4;
            else if (flags & kHaveTwoByTwo) at += 8;
        }
        glyph.Require(0, at);
        return components;
    }

private:
    qsizetype Offset(int id) const { return FLong ? qsizetype{FLoca.U32(4 * id)} : qsizetype{FLoca.U16(2 * id)} * 2; }

    const TFontTable& FGlyf;
    const TFontTable& FLoca;
    bool FLong;
};

}  // namespace

bool HasTrueTypeOutlines(const TFontTableSource& tables) {
    return !tables("glyf").isEmpty() && !tables("loca").isEmpty();
}

QByteArray SubsetTrueType(const TFontTableSource& tables, const std::vector<uint16_t>& used) {
    const TFontTable head("head", tables("head")), maxp("maxp", tables("maxp")), hhea("hhea", tables("hhea"));
    const TFontTable hmtx("hmtx", tables("hmtx")), glyf("glyf", tables("glyf")), loca("loca", tables("loca"));
    const uint16_t glyphCount = maxp.U16(4);
    const uint16_t metricCount = hhea.U16(34);
    if (glyphCount == 0) maxp.Malformed();
    if (metricCount == 0 || metricCount > glyphCount) hhea.Malformed();
    const TGlyphLocations locations(glyf, loca, head.I16(50) != 0, glyphCount);

    // The glyphs kept: the ones used, then the components of any composite among them.
    std::vector<bool> keep(glyphCount, false);
    std::vector<uint16_t> pending{0};
    for (const uint16_t id : used) {
        if (id >= glyphCount) maxp.Malformed();
        pending.push_back(id);
    }
    while (!pending.empty()) {
        const uint16_t id = pending.back();
        pending.pop_back();
        if (keep[id]) continue;
        keep[id] = true;
        for (const uint16_t component : locations.Components(id)) {
            if (component >= glyphCount) glyf.Malformed();
            pending.push_back(component);
        }
    }
    const uint16_t kept = static_cast<uint16_t>(std::find(keep.rbegin(), keep.rend(), true).base() - keep.begin());

    QByteArray newGlyf, newLoca;
    for (uint16_t id = 0; id < kept; ++id) {
        AppendU32(newLoca, static_cast<uint32_t>(newGlyf.size()));
        if (!keep[id]) continue;
        const auto [start, length] = locations.Range(id);
        newGlyf.append(glyf.Data().constData() + start, length);
        newGlyf.append((4 - length % 4) % 4, '\0');
    }
    AppendU32(newLoca, static_cast<uint32_t>(newGlyf.size()));

    std::map<QByteArray, QByteArray> out;
    head.Require(0, 54);
    out["head"] = head.Data();
    PutU16(out["head"], 50, 1);  // long loca offsets
    out["maxp"] = maxp.Data();
    PutU16(out["maxp"], 4, kept);
    // hmtx holds a full metric for the first glyphs and a side bearing for the
    // rest, so the metrics of the first Kept glyphs are a prefix of it.
    const uint16_t newMetricCount = std::min(metricCount, kept);
    const qsizetype metricsLength = qsizetype{newMetricCount} * 4 + (qsizetype{kept} - newMetricCount) * 2;
    hmtx.Require(0, metricsLength);
    out["hhea"] = hhea.Data();
    PutU16(out["hhea"], 34, newMetricCount);
    out["hmtx"] = hmtx.Data().left(metricsLength);
    out["glyf"] = newGlyf;
    out["loca"] = newLoca;
    for (const char* tag : {"cvt ", "fpgm", "prep"}) {
        QByteArray data = tables(tag);
        if (!data.isEmpty()) out[tag] = std::move(data);
    }
    return AssembleSfnt(0x00010000, std::move(out));
}

}  // namespace leaves
