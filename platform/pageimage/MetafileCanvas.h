// SPDX-License-Identifier: MIT
#pragma once
// The recording canvas. Opened on a TMetafile it starts an empty recording;
// destroying it stores the recording as the image's content, replacing what
// the image held. Measurement goes through the same font face that replay
// draws with, so what the fit count says fits, fits on the page.
#include <leaves/Export.h>
#include <leaves/FontEngine.h>
#include <leaves/Geometry.h>
#include <leaves/Metafile.h>
#include <QColor>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace leaves {

/// Whether text output fills its cells' background first.
enum class TBkMode : unsigned char { bmOpaque, bmTransparent };

/// The canvas font: the logical font plus its colour.
struct TCanvasFont {
    TLogFont Log;              ///< The logical font.
    QColor Color = Qt::black;  ///< The text colour.
};

/// How a canvas starts: with an empty recording, or continuing the target's own
/// content (taken over, not copied), so that drawing adds to what it holds.
enum class TCanvasStart : unsigned char { csEmpty, csContinue };

/// Records drawing onto a TMetafile: text measured and drawn by the font
/// engine's faces, lines, shapes and images. The recording becomes the
/// image's content when the canvas is destroyed.
class LEAVES_EXPORT TMetafileCanvas {
public:
    /// A canvas recording for Target, measuring with Engine; Start says whether
    /// Target's own content is continued.
    explicit TMetafileCanvas(TMetafile& target, TFontEngine& engine = CurrentFontEngine(),
                             TCanvasStart start = TCanvasStart::csEmpty);
    ~TMetafileCanvas();
    TMetafileCanvas(const TMetafileCanvas&) = delete;
    TMetafileCanvas& operator=(const TMetafileCanvas&) = delete;

    /// The current font and its colour.
    const TCanvasFont& Font() const { return FFont; }
    /// Selects a font and its colour.
    void SetFont(const TCanvasFont& font);
    /// How many fonts have been selected on this canvas (SetFont, SelectFont):
    /// while it stays the same, so does the font.
    uint64_t FontSelections() const { return FFontSelections; }
    /// The logical font selected; returns the one selected before.
    TLogFont SelectFont(const TLogFont& font);
    TPenSpec Pen;                        ///< The pen of lines and outlines.
    TBrushSpec Brush;                    ///< The brush of fills.
    TBkMode BkMode = TBkMode::bmOpaque;  ///< Whether text fills its background.
    /// How a text holding the page-count token stays in place when the token
    /// is replaced at replay (see DrawnRun).
    TCountAnchor CountAnchor = TCountAnchor::caLeft;

    /// The face of the current font, which measures its text.
    const TFontFace& Face() const { return CurrentFace(); }
    /// The metrics of the current font.
    const TTextMetrics& TextMetrics() const { return CurrentFace().Metrics(); }
    /// Natural width of Text in the current font.
    int TextWidth(QStringView text) const;
    /// Natural width of Text in the current font.
    int TextWidth(const QString& text) const { return TextWidth(QStringView(text)); }
    /// Natural width of the first Count UTF-16 units.
    int TextExtent(QStringView text, qsizetype count) const;
    /// Fit count for MaxWidth; False when the font cannot measure.
    bool FitCount(QStringView text, int maxWidth, qsizetype& fit) const;

    /// Text output spreads Extra pixels over Count spaces of each string drawn
    /// until switched off with (0, 0).
    void SetTextJustification(int extra, int count) {
        FJustifyExtra = count > 0 ? extra : 0;
        FJustifyCount = count > 0 ? count : 0;
    }
    /// Draws Text with the top-left corner of its first cell at (X, Y).
    void TextOut(int x, int y, QStringView text);
    /// Draws Text with the top-left corner of its first cell at (X, Y).
    void TextOut(int x, int y, const QString& text) { TextOut(x, y, QStringView(text)); }
    /// Draws Text with its top-left corner at (X, Y), clipped to Rect; unless the
    /// brush is clear, Rect is filled with the brush colour first.
    void TextRect(const TRect& rect, int x, int y, QStringView text);
    /// As TextRect on a QStringView.
    void TextRect(const TRect& rect, int x, int y, const QString& text) { TextRect(rect, x, y, QStringView(text)); }

