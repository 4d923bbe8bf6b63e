// SPDX-License-Identifier: MIT
// Faces on the machine's real fonts. Each character's advance is the font's
// design advance at the device size (times the font's aspect, for a device
// whose pixels are not square), rounded to whole pixels; glyphs are drawn
// at the sums of those rounded advances, so drawn text is exactly as wide as
// measured. A character the face lacks is measured and drawn with the face
// fontconfig prefers for it; pieces of scripts that are shaped, and letters
// with combining marks, are shaped by HarfBuzz with the first font that has
// every character of the piece, else cluster by cluster with the first that
// has every character of the cluster. An emoji sequence takes a colour font
// first, where one is installed, and its bitmap is drawn as an image.
#include "base/LeavesLog.h"
#include "base/Rounding.h"
#include "text/ColourGlyphs.h"
#include "text/Emoji.h"
#include "text/FaceDrawing.h"
#include "text/FontFacePrivate.h"
#include "text/HarfBuzzFont.h"
#include "text/Invisible.h"
#include "text/LoadedSize.h"
#include "text/SystemFonts.h"
#include <leaves/Exception.h>
#include <leaves/FontEngine.h>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <span>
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
    qCWarning(
        LeavesLog, "%s",
        qPrintable(QCoreApplication::translate(
                       "LeavesPlatform", "The font %1 %2 has no outlines that can be embedded: %3 %4 from %5 stands in")
                       .arg(raw.familyName(), raw.styleName(), standIn.Raw.familyName(), standIn.Raw.styleName(),
                            standIn.File)));
    return standIn.Raw;
}

// A family Qt's database does not list is looked up by fontconfig at once:
// left to Qt, the same answer would come from sorting every installed font
// into a list of fallbacks.
QString ListedFamily(const QString& family, bool italic) {
    static std::map<std::pair<QString, bool>, QString> listed;  // each name looked up once
    auto [it, added] = listed.try_emplace({family, italic}, family);
    if (added && !family.isEmpty() && !QFontDatabase::hasFamily(family)) {
        const QString preferred = PreferredFamily(family, italic);
        if (!preferred.isEmpty()) it->second = preferred;
    }
    return it->second;
}

