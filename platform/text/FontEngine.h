#pragma once
// Text measurement with integer, additive advances at any device resolution.
// A face answers widths, fit counts and metrics for one logical font, and draws
// glyphs exactly at the positions it measures, so layout and output agree to
// the pixel. Faces are cached by the engine; a width is a table look-up once a
// character has been seen.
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

enum class TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;  // a set of TFontStyle bits

inline bool HasStyle(TFontStyles s, TFontStyle f) { return (s & static_cast<unsigned>(f)) != 0; }

// The logical description of a canvas font, in device pixels.
struct TLogFont {
    QString FaceName;
    int Height = 0;          // negative: character (em) height; positive: cell height
    TFontStyles Style = 0;
    int Escapement = 0;      // tenths of a degree, counter-clockwise
    int Orientation = 0;
    int OutPrecision = 0;
    int CharSet = 1;
    int Pitch = 0;
    // Horizontal device pixels per vertical one (DpiX / DpiY). Height is in
    // vertical pixels; advances come out in horizontal ones, the design
    // advance at the em height times Aspect, and glyphs are drawn stretched
    // along the device's x axis by the same factor.
    double Aspect = 1;
    friend bool operator==(const TLogFont&, const TLogFont&) = default;
};

// Text metrics in the sense of the classic device-context query.
struct TTextMetrics {
    int Ascent = 0;
    int Descent = 0;
    int Height = 0;             // Ascent + Descent
    int InternalLeading = 0;    // Height - em height
    int ExternalLeading = 0;
    int AveCharWidth = 0;
};

// One glyph of a run as a face draws it. Positions are from the run's
// start: X in horizontal device pixels (justification applied), Y downwards
// from the baseline in vertical pixels (shaped marks); Advance is the
// glyph's own, without justification.
struct TRunGlyph {
    quint32 Glyph = 0;
    int Font = 0;        // 0: the face's own font; from 1 the fonts that stand in for characters it lacks
    double X = 0;
    double Y = 0;
    double Advance = 0;
    char32_t Code = 0;   // the first code point the glyph is drawn for
    qsizetype First = 0;  // the UTF-16 units of the text it is drawn for (its cluster)
    qsizetype Count = 0;
    bool RightToLeft = false;  // from a piece shaped right to left
};

// A run as a face draws it: its glyphs left to right, right-to-left pieces
// in the order the bidirectional algorithm shows them, and the run's width.
struct TRunLayout {
    std::vector<TRunGlyph> Glyphs;
    int Width = 0;
};

// Underline and strike-out lines of a face, in pixels.
struct TDecorationMetrics {
    double Thickness = 1;
    double UnderlineOffset = 0;  // below the baseline
};

class TFontFace {
public:
    virtual ~TFontFace() = default;

    const TTextMetrics& Metrics() const { return FMetrics; }
    // The em height the glyphs are drawn at, vertical pixels.
    int Em() const { return FEm; }
    // The logical font's Aspect: horizontal pixels per vertical pixel.
    double Aspect() const { return FAspect; }
    // False when the font could not be loaded: it then measures nothing.
    virtual bool Valid() const { return true; }
    // Advance of one code point, horizontal device pixels: the glyph of the
    // face's own font, or of the font standing in where it has none.
    int Advance(char32_t ch) const {
        if (ch < FLatin.size()) {
            int a = FLatin[ch];
            if (a == kUnmeasured) a = FLatin[ch] = MeasureAdvance(ch);
            return a;
        }
        return OtherAdvance(ch);
    }
    // Width of a whole text (no justification): the sum of its pieces'
    // widths, a piece being a code point, or a run of a script that is
    // shaped (Arabic, Hebrew, Indic, Thai), measured as shaped.
    int TextWidth(QStringView text) const;
    // Width of the first Count UTF-16 units of text.
    int TextExtent(QStringView text, qsizetype count) const { return TextWidth(text.left(count)); }
    // What one walk over the leading pieces of a text that add up to at most
    // MaxWidth finds: a line break needs no second walk over the line.
    struct TFit {
        qsizetype Count = 0;      // UTF-16 units that fit; a surrogate pair or a shaped piece is never split
        int64_t Width = 0;        // their width
        int Spaces = 0;           // the spaces among them
        qsizetype FirstTab = -1;  // the first tab among them, -1 when none
        int64_t TabX = 0;         // the width before that tab
        int TabSpaces = 0;        // the spaces before that tab
        // All of them below U+0590, a glyph each: the width of any part is
        // the sum of its units' advances.
        bool Additive = true;
    };
    TFit Fit(QStringView text, int maxWidth) const;
    // Number of leading UTF-16 units whose pieces add up to at most MaxWidth.
    qsizetype FitCount(QStringView text, int maxWidth) const { return Fit(text, maxWidth).Count; }

