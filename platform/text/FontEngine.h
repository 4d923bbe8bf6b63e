// SPDX-License-Identifier: MIT
#pragma once
// Text measurement with integer, additive advances at any device resolution.
// A face answers widths, fit counts and metrics for one logical font, and draws
// glyphs exactly at the positions it measures, so layout and output agree to
// the pixel. Faces are cached by the engine; a width is a table look-up once a
// character has been seen.
#include <leaves/Export.h>
#include <QColor>
#include <QRawFont>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <memory>
#include <vector>

class QPainter;

namespace leaves {

/// The style bits of a font.
enum class TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;  ///< A set of TFontStyle bits.

/// Whether the set S holds F.
inline bool HasStyle(TFontStyles s, TFontStyle f) { return (s & static_cast<unsigned>(f)) != 0; }

/// The logical description of a canvas font, in device pixels.
struct TLogFont {
    QString FaceName;       ///< The face's family name ("Arial", "Courier New").
    int Height = 0;         ///< Negative: character (em) height; positive: cell height.
    TFontStyles Style = 0;  ///< Bold, italic, underline, strike-out.
    int Escapement = 0;     ///< Tenths of a degree, counter-clockwise.
    int Orientation = 0;    ///< Kept with the font; glyphs turn with Escapement.
    int OutPrecision = 0;   ///< Kept with the font; no effect on measurement.
    int CharSet = 1;        ///< Kept with the font; no effect on measurement.
    int Pitch = 0;          ///< Kept with the font; no effect on measurement.
    /// Horizontal device pixels per vertical one (DpiX / DpiY). Height is in
    /// vertical pixels; advances come out in horizontal ones, the design
    /// advance at the em height times Aspect, and glyphs are drawn stretched
    /// along the device's x axis by the same factor.
    double Aspect = 1;
    /// Member-wise comparison; the name last, as fonts told apart mostly differ
    /// in size or style, and a name shared by both is equal without a look at it.
    friend bool operator==(const TLogFont& a, const TLogFont& b) {
        return a.Height == b.Height && a.Style == b.Style && a.Escapement == b.Escapement &&
               a.Orientation == b.Orientation && a.OutPrecision == b.OutPrecision && a.CharSet == b.CharSet &&
               a.Pitch == b.Pitch && a.Aspect == b.Aspect && SameName(a.FaceName, b.FaceName);
    }
    /// Whether two face names are equal; one string shared by both is, at a glance.
    static bool SameName(const QString& a, const QString& b) {
        return a.constData() == b.constData() ? a.size() == b.size() : a == b;
    }
};

/// Text metrics in the sense of the classic device-context query.
struct TTextMetrics {
    int Ascent = 0;           ///< Pixels above the baseline.
    int Descent = 0;          ///< Pixels below the baseline.
    int Height = 0;           ///< Ascent + Descent
    int InternalLeading = 0;  ///< Height - em height
    int ExternalLeading = 0;  ///< The font's line gap.
    int AveCharWidth = 0;     ///< The advance of a typical lower-case letter.
};

/// One glyph of a run as a face draws it. Positions are from the run's
/// start: X in horizontal device pixels (justification applied), Y downwards
/// from the baseline in vertical pixels (shaped marks); Advance is the
/// glyph's own, without justification.
struct TRunGlyph {
    quint32 Glyph = 0;   ///< The glyph id in its font.
    int Font = 0;        ///< 0: the face's own font; from 1 the fonts that stand in for characters it lacks.
    double X = 0;        ///< From the run's start, horizontal pixels.
    double Y = 0;        ///< Downwards from the baseline, vertical pixels.
    double Advance = 0;  ///< The glyph's own advance.
    char32_t Code = 0;   ///< The first code point the glyph is drawn for.
    /// The UTF-16 units of the text it is drawn for (its cluster).
    ///@{
    qsizetype First = 0;
    qsizetype Count = 0;
    ///@}
    bool RightToLeft = false;  ///< Shaped right to left, or a character at a right-to-left level.
};

/// A run as a face draws it: its glyphs left to right, right-to-left pieces
/// in the order the bidirectional algorithm shows them, and the run's width.
struct TRunLayout {
    std::vector<TRunGlyph> Glyphs;  ///< Left to right.
    int Width = 0;                  ///< The run's width with justification.
};

/// A run laid out once and drawn as often as asked, each time as the face's
/// Draw draws it (a page on screen is painted again and again). It refers to
/// its face, which must outlive every Draw.
class LEAVES_EXPORT TRunDrawing {
public:
    virtual ~TRunDrawing() = default;
    /// Draws the run onto Painter.
    virtual void Draw(QPainter& painter) const = 0;
};

/// Underline and strike-out lines of a face, in pixels.
struct TDecorationMetrics {
    double Thickness = 1;        ///< Line thickness.
    double UnderlineOffset = 0;  ///< Below the baseline.
};

class TFontFacePrivate;

/// One logical font at one size and resolution: integer advances, fit counts,
/// metrics, and glyphs drawn exactly where they were measured. Faces come
/// from a TFontEngine, which caches them.
class LEAVES_EXPORT TFontFace {
public:
    virtual ~TFontFace();
    TFontFace(const TFontFace&) = delete;
    TFontFace& operator=(const TFontFace&) = delete;

