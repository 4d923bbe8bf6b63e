// Faces on the machine's real fonts. Each character's advance is the font's
// design advance at the device size (times the font's aspect, for a device
// whose pixels are not square), rounded to whole pixels; glyphs are drawn
// at the sums of those rounded advances, so drawn text is exactly as wide as
// measured. A character the face lacks is measured and drawn with the face
// fontconfig prefers for it; pieces of scripts that are shaped are shaped by
// HarfBuzz with the font that has their first letter.
#include "base/Rounding.h"
#include "text/FaceDrawing.h"
#include "text/HarfBuzzFont.h"
#include "text/LoadedSize.h"
#include "text/SystemFonts.h"
#include <leaves/FontEngine.h>
#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace leaves {

namespace {

// A face without sfnt tables (a Type 1 file) has no outlines a PDF can
// embed: the same family's OpenType file, or the closest face that has
// some, draws it everywhere, so preview, printer and PDF agree.
QRawFont EmbeddableFace(QRawFont raw, int pixelSize) {
    if (!raw.isValid() || !raw.fontTable("head").isEmpty()) return raw;
    const TFontRequest request{raw.familyName(), raw.weight() >= QFont::DemiBold, raw.style() != QFont::StyleNormal};
    const TStandIn standIn = EmbeddableStandIn(request, pixelSize);
    if (!standIn.Raw.isValid()) return raw;
    qWarning("%s",
             qPrintable(QStringLiteral("The font %1 %2 has no outlines that can be embedded: %3 %4 from %5 stands in")
                            .arg(raw.familyName(), raw.styleName(), standIn.Raw.familyName(), standIn.Raw.styleName(),
                                 standIn.File)));
    return standIn.Raw;
}

QRawFont LoadRawFont(const QString& family, int pixelSize, TFontStyles style) {
    QFont f(family);
    f.setPixelSize(std::max(1, pixelSize));
    f.setBold(HasStyle(style, TFontStyle::fsBold));
    f.setItalic(HasStyle(style, TFontStyle::fsItalic));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    QRawFont raw = QRawFont::fromFont(f);
    if (!HasGlyphs(raw)) {
        f.setFamily(QStringLiteral("Liberation Sans"));
        raw = QRawFont::fromFont(f);
    }
    return HasGlyphs(raw) ? EmbeddableFace(std::move(raw), std::max(1, pixelSize)) : QRawFont();
}

class TRealFontFace : public TFontFace {
public:
    // Raw is the face's font loaded at LoadedEm(em) pixels (or invalid);
    // every font of the face is loaded at that size.
    TRealFontFace(QRawFont raw, int em, double aspect, TFontStyles style)
        : TFontFace(MetricsFor(raw, em, aspect), em, aspect), FScale(ScaleFor(raw, em)), FStyle(style) {
        FFonts.push_back({std::move(raw), nullptr});
        FLatinGlyphs.fill({0, kUnknownGlyph});
    }

    bool Valid() const override { return FFonts[0].Raw.isValid(); }

    void Draw(QPainter& painter, int x, int y, QStringView text, const QColor& color, TFontStyles style, int escapement,
              int extra, int breakCount) const override {
        // A level run on square pixels is placed by its glyph positions alone:
        // the painter's transform stays as it is, so a PDF or printer gets no
        // state change per run.
        const double aspect = Aspect();
        std::optional<TRunTransform> turn;
        QPoint origin(x, y);
        if (escapement != 0 || aspect != 1) {
            turn.emplace(painter, x, y, escapement, aspect);
            origin = QPoint(0, 0);
        }
        const TRunLayout run = LayOutRun(text, extra, breakCount);
        const int baseline = origin.y() + Metrics().Ascent;
        painter.setPen(color);
        // The glyphs of a face larger than the loaded fonts, scaled up to its em.
        painter.save();
        if (FScale != 1) painter.scale(FScale, FScale);
        // One glyph run for each font the run's glyphs come from.
        for (size_t font = 0; font < FFonts.size(); ++font) {
            QList<quint32> glyphs;
            QList<QPointF> positions;
            for (const TRunGlyph& g : run.Glyphs) {
                // Blanks and control characters advance but show nothing.
                if (g.Font != static_cast<int>(font) || g.Code <= 32) continue;
                glyphs.push_back(g.Glyph);
                positions.push_back(QPointF(origin.x() + g.X / aspect, baseline + g.Y) / FScale);
            }
            if (glyphs.isEmpty()) continue;
            QGlyphRun glyphRun;
            glyphRun.setRawFont(FFonts[font].Raw);
            glyphRun.setGlyphIndexes(glyphs);
            glyphRun.setPositions(positions);
            painter.drawGlyphRun(QPointF(0, 0), glyphRun);
        }
        painter.restore();
        if (HasStyle(style, TFontStyle::fsUnderline) || HasStyle(style, TFontStyle::fsStrikeOut)) {
            const TRunTransform at(painter, origin.x(), origin.y(), 0, 1);
            DrawDecorations(painter, style, Metrics().Ascent, run.Width / aspect, Metrics().Ascent, Decorations());
        }
    }

    QRawFont GlyphFont(int font) const override {
        return font >= 0 && static_cast<size_t>(font) < FFonts.size() ? FFonts[font].Raw : QRawFont();
    }

    TDecorationMetrics Decorations() const override {
        return {FFonts[0].Raw.lineThickness() * FScale, FFonts[0].Raw.underlinePosition() * FScale};
    }

protected:
    TGlyphRef GlyphFor(char32_t ch) const override {
        if (ch < FLatinGlyphs.size() && FLatinGlyphs[ch].Glyph != kUnknownGlyph) return FLatinGlyphs[ch];
        if (ch >= FLatinGlyphs.size()) {
            auto it = FOtherGlyphs.constFind(ch);
            if (it != FOtherGlyphs.constEnd()) return it.value();
        }
        const TGlyphRef ref = FindGlyph(ch);
        if (ch < FLatinGlyphs.size())
            FLatinGlyphs[ch] = ref;
        else
            FOtherGlyphs.insert(ch, ref);
        return ref;
    }

