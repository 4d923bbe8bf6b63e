#pragma once
// Text measurement with integer, additive advances at any device resolution.
// A face answers widths, fit counts and metrics for one logical font, and draws
// glyphs exactly at the positions it measures, so layout and output agree to
// the pixel. Faces are cached by the engine; a width is a table look-up once a
// character has been seen.
#include <leaves/Export.h>
#include <QColor>
#include <QHash>
#include <QRawFont>
#include <QString>
#include <QStringView>
#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class QPainter;

namespace leaves {

enum class TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;  ///< a set of TFontStyle bits

inline bool HasStyle(TFontStyles s, TFontStyle f) { return (s & static_cast<unsigned>(f)) != 0; }

/// The logical description of a canvas font, in device pixels.
struct TLogFont {
    QString FaceName;
    int Height = 0;          ///< negative: character (em) height; positive: cell height
    TFontStyles Style = 0;
    int Escapement = 0;      ///< tenths of a degree, counter-clockwise
    int Orientation = 0;
    int OutPrecision = 0;
    int CharSet = 1;
    int Pitch = 0;
    /// Horizontal device pixels per vertical one (DpiX / DpiY). Height is in
    /// vertical pixels; advances come out in horizontal ones, the design
    /// advance at the em height times Aspect, and glyphs are drawn stretched
    /// along the device's x axis by the same factor.
    double Aspect = 1;
    friend bool operator==(const TLogFont&, const TLogFont&) = default;
};

/// Text metrics in the sense of the classic device-context query.
struct TTextMetrics {
    int Ascent = 0;
    int Descent = 0;
    int Height = 0;             ///< Ascent + Descent
    int InternalLeading = 0;    ///< Height - em height
    int ExternalLeading = 0;
    int AveCharWidth = 0;
};

/// A run as a face draws it: each code point, its x offset from the run's start
/// with justification applied, and the whole run's width.
struct TRunLayout {
    std::vector<char32_t> Codes;
    std::vector<int> Offsets;
    int Width = 0;
};

/// Underline and strike-out lines of a face, in pixels.
struct TDecorationMetrics {
    double Thickness = 1;
    double UnderlineOffset = 0;  ///< below the baseline
};

class LEAVES_EXPORT TFontFace {
public:
    virtual ~TFontFace() = default;

    const TTextMetrics& Metrics() const { return FMetrics; }
    /// The em height the glyphs are drawn at, vertical pixels.
    int Em() const { return FEm; }
    /// The logical font's Aspect: horizontal pixels per vertical pixel.
    double Aspect() const { return FAspect; }
    /// False when the font could not be loaded: it then measures nothing.
    virtual bool Valid() const { return true; }
    /// Advance of one code point, horizontal device pixels.
    int Advance(char32_t ch) const {
        if (ch < FLatin.size()) {
            int a = FLatin[ch];
            if (a < 0) a = FLatin[ch] = MeasureAdvance(ch);
            return a;
        }
        return OtherAdvance(ch);
    }
    /// Width of a whole text (no justification).
    int TextWidth(QStringView text) const;
    /// Width of the first Count UTF-16 units of text.
    int TextExtent(QStringView text, qsizetype count) const { return TextWidth(text.left(count)); }
    /// Number of leading UTF-16 units whose advances add up to at most MaxWidth.
    /// A surrogate pair counts as one character and is never split.
    qsizetype FitCount(QStringView text, int maxWidth) const;

    /// Draws text with the top-left corner of its first character cell at (x, y),
    /// each glyph at its integer advance; Extra pixels are spread over the first
    /// BreakCount spaces. Escapement (tenths of a degree) turns the run
    /// counter-clockwise about (x, y); the turned run is then stretched along
    /// the device's x axis by Aspect, as the same run on square pixels would
    /// look on this device.
    virtual void Draw(QPainter& painter, int x, int y, QStringView text, const QColor& color,
                      TFontStyles style, int escapement, int extra, int breakCount) const = 0;
    /// Where Draw puts each code point of text: Extra pixels spread over the
    /// first BreakCount spaces, the remainder one pixel each to the first.
    TRunLayout LayOutRun(QStringView text, int extra, int breakCount) const;

    /// What a writer that embeds the font program needs to place the glyphs
    /// Draw places (PDF): the font they come from (its tables and glyph ids;
    /// loaded at no more than kLargestLoadedEm pixels, so its size may be
    /// below Em(); without glyphs, see HasGlyphs, when the face has none), the
    /// glyph of a code point in it, and the decoration lines (in vertical
    /// pixels at Em(), unstretched).
    virtual QRawFont GlyphFont() const = 0;
    virtual quint32 GlyphIndex(char32_t ch) const = 0;
    virtual TDecorationMetrics Decorations() const = 0;

protected:
    TFontFace(const TTextMetrics& metrics, int em, double aspect) : FMetrics(metrics), FEm(em), FAspect(aspect) {
        FLatin.fill(-1);
    }
    virtual int MeasureAdvance(char32_t ch) const = 0;

private:
    int OtherAdvance(char32_t ch) const;

    TTextMetrics FMetrics;
    int FEm;
    double FAspect;
    mutable std::array<int, 256> FLatin;
    mutable QHash<char32_t, int> FOther;
};

class LEAVES_EXPORT TFontEngine {
public:
    virtual ~TFontEngine() = default;
    /// The face for a logical font; Height < 0 is the em height in pixels.
    std::shared_ptr<const TFontFace> Face(const TLogFont& font);

protected:
    virtual std::shared_ptr<const TFontFace> CreateFace(const TLogFont& font) = 0;

private:
    struct Key {
        QString Face;
        int Height;
        bool Bold;
        bool Italic;
        double Aspect;
        friend bool operator==(const Key&, const Key&) = default;
    };
    friend size_t qHash(const Key& k, size_t seed) {
        return qHashMulti(seed, k.Face, k.Height, k.Bold, k.Italic, k.Aspect);
    }
    QHash<Key, std::shared_ptr<const TFontFace>> FFaces;
};

/// The engine on the real fonts of the machine (fontconfig substitution:
/// Arial is Liberation Sans, Courier New Liberation Mono).
LEAVES_EXPORT TFontEngine& RealFontEngine();

/// The engine in use for new canvases; the real one unless a test installs another.
LEAVES_EXPORT TFontEngine& CurrentFontEngine();
/// Installs an engine (not owned); nullptr restores the real one.
LEAVES_EXPORT void SetCurrentFontEngine(TFontEngine* engine);

}  // namespace leaves