    /// The face's text metrics.
    const TTextMetrics& Metrics() const;
    /// The em height the glyphs are drawn at, vertical pixels.
    int Em() const;
    /// The logical font's Aspect: horizontal pixels per vertical pixel.
    double Aspect() const;
    /// False when the font could not be loaded: it then measures nothing.
    virtual bool Valid() const { return true; }
    /// Advance of one code point, horizontal device pixels: the glyph of the
    /// face's own font, or of the font standing in where it has none.
    int Advance(char32_t ch) const;
    /// Width of a whole text (no justification): the sum of its pieces'
    /// widths, a piece being a code point, or a run of a script that is
    /// shaped (Arabic, Hebrew, Indic, Thai), measured as shaped.
    int TextWidth(QStringView text) const;
    /// Width of the first Count UTF-16 units of text.
    int TextExtent(QStringView text, qsizetype count) const { return TextWidth(text.left(count)); }
    /// Number of leading UTF-16 units whose pieces add up to at most MaxWidth.
    /// A surrogate pair or a shaped piece is never split.
    qsizetype FitCount(QStringView text, int maxWidth) const;

    /// Draws text with the top-left corner of its first character cell at (x, y),
    /// each glyph at its integer advance; Extra pixels are spread over the first
    /// BreakCount justification points (JustificationPointCount). Escapement
    /// (tenths of a degree) turns the run
    /// counter-clockwise about (x, y); the turned run is then stretched along
    /// the device's x axis by Aspect, as the same run on square pixels would
    /// look on this device.
    virtual void Draw(QPainter& painter, int x, int y, QStringView text, const QColor& color, TFontStyles style,
                      int escapement, int extra, int breakCount) const = 0;
    /// What Draw draws for these arguments, laid out now, so that drawing it
    /// again lays nothing out. The text is copied. This form keeps the
    /// arguments and calls Draw each time; a face that draws glyphs of its
    /// own keeps those instead.
    virtual std::unique_ptr<const TRunDrawing> LayOutDrawing(int x, int y, QStringView text, const QColor& color,
                                                             TFontStyles style, int escapement, int extra,
                                                             int breakCount) const;
    /// The glyphs Draw draws for text: Extra pixels spread over the first
    /// BreakCount justification points (in the text's order, each share
    /// after its character), the remainder one pixel each to the first. A
    /// lone surrogate is drawn as U+FFFD. The run is ordered
    /// as a line of a left-to-right paragraph, or of a right-to-left one when
    /// it starts with U+200F (RLM, which is not drawn and takes no room, in
    /// TextWidth neither); brackets in right-to-left runs show mirrored.
    TRunLayout LayOutRun(QStringView text, int extra, int breakCount) const;

