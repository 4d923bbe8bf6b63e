// Faces on the machine's real fonts. Each character's advance is the font's
// design advance at the device size (times the font's aspect, for a device
// whose pixels are not square), rounded to whole pixels; glyphs are drawn
// at the sums of those rounded advances, so drawn text is exactly as wide as
// measured.
#include "base/Rounding.h"
#include "text/FaceDrawing.h"
#include "text/LoadedSize.h"
#include <leaves/FontEngine.h>
#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <optional>

namespace leaves {

namespace {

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
    return HasGlyphs(raw) ? raw : QRawFont();
}

class TRealFontFace : public TFontFace {
public:
    // Raw is the face's font loaded at LoadedEm(em) pixels (or invalid).
    TRealFontFace(QRawFont raw, int em, double aspect)
        : TFontFace(MetricsFor(raw, em, aspect), em, aspect), FRaw(std::move(raw)), FScale(ScaleFor(FRaw, em)) {
        FLatinGlyphs.fill(kUnknownGlyph);
    }

    bool Valid() const override { return FRaw.isValid(); }

    void Draw(QPainter& painter, int x, int y, QStringView text, const QColor& color,
              TFontStyles style, int escapement, int extra, int breakCount) const override {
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
        QList<quint32> glyphs;
        QList<QPointF> positions;
        glyphs.reserve(static_cast<qsizetype>(run.Codes.size()));
        positions.reserve(static_cast<qsizetype>(run.Codes.size()));
        for (size_t i = 0; i < run.Codes.size(); ++i) {
            // Blanks and control characters advance but show nothing.
            if (run.Codes[i] <= 32) continue;
            glyphs.push_back(GlyphIndex(run.Codes[i]));
            positions.push_back(QPointF(origin.x() + run.Offsets[i] / aspect, baseline) / FScale);
        }
        painter.setPen(color);
        if (!glyphs.isEmpty()) {
            QGlyphRun glyphRun;
            glyphRun.setRawFont(FRaw);
            glyphRun.setGlyphIndexes(glyphs);
            glyphRun.setPositions(positions);
            // The glyphs of a face larger than the loaded font, scaled up to its em.
            painter.save();
            if (FScale != 1) painter.scale(FScale, FScale);
            painter.drawGlyphRun(QPointF(0, 0), glyphRun);
            painter.restore();
        }
        if (HasStyle(style, TFontStyle::fsUnderline) || HasStyle(style, TFontStyle::fsStrikeOut)) {
            const TRunTransform at(painter, origin.x(), origin.y(), 0, 1);
            DrawDecorations(painter, style, Metrics().Ascent, run.Width / aspect, Metrics().Ascent, Decorations());
        }
    }

    QRawFont GlyphFont() const override { return FRaw; }

    quint32 GlyphIndex(char32_t ch) const override {
        if (ch < FLatinGlyphs.size() && FLatinGlyphs[ch] != kUnknownGlyph) return FLatinGlyphs[ch];
        const QString s = QString::fromUcs4(&ch, 1);
        const QList<quint32> g = FRaw.glyphIndexesForString(s);
        const quint32 glyph = g.isEmpty() ? 0 : g.first();
        if (ch < FLatinGlyphs.size()) FLatinGlyphs[ch] = glyph;
        return glyph;
    }

    TDecorationMetrics Decorations() const override {
        return {FRaw.lineThickness() * FScale, FRaw.underlinePosition() * FScale};
    }

protected:
    int MeasureAdvance(char32_t ch) const override {
        // Design metrics: the advance scales with the size, free of hinting;
        // the em is in vertical pixels, the advance in horizontal ones.
        const QList<QPointF> adv = FRaw.advancesForGlyphIndexes(
            QList<quint32>{GlyphIndex(ch)}, QRawFont::SeparateAdvances | QRawFont::UseDesignMetrics);
        return adv.isEmpty() ? 0 : RoundAway(adv.first().x() * FScale * Aspect());
    }

private:
    static constexpr quint32 kUnknownGlyph = 0xffffffffu;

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

    QRawFont FRaw;
    double FScale;
    mutable std::array<quint32, 256> FLatinGlyphs;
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
        return std::make_shared<TRealFontFace>(LoadRawFont(font.FaceName, LoadedEm(em), font.Style), em, font.Aspect);
    }
};

}  // namespace

TFontEngine& RealFontEngine() {
    static TRealFontEngine engine;
    return engine;
}

}  // namespace leaves
