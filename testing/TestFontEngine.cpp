// SPDX-License-Identifier: MIT
#include <leaves/testing/TestFontEngine.h>

#include "base/Rounding.h"
#include "text/FaceDrawing.h"
#include "text/LoadedSize.h"
#include <QFont>
#include <QHash>
#include <QRawFont>
#include <algorithm>

namespace leaves {

namespace {

// Builds font faces whose metrics and advances come from arithmetic on the em height, so measuring
// doesn't depend on installed fonts; only the drawn glyphs come from a QFont. CreateFace turns the
// requested height into an em and hands the face a copy of the advance overrides and the failure
// flag, so later SetAdvance or SetFailing calls leave existing faces unchanged. Draw places each
// glyph where the run layout puts it, not where the QFont's own advances would.
int EmHeight(const TLogFont& font) {
    // Widened before negating, because the lowest int has no positive counterpart in 32 bits.
    if (font.Height < 0) return ClampEm(-int64_t{font.Height});
    // Multiplied before dividing, in 64 bits so that a large height can't overflow: 20 gives 80 /
    // 5 = 16, and 21 gives 84 / 5 = 16 as well.
    if (font.Height > 0) return ClampEm(int64_t{font.Height} * 4 / 5);  // cell = em * 5 / 4
    return 16;
}

class TTestFontFace : public TFontFace {
public:
    TTestFontFace(const TLogFont& font, int em, const QHash<char32_t, int>& overrides, bool valid)
        : TFontFace(MetricsFor(em, font.Aspect), em, font.Aspect),
          FOverrides(overrides),
          FValid(valid),
          FDrawScale(double(em) / LoadedEm(em)) {
        FDrawFont = QFont(QStringLiteral("Liberation Mono"));
        FDrawFont.setPixelSize(LoadedEm(em));
        FDrawFont.setBold(HasStyle(font.Style, TFontStyle::fsBold));
        FDrawFont.setItalic(HasStyle(font.Style, TFontStyle::fsItalic));
    }

    bool Valid() const override { return FValid; }

    void Draw(QPainter& painter, int x, int y, QStringView text, const QColor& color, TFontStyles style, int escapement,
              int extra, int breakCount) const override {
        TRunTransform transform(painter, x, y, escapement, Aspect());
        const TRunLayout run = LayOutRun(text, extra, breakCount);
        painter.setPen(color);
        painter.setFont(FDrawFont);
        const int baseline = Metrics().Ascent;
        // The glyphs of a face larger than the loaded font, scaled up to its em.
        painter.save();
        if (FDrawScale != 1) painter.scale(FDrawScale, FDrawScale);
        for (const TRunGlyph& g : run.Glyphs) {
            // Spaces and control characters paint nothing; the room they take is already in the X
            // of the glyphs after them.
            if (g.Code <= 32) continue;
            // Dividing by FDrawScale cancels the painter's scale for the position, leaving only
            // the glyph enlarged: at scale 2 a glyph meant for 40 is drawn at 20 and lands on 40.
            painter.drawText(QPointF(g.X / Aspect(), baseline) / FDrawScale, QString::fromUcs4(&g.Code, 1));
        }
        // The decorations are measured in unscaled em pixels, so the glyph scale has to be gone
        // before they are drawn.
        painter.restore();
        DrawDecorations(painter, style, baseline, run.Width / Aspect(), Metrics().Ascent, Decorations());
    }

    // The font the glyphs are drawn from, loaded when first asked for.
    QRawFont GlyphFont(int font) const override {
        // This face has a single font, index 0, which is also the index GlyphFor returns.
        if (font != 0) return QRawFont();
        if (!FGlyphFont.isValid()) FGlyphFont = QRawFont::fromFont(FDrawFont);
        return FGlyphFont;
    }

    TDecorationMetrics Decorations() const override { return {Em() / 16.0, Em() / 8.0}; }

protected:
    TGlyphRef GlyphFor(char32_t ch) const override {
        const QList<quint32> g = GlyphFont(0).glyphIndexesForString(QString::fromUcs4(&ch, 1));
        return {0, g.isEmpty() ? 0 : g.first()};
    }

    int MeasureAdvance(char32_t ch) const override {
        auto it = FOverrides.constFind(ch);
        // An override is returned as given, without Aspect. Otherwise the em is halved in integers
        // before Aspect applies: em 15 at Aspect 2 gives 7 * 2 = 14, not 15.
        return it != FOverrides.constEnd() ? it.value() : HalfEm(Em(), Aspect());
    }

private:
    // The advance of every character: half the em, in horizontal pixels.
    static int HalfEm(int em, double aspect) { return std::max(1, RoundAway(em / 2 * aspect)); }

    // Static, as it runs for the base class's constructor, before this class's members exist. Em
    // 16 gives Descent 4, Height 20 and InternalLeading 4, so a requested cell height of 20 comes
    // back as 20.
    static TTextMetrics MetricsFor(int em, double aspect) {
        TTextMetrics m;
        m.Ascent = em;
        m.Descent = em / 4;
        m.Height = m.Ascent + m.Descent;
        m.InternalLeading = m.Height - em;
        m.ExternalLeading = 0;
        m.AveCharWidth = HalfEm(em, aspect);
        return m;
    }

    QHash<char32_t, int> FOverrides;
    bool FValid;
    double FDrawScale;  // pixels of the em per pixel of FDrawFont
    QFont FDrawFont;
    mutable QRawFont FGlyphFont;
};

}  // namespace

// The advances set for the engine's faces, and whether they fail.
class TTestFontEnginePrivate {
public:
    QHash<char32_t, int> Overrides;
    bool Failing = false;
};

TTestFontEngine::TTestFontEngine() : FPrivate(std::make_unique<TTestFontEnginePrivate>()) {}
TTestFontEngine::~TTestFontEngine() = default;

void TTestFontEngine::SetAdvance(char32_t ch, int advance) { FPrivate->Overrides[ch] = advance; }
void TTestFontEngine::SetFailing(bool failing) { FPrivate->Failing = failing; }

std::shared_ptr<const TFontFace> TTestFontEngine::CreateFace(const TLogFont& font) {
    // A failing engine still returns a face; the failure shows only in its Valid().
    return std::make_shared<TTestFontFace>(font, EmHeight(font), FPrivate->Overrides, !FPrivate->Failing);
}

}  // namespace leaves