    int MeasureAdvance(char32_t ch) const override {
        // Design metrics: the advance scales with the size, free of hinting;
        // the em is in vertical pixels, the advance in horizontal ones.
        const TGlyphRef ref = GlyphFor(ch);
        const QList<QPointF> adv = FFonts[static_cast<size_t>(ref.Font)].Raw.advancesForGlyphIndexes(
            QList<quint32>{ref.Glyph}, QRawFont::SeparateAdvances | QRawFont::UseDesignMetrics);
        return adv.isEmpty() ? 0 : RoundAway(adv.first().x() * FScale * Aspect());
    }

    double Shape(QStringView text, bool rtl, std::vector<TRunGlyph>& glyphs) const override {
        // The piece is shaped with the font that has its first letter.
        const QChar first = text[0];
        const int font = first.isSurrogate() ? 0 : GlyphFor(first.unicode()).Font;
        TFontEntry& entry = FFonts[static_cast<size_t>(font)];
        if (!entry.Shaper) entry.Shaper = std::make_unique<THarfBuzzFont>(entry.Raw, Em());
        return entry.Shaper->Shape(text, rtl, font, Aspect(), glyphs);
    }

private:
    static constexpr quint32 kUnknownGlyph = 0xffffffffu;

    struct TFontEntry {
        QRawFont Raw;
        std::unique_ptr<THarfBuzzFont> Shaper;  // made when a piece is first shaped with the font
    };

    static quint32 GlyphIn(const QRawFont& raw, char32_t ch) {
        const QList<quint32> g = raw.glyphIndexesForString(QString::fromUcs4(&ch, 1));
        return g.isEmpty() ? 0 : g.first();
    }

    // The face's own glyph; else the one of the face fontconfig prefers for
    // the character at the same size and style; else the missing-glyph box.
    TGlyphRef FindGlyph(char32_t ch) const {
        const quint32 own = GlyphIn(FFonts[0].Raw, ch);
        if (own != 0 || ch <= 32 || !FFonts[0].Raw.isValid()) return {0, own};
        const TFontRequest request{FFonts[0].Raw.familyName(), HasStyle(FStyle, TFontStyle::fsBold),
                                   HasStyle(FStyle, TFontStyle::fsItalic)};
        const QString family = FallbackFamily(request, ch);
        if (family.isEmpty()) return {0, 0};
        auto known = FFallbacks.constFind(family);
        int font = known != FFallbacks.constEnd() ? known.value() : -1;
        if (font < 0) {
            QRawFont raw = LoadRawFont(family, LoadedEm(Em()), FStyle);
            if (!raw.isValid()) return {0, 0};
            font = static_cast<int>(FFonts.size());
            FFonts.push_back({std::move(raw), nullptr});
            FFallbacks.insert(family, font);
        }
        const quint32 glyph = GlyphIn(FFonts[static_cast<size_t>(font)].Raw, ch);
        return glyph != 0 ? TGlyphRef{font, glyph} : TGlyphRef{0, 0};
    }

    // Pixels of the em per pixel of the loaded font.
    static double ScaleFor(const QRawFont& raw, int em) { return raw.isValid() ? em / raw.pixelSize() : 1; }

    static TTextMetrics MetricsFor(const QRawFont& raw, int em, double aspect) {
        const double scale = ScaleFor(raw, em);
        TTextMetrics m;
        m.Ascent = RoundAway(raw.ascent() * scale);
        m.Descent = RoundAway(raw.descent() * scale);
        m.Height = m.Ascent + m.Descent;
        m.InternalLeading = std::max(0, m.Height - em);
        m.ExternalLeading = std::max(0, RoundAway(raw.leading() * scale));
        m.AveCharWidth = RoundAway(raw.averageCharWidth() * scale * aspect);
        return m;
    }

    double FScale;  // pixels of the em per pixel of the loaded fonts
    TFontStyles FStyle;
    // The face's own font first, then those that stand in for characters it
    // lacks, in the order they were first needed.
    mutable std::vector<TFontEntry> FFonts;
    mutable QHash<QString, int> FFallbacks;  // index in FFonts by family
    mutable std::array<TGlyphRef, 256> FLatinGlyphs;
    mutable QHash<char32_t, TGlyphRef> FOtherGlyphs;
};

class TRealFontEngine : public TFontEngine {
protected:
    std::shared_ptr<const TFontFace> CreateFace(const TLogFont& font) override {
        int em = 16;
        if (font.Height < 0) em = ClampEm(-int64_t{font.Height});
        if (font.Height > 0) {
            // A positive height asks for the whole cell: scale the em to fit it.
            const QRawFont probe = LoadRawFont(font.FaceName, 1000, font.Style);
            const double cell = probe.ascent() + probe.descent();
            em = ClampEm(cell > 0 ? std::llround(font.Height * 1000.0 / cell) : font.Height);
        }
        return std::make_shared<TRealFontFace>(LoadRawFont(font.FaceName, LoadedEm(em), font.Style), em, font.Aspect,
                                               font.Style);
    }
};

}  // namespace

TFontEngine& RealFontEngine() {
    // Never destroyed: its faces hold Qt's FreeType faces, and Qt's own data
    // for them may be gone by the time this would be, when it was first used
    // after this engine was made; the system frees it all at exit.
    static TRealFontEngine& engine = *new TRealFontEngine;
    return engine;
}

}  // namespace leaves