    /// What a writer that embeds the font programs needs to place the glyphs
    /// Draw places (PDF): the font a glyph comes from (TRunGlyph::Font; its
    /// tables and glyph ids, loaded at a bounded size, so its size may be
    /// below Em(); without glyphs when the face has none).
    virtual QRawFont GlyphFont(int font = 0) const = 0;
    /// The decoration lines, in vertical pixels at Em(), unstretched.
    virtual TDecorationMetrics Decorations() const = 0;

protected:
    /// A face with the given metrics, em height (vertical pixels) and aspect.
    TFontFace(const TTextMetrics& metrics, int em, double aspect);
    /// A glyph of one of the face's fonts.
    struct TGlyphRef {
        int Font = 0;       ///< As TRunGlyph::Font.
        quint32 Glyph = 0;  ///< The glyph id in that font.
    };
    /// The glyph a code point is drawn with (glyph 0 of font 0, the
    /// missing-glyph box, when no font has one), and its advance.
    virtual TGlyphRef GlyphFor(char32_t ch) const = 0;
    /// The advance of one code point, asked once per code point and cached.
    virtual int MeasureAdvance(char32_t ch) const = 0;
    /// Shapes a piece of one script, right to left when Rtl: its glyphs left
    /// to right, positioned from the piece's start, cluster units counted
    /// from the piece's start; returns its width in device pixels. Here each
    /// code point is its own glyph at its advance, for faces without shaping.
    virtual double Shape(QStringView text, bool rtl, std::vector<TRunGlyph>& glyphs) const;

private:
    friend class TFontFacePrivate;
    std::unique_ptr<TFontFacePrivate> FPrivate;
};

/// How many places of Text share the extra room of a justified line, as
/// TFontFace::Draw spreads it: its blanks, and, where ideographs, kana or
/// hangul syllables have fewer than one blank to four gaps beside them (a
/// Chinese or Japanese line), those gaps as well. The count to give with the
/// extra pixels, so that the run ends exactly that much further right.
LEAVES_EXPORT int JustificationPointCount(QStringView text);

class TFontEnginePrivate;

/// Makes and caches the faces of logical fonts. Subclass it (CreateFace) for
/// faces of another kind; TTestFontEngine in Leaves::Testing is one.
class LEAVES_EXPORT TFontEngine {
public:
    TFontEngine();
    virtual ~TFontEngine();
    TFontEngine(const TFontEngine&) = delete;
    TFontEngine& operator=(const TFontEngine&) = delete;
    /// The face for a logical font; Height < 0 is the em height in pixels.
    std::shared_ptr<const TFontFace> Face(const TLogFont& font);

protected:
    /// A new face for Font; Face() asks once per face name, height, weight, slant and aspect.
    virtual std::shared_ptr<const TFontFace> CreateFace(const TLogFont& font) = 0;

private:
    std::unique_ptr<TFontEnginePrivate> FPrivate;
};

/// The engine on the real fonts of the machine (fontconfig substitution:
/// Arial is Liberation Sans, Courier New Liberation Mono).
LEAVES_EXPORT TFontEngine& RealFontEngine();
/// Throws Exception "No fonts are available on this display platform" when
/// the platform Qt runs on offers no fonts at all (Qt's "minimal" platform);
/// the real engine asks it before it makes a face.
LEAVES_EXPORT void RequireSystemFonts();

/// The engine in use for new canvases; the real one unless a test installs another.
LEAVES_EXPORT TFontEngine& CurrentFontEngine();
/// Installs an engine (not owned); nullptr restores the real one.
LEAVES_EXPORT void SetCurrentFontEngine(TFontEngine* engine);

}  // namespace leaves
