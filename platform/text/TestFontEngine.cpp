/*
 * Supplies faces whose metrics and advances come from integer arithmetic on the em, or from a
 * table of overrides, and not from an installed font. The engine turns the requested height into
 * an em and hands each face its own copy of the overrides. Drawing puts each character at its
 * measured offset, whatever width the drawing font gives it.
 */
#include "FaceDrawing.h"
#include "FontEngine.h"
#include <QFont>
#include <algorithm>

namespace {

int EmHeight(const TLogFont& font) {
    if (font.Height < 0) return -font.Height;
    // Height 20 gives em 16, whose ascent 16 and descent 4 add up to 20 again. Height 1 would
    // divide to 0, so it is raised to 1.
    if (font.Height > 0) return std::max(1, font.Height * 4 / 5);  // cell = em * 5 / 4
    return 16;
}

class TTestFontFace : public TFontFace {
public:
    TTestFontFace(const TLogFont& font, int em, const QHash<char32_t, int>& overrides, bool valid)
        : TFontFace(MetricsFor(em)), FOverrides(overrides), FEm(em), FValid(valid) {
        FDrawFont = QFont(QStringLiteral("Liberation Mono"));
        FDrawFont.setPixelSize(std::max(1, em));
        FDrawFont.setBold(HasStyle(font.Style, TFontStyle::fsBold));
        FDrawFont.setItalic(HasStyle(font.Style, TFontStyle::fsItalic));
    }

    bool Valid() const override { return FValid; }

    void Draw(QPainter& painter, int x, int y, QStringView text, const QColor& color,
              TFontStyles style, int escapement, int extra, int breakCount) const override {
        TRunTransform transform(painter, x, y, escapement);
        std::vector<char32_t> codes;
        const std::vector<int> offsets = GlyphOffsets(text, extra, breakCount, &codes);
        painter.setPen(color);
        painter.setFont(FDrawFont);
        const int baseline = Metrics().Ascent;
        for (size_t i = 0; i < codes.size(); ++i) {
            // Blanks and control characters are skipped only after the offsets are computed, so
            // what follows them keeps its place.
            if (codes[i] <= 32) continue;
            painter.drawText(offsets[i], baseline, QString::fromUcs4(&codes[i], 1));
        }
        // Offsets are left edges, so the last character's advance completes the width; an empty
        // run must not reach back().
        const int width = codes.empty() ? 0 : offsets.back() + Advance(codes.back());
        DrawDecorations(painter, style, baseline, width, Metrics().Ascent, FEm / 16.0, FEm / 8.0);
    }

protected:
    int MeasureAdvance(char32_t ch) const override {
        auto it = FOverrides.constFind(ch);
        // An override is returned as it stands, even zero; the lower bound applies only to the
        // half-em default.
        return it != FOverrides.constEnd() ? it.value() : std::max(1, FEm / 2);
    }

private:
    // Static because it runs for the base class's constructor, before FEm is set.
    static TTextMetrics MetricsFor(int em) {
        TTextMetrics m;
        m.Ascent = em;
        m.Descent = em / 4;
        m.Height = m.Ascent + m.Descent;
        m.InternalLeading = m.Height - em;
        m.ExternalLeading = 0;
        m.AveCharWidth = std::max(1, em / 2);
        return m;
    }

    QHash<char32_t, int> FOverrides;
    int FEm;
    bool FValid;
    QFont FDrawFont;
};

}  // namespace

std::shared_ptr<const TFontFace> TTestFontEngine::CreateFace(const TLogFont& font) {
    // Validity is fixed when the face is made; an invalid one still measures and draws.
    return std::make_shared<TTestFontFace>(font, EmHeight(font), FOverrides, !FFailing);
}