QRawFont LoadRawFont(const QString& family, int pixelSize, TFontStyles style) {
    QFont f(ListedFamily(family, HasStyle(style, TFontStyle::fsItalic)));
    f.setPixelSize(std::max(1, pixelSize));
    f.setBold(HasStyle(style, TFontStyle::fsBold));
    f.setItalic(HasStyle(style, TFontStyle::fsItalic));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    // The face alone: characters it lacks are found through fontconfig here,
    // so Qt need not sort every installed font into a fallback list. Alone,
    // though, a face of a family that several foundries make is named with
    // its foundry ("Nimbus Sans [urw]"), which fontconfig and PDF readers do
    // not know: such a face is loaded as Qt names it among merged fonts.
    f.setStyleStrategy(QFont::NoFontMerging);
    QRawFont raw = QRawFont::fromFont(f);
    if (raw.familyName().endsWith(QLatin1Char(']'))) {
        f.setStyleStrategy(QFont::PreferDefault);
        raw = QRawFont::fromFont(f);
    }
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
        : TFontFace(MetricsFor(raw, em, aspect), em, aspect),
          FScale(ScaleFor(raw, em)),
          FStyle(style),
          FValid(raw.isValid()) {
        TFontFacePrivate::Of(*this).ColourEmoji = FValid && ColourEmojiInstalled();
        AddFont(std::move(raw));
        FLatinGlyphs.fill({0, kUnknownGlyph});
    }

    bool Valid() const override { return FValid; }

    void Draw(QPainter& painter, int x, int y, QStringView text, const QColor& color, TFontStyles style, int escapement,
              int extra, int breakCount) const override {
        TGlyphDrawing(*this, x, y, text, color, style, escapement, extra, breakCount).Draw(painter);
    }

    std::unique_ptr<const TRunDrawing> LayOutDrawing(int x, int y, QStringView text, const QColor& color,
                                                     TFontStyles style, int escapement, int extra,
                                                     int breakCount) const override {
        return std::make_unique<TGlyphDrawing>(*this, x, y, text, color, style, escapement, extra, breakCount);
    }

    QRawFont GlyphFont(int font) const override {
        return font >= 0 && static_cast<size_t>(font) < FFonts.size() ? FFonts[static_cast<size_t>(font)].Raw
                                                                      : QRawFont();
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
        // Parts of one font each, in the text's order: the whole piece where
        // a font has all of it, else its grapheme clusters, neighbours of the
        // same font together.
        struct TPart {
            qsizetype First, Count;
            int Font;
        };
        QVarLengthArray<TPart, 4> parts;
        if (const int font = CoveringFont(text); font >= 0) {
            parts.push_back({0, text.size(), font});
        } else {
            QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
            for (qsizetype at = 0; at < text.size();) {
                qsizetype next = clusters.toNextBoundary();
                if (next <= at) next = text.size();
                const QStringView cluster = text.mid(at, next - at);
                int clusterFont = CoveringFont(cluster);
                if (clusterFont < 0) clusterFont = cluster[0].isSurrogate() ? 0 : GlyphFor(cluster[0].unicode()).Font;
                if (!parts.isEmpty() && parts.back().Font == clusterFont)
                    parts.back().Count += next - at;
                else
                    parts.push_back({at, next - at, clusterFont});
                at = next;
            }
        }
        // Right to left, the first part is the rightmost.
        if (rtl) std::reverse(parts.begin(), parts.end());
        double pen = 0;
        for (const TPart& part : parts) {
            TFontEntry& entry = FFonts[static_cast<size_t>(part.Font)];
            if (!entry.Shaper) entry.Shaper = std::make_unique<THarfBuzzFont>(entry.Raw, Em());
            const size_t start = glyphs.size();
            const double width = entry.Shaper->Shape(text, part.First, part.Count, rtl, part.Font, Aspect(), glyphs);
            for (size_t g = start; g < glyphs.size(); ++g) glyphs[g].X += pen;
            pen += width;
        }
        return pen;
    }

private:
    static constexpr quint32 kUnknownGlyph = 0xffffffffu;

    // A run as the face draws it: one glyph run for each font its glyphs come
    // from, in the loaded fonts' pixels, and where and how they go.
    class TGlyphDrawing final : public TRunDrawing {
    public:
        TGlyphDrawing(const TRealFontFace& face, int x, int y, QStringView text, const QColor& color, TFontStyles style,
                      int escapement, int extra, int breakCount)
            : FCorner(x, y),
              FEscapement(escapement),
              FAspect(face.Aspect()),
              FScale(face.FScale),
              FColor(color),
              FStyle(style),
              FAscent(face.Metrics().Ascent),
              FLines(Decorated() ? face.Decorations() : TDecorationMetrics{}) {
            // A level run on square pixels is placed by its glyph positions
            // alone: the painter's transform stays as it is, so a PDF or
            // printer gets no state change per run.
            const QPoint origin = Turned() ? QPoint(0, 0) : FCorner;
            const TRunLayout run = face.LayOutRun(text, extra, breakCount);
            FWidth = run.Width / FAspect;
            const int baseline = origin.y() + FAscent;
            // Laying the run out may have brought in fonts for characters the face lacks.
            QVarLengthArray<qsizetype, 4> shown(static_cast<qsizetype>(face.FFonts.size()), 0);
            for (const TRunGlyph& g : run.Glyphs) {
                if (g.Code <= 32) continue;  // blanks and control characters advance but show nothing
                if (const TColourGlyphs* colour = face.FFonts[static_cast<size_t>(g.Font)].Colour) {
                    const QImage image = colour->Image(g.Glyph);
                    const QRectF box = colour->Box(g.X, g.Advance, face.Em(), FAspect);
                    if (!image.isNull()) FBitmaps.push_back({box.translated(origin.x(), baseline), image});
                } else {
                    ++shown[g.Font];
                }
            }
            for (qsizetype font = 0; font < shown.size(); ++font) {
                if (shown[font] == 0) continue;
                QList<quint32> glyphs;
                QList<QPointF> positions;
                glyphs.reserve(shown[font]);
                positions.reserve(shown[font]);
                for (const TRunGlyph& g : run.Glyphs) {
                    if (g.Font != font || g.Code <= 32) continue;  // a colour font's glyphs are never shown here
                    glyphs.push_back(g.Glyph);
                    positions.push_back(QPointF(origin.x() + g.X / FAspect, baseline + g.Y) / FScale);
                }
                QGlyphRun& glyphRun = FRuns.emplace_back();
                glyphRun.setRawFont(face.FFonts[static_cast<size_t>(font)].Raw);
                glyphRun.setGlyphIndexes(glyphs);
                glyphRun.setPositions(positions);
            }
        }

        void Draw(QPainter& painter) const override {
            std::optional<TRunTransform> turn;
            if (Turned()) turn.emplace(painter, FCorner.x(), FCorner.y(), FEscapement, FAspect);
            const QPoint origin = Turned() ? QPoint(0, 0) : FCorner;
            painter.setPen(FColor);
            // The glyphs of a face larger than the loaded fonts, scaled up to its em.
            if (FScale != 1) {
                painter.save();
                painter.scale(FScale, FScale);
            }
            for (const QGlyphRun& glyphRun : FRuns) painter.drawGlyphRun(QPointF(0, 0), glyphRun);
            if (FScale != 1) painter.restore();
            if (!FBitmaps.empty()) {
                painter.save();
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                for (const TBitmap& bitmap : FBitmaps) painter.drawImage(bitmap.Box, bitmap.Image);
                painter.restore();
            }
            if (Decorated()) {
                const TRunTransform at(painter, origin.x(), origin.y(), 0, 1);
                DrawDecorations(painter, FStyle, FAscent, FWidth, FAscent, FLines);
            }
        }

    private:
        bool Turned() const { return FEscapement != 0 || FAspect != 1; }
        bool Decorated() const {
            return HasStyle(FStyle, TFontStyle::fsUnderline) || HasStyle(FStyle, TFontStyle::fsStrikeOut);
        }

        QPoint FCorner;  // the top-left corner of the first character cell
        int FEscapement;
        double FAspect;
        double FScale;
        QColor FColor;
        TFontStyles FStyle;
        int FAscent;
        TDecorationMetrics FLines;
        double FWidth = 0;  // with justification, unstretched
        std::vector<QGlyphRun> FRuns;
        // The glyphs of colour fonts, as images in the frame of the glyph runs before their scale.
        struct TBitmap {
            QRectF Box;
            QImage Image;
        };
        std::vector<TBitmap> FBitmaps;
    };

    struct TFontEntry {
        QRawFont Raw;
        std::unique_ptr<THarfBuzzFont> Shaper;  // made when a piece is first shaped with the font
        const TColourGlyphs* Colour;            // its colour bitmaps, when its glyphs are those
    };

    // Adds a font to the face's; returns its index.
    int AddFont(QRawFont raw) const {
        const TColourGlyphs* colour = TColourGlyphs::Of(raw);
        FFonts.push_back({std::move(raw), nullptr, colour});
        return static_cast<int>(FFonts.size()) - 1;
    }

    static quint32 GlyphIn(const QRawFont& raw, char32_t ch) {
        const QList<quint32> g = raw.glyphIndexesForString(QString::fromUcs4(&ch, 1));
        return g.isEmpty() ? 0 : g.first();
    }

    // The face's own glyph; else the one of the face fontconfig prefers for
    // the character at the same size and style; else the missing-glyph box.
    TGlyphRef FindGlyph(char32_t ch) const {
        const quint32 own = GlyphIn(FFonts[0].Raw, ch);
        if (own != 0 || ch <= 32 || !FFonts[0].Raw.isValid()) return {0, own};
        const int font = FallbackFont({&ch, 1});
        const quint32 glyph = font > 0 ? GlyphIn(FFonts[static_cast<size_t>(font)].Raw, ch) : 0;
        return glyph != 0 ? TGlyphRef{font, glyph} : TGlyphRef{0, 0};
    }

    // The font, loaded for the face, of the face fontconfig prefers for
    // Chars, all of them; 0 when none has them all (or it does not load).
    int FallbackFont(std::span<const char32_t> chars) const {
        const TFontRequest request{FFonts[0].Raw.familyName(), HasStyle(FStyle, TFontStyle::fsBold),
                                   HasStyle(FStyle, TFontStyle::fsItalic)};
        return FamilyFont(FallbackFamily(request, chars));
    }

    // The font, loaded for the face, of Family; 0 when it is empty or does not load.
    int FamilyFont(const QString& family) const {
        if (family.isEmpty()) return 0;
        auto known = FFallbacks.constFind(family);
        if (known != FFallbacks.constEnd()) return known.value();
        QRawFont raw = LoadRawFont(family, LoadedEm(Em()), FStyle);
        if (!raw.isValid()) return 0;
        const int font = AddFont(std::move(raw));
        FFallbacks.insert(family, font);
        return font;
    }

    // The first font that has a glyph for every character of Text that shows
    // (for an emoji sequence a colour font, where the face draws them; else
    // the face's own, else the one fontconfig prefers), as written or
    // composed (a letter and its marks as one character); -1 when none has.
    int CoveringFont(QStringView text) const {
        const QString key = text.toString();
        auto known = FCoveringFonts.constFind(key);
        if (known != FCoveringFonts.constEnd()) return known.value();
        // The characters that show, as written and composed.
        std::array<std::vector<char32_t>, 2> forms;
        for (size_t f = 0; f < forms.size(); ++f)
            for (const char32_t ch : (f == 0 ? key : key.normalized(QString::NormalizationForm_C)).toUcs4())
                if (!IsDefaultIgnorable(ch)) forms[f].push_back(ch);
        const auto covers = [this](int font, const std::vector<char32_t>& shown) {
            const QRawFont& raw = FFonts[static_cast<size_t>(font)].Raw;
            return std::all_of(shown.begin(), shown.end(), [&raw](char32_t ch) { return GlyphIn(raw, ch) != 0; });
        };
        int found = -1;
        const bool emoji = TFontFacePrivate::Of(*this).ColourEmoji && EmojiSequenceEnd(key, 0) == key.size();
        if (const int colour = emoji ? FamilyFont(ColourFamily(forms[0])) : 0; colour > 0 && covers(colour, forms[0])) {
            found = colour;
        } else if (covers(0, forms[0]) || covers(0, forms[1])) {
            found = 0;
        } else if (FFonts[0].Raw.isValid()) {
            for (const std::vector<char32_t>& shown : forms) {
                const int font = FallbackFont(shown);
                if (font > 0 && covers(font, shown)) {
                    found = font;
                    break;
                }
            }
        }
        // Words repeat; a document of endless distinct ones looks them up again.
        if (FCoveringFonts.size() > 65536) FCoveringFonts.clear();
        FCoveringFonts.insert(key, found);
        return found;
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
    bool FValid;  // the face's own font loaded; asked by every fit count
    // The face's own font first, then those that stand in for characters it
    // lacks, in the order they were first needed.
    mutable std::vector<TFontEntry> FFonts;
    mutable QHash<QString, int> FFallbacks;  // index in FFonts by family
    mutable QHash<QString, int> FCoveringFonts;  // CoveringFont's answers by text
    mutable std::array<TGlyphRef, 256> FLatinGlyphs;
    mutable QHash<char32_t, TGlyphRef> FOtherGlyphs;
};

class TRealFontEngine : public TFontEngine {
protected:
    std::shared_ptr<const TFontFace> CreateFace(const TLogFont& font) override {
        RequireSystemFonts();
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

void RequireSystemFonts() {
    // Asked until fonts are found: from then on the answer stays. A platform
    // without a font database (Qt's "minimal") lists none and would give
    // every font as an empty box engine that has no family.
    static bool found = false;
    if (found) return;
    if (QFontDatabase::families().isEmpty())
        throw Exception(
            QCoreApplication::translate("LeavesPlatform", "No fonts are available on this display platform"));
    found = true;
}

TFontEngine& RealFontEngine() {
    // Never destroyed: its faces hold Qt's FreeType faces, and Qt's own data
    // for them may be gone by the time this would be, when it was first used
    // after this engine was made; the system frees it all at exit.
    static TRealFontEngine& engine = *new TRealFontEngine;
    return engine;
}

}  // namespace leaves