    /// Moves the pen position to (X, Y) without drawing.
    void MoveTo(int x, int y);
    /// Draws a line from the pen position to (X, Y), which becomes the pen position.
    void LineTo(int x, int y);
    /// The pen position.
    TPoint PenPos() const { return FPenPos; }
    /// A closed polygon, outlined with the pen and filled with the brush.
    void Polygon(const std::vector<QPoint>& points);
    /// A rectangle (right and bottom exclusive), outlined and filled.
    void Rectangle(int left, int top, int right, int bottom);
    /// Fills Rect with the brush, no outline.
    void FillRect(const TRect& rect);
    /// Draws another image one to one at (x, y).
    void Draw(int x, int y, const TMetafile& image);
    /// Draws a bitmap scaled into Rect, keeping a shared handle to its pixels;
    /// a null image draws nothing.
    void StretchDraw(const TRect& rect, const QImage& image);

    /// The recording so far (for inspection while the canvas is open).
    const TRecording& Recording() const { return FRecording; }
    /// Makes room for as many operations, text bytes and fonts as Like holds,
    /// so that a page recorded after one like it does not grow step by step.
    void ReserveLike(const TRecording& like);
    /// Where the recording stands now.
    TRecordingMark Mark() const { return FRecording.Mark(); }
    /// Moves what was recorded after Mark by (Dx, Dy).
    void MoveSince(const TRecordingMark& mark, int dx, int dy) { FRecording.MoveSince(mark, dx, dy); }
    /// Takes what was recorded after Mark out (see TRecording::TakeSince).
    TRecording TakeSince(const TRecordingMark& mark);
    /// Puts the pen, brush, modes, justification and pen position back as a
    /// canvas just opened has them; the font stays selected.
    void ResetState();
    /// Stores the recording as the image's content, as destroying the canvas
    /// does, and records on into Next from an empty recording, with the
    /// settings ResetState gives; the font stays selected, and the faces
    /// already looked up stay known.
    void Reopen(TMetafile& next);

private:
    /// The face of the current font, looked up once per font.
    const std::shared_ptr<const TFontFace>& FaceHandle() const { return FFace ? FFace : LookUpFace(); }
    const std::shared_ptr<const TFontFace>& LookUpFace() const;
    const TFontFace& CurrentFace() const { return *FaceHandle(); }
    /// Puts Text into the recording's pool at byte Start, Length bytes long;
    /// returns whether it holds a '<'.
    bool AddPoolText(QStringView text, unsigned& start, unsigned& length);
    /// The current font's entry in the recording's font table.
    unsigned short CurrentFontIndex() {
        return FFontIndex >= 0 ? static_cast<unsigned short>(FFontIndex) : AddCurrentFont();
    }
    unsigned short AddCurrentFont();
    /// Forgets the used fonts' entries in the recording's font table (not their faces).
    void ForgetFontEntries();
    /// Keeps the current font's face and recorded entry among the used fonts.
    void RememberFont();

    TMetafile* FTarget;
    TFontEngine& FEngine;
    TRecording FRecording;
    TCanvasFont FFont;
    QRgb FTextColor = FFont.Color.rgba();  ///< FFont's colour as text operations record it
    mutable std::shared_ptr<const TFontFace> FFace;
    int FFontIndex = -1;  ///< recorded font entry of the current font, -1 until used
    /// Fonts used before on this canvas with their faces and recorded entries:
    /// a document that goes back and forth between a few fonts (headings,
    /// body, notes) looks each up once.
    struct TUsedFont {
        TLogFont Log;
        std::shared_ptr<const TFontFace> Face;
        int Index = -1;
    };
    std::array<TUsedFont, 4> FUsedFonts;
    size_t FNextUsedFont = 0;
    uint64_t FFontSelections = 0;
    int FJustifyExtra = 0;
    int FJustifyCount = 0;
    TPoint FPenPos;
};

}  // namespace leaves