    // Draws text with the top-left corner of its first character cell at (x, y),
    // each glyph at its integer advance; Extra pixels are spread over the first
    // BreakCount spaces. Escapement (tenths of a degree) turns the run
    // counter-clockwise about (x, y); the turned run is then stretched along
    // the device's x axis by Aspect, as the same run on square pixels would
    // look on this device.
    virtual void Draw(QPainter& painter, int x, int y, QStringView text, const QColor& color,
                      TFontStyles style, int escapement, int extra, int breakCount) const = 0;
    // The glyphs Draw draws for text: Extra pixels spread over the first
    // BreakCount spaces (in the text's order), the remainder one pixel each
    // to the first. A lone surrogate is drawn as U+FFFD.
    TRunLayout LayOutRun(QStringView text, int extra, int breakCount) const;

    // What a writer that embeds the font programs needs to place the glyphs
    // Draw places (PDF): the font a glyph comes from (TRunGlyph::Font; its
    // tables and glyph ids, loaded at no more than kLargestLoadedEm pixels,
    // so its size may be below Em(); without glyphs, see HasGlyphs, when the
    // face has none), and the decoration lines (in vertical pixels at Em(),
    // unstretched).
    virtual QRawFont GlyphFont(int font = 0) const = 0;
    virtual TDecorationMetrics Decorations() const = 0;

protected:
    TFontFace(const TTextMetrics& metrics, int em, double aspect) : FMetrics(metrics), FEm(em), FAspect(aspect) {
        FLatin.fill(kUnmeasured);
    }
    // A glyph of one of the face's fonts.
    struct TGlyphRef {
        int Font = 0;
        quint32 Glyph = 0;
    };
    // The glyph a code point is drawn with (glyph 0 of font 0, the
    // missing-glyph box, when no font has one), and its advance.
    virtual TGlyphRef GlyphFor(char32_t ch) const = 0;
    virtual int MeasureAdvance(char32_t ch) const = 0;
    // Shapes a piece of one script, right to left when Rtl: its glyphs left
    // to right, positioned from the piece's start, cluster units counted
    // from the piece's start; returns its width in device pixels. Here each
    // code point is its own glyph at its advance, for faces without shaping.
    virtual double Shape(QStringView text, bool rtl, std::vector<TRunGlyph>& glyphs) const;

private:
    struct TPiece;
    int OtherAdvance(char32_t ch) const;
    // The text's pieces in logical order, each with its width; notes whether
    // any could run right to left.
    std::vector<TPiece> Pieces(QStringView text, bool& mayRunRightToLeft) const;
    int ShapedWidth(QStringView piece) const;

    TTextMetrics FMetrics;
    int FEm;
    double FAspect;
    // Advances of the code units below 256; kUnmeasured, wider than any
    // line, until first asked for.
    static constexpr int kUnmeasured = INT_MAX;
    mutable std::array<int, 256> FLatin;
    mutable QHash<char32_t, int> FOther;
    mutable QHash<QString, int> FShaped;  // widths of shaped pieces
};

class TFontEngine {
public:
    virtual ~TFontEngine() = default;
    // The face for a logical font; Height < 0 is the em height in pixels.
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

// The engine on the real fonts of the machine (fontconfig substitution:
// Arial is Liberation Sans, Courier New Liberation Mono).
TFontEngine& RealFontEngine();

// Deterministic engine for tests: with em height E (pixels), every character
// advances E / 2 times the font's Aspect, rounded (at least 1), Ascent is E,
// Descent E / 4, InternalLeading E / 4, ExternalLeading 0; AveCharWidth is the
// advance. Advances of single characters can be overridden
// before the faces that use them are first asked for.
class TTestFontEngine : public TFontEngine {
public:
    void SetAdvance(char32_t ch, int advance) { FOverrides[ch] = advance; }
    // Faces created from now on report that they could not be loaded.
    void SetFailing(bool failing) { FFailing = failing; }

protected:
    std::shared_ptr<const TFontFace> CreateFace(const TLogFont& font) override;

private:
    QHash<char32_t, int> FOverrides;
    bool FFailing = false;
};

// The engine in use for new canvases; the real one unless a test installs another.
TFontEngine& CurrentFontEngine();
// Installs an engine (not owned); nullptr restores the real one.
void SetCurrentFontEngine(TFontEngine* engine);
