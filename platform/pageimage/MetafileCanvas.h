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

class TMetafileCanvasPrivate;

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
    const TCanvasFont& Font() const;
    /// Selects a font and its colour.
    void SetFont(const TCanvasFont& font);
    /// How many fonts have been selected on this canvas (SetFont, SelectFont):
    /// while it stays the same, so does the font.
    uint64_t FontSelections() const;
    /// The logical font selected; returns the one selected before.
    TLogFont SelectFont(const TLogFont& font);
    /// The pen of lines and outlines, to read or change.
    ///@{
    TPenSpec& Pen();
    const TPenSpec& Pen() const;
    ///@}
    /// The brush of fills, to read or change.
    ///@{
    TBrushSpec& Brush();
    const TBrushSpec& Brush() const;
    ///@}
    /// Whether text fills its background (opaque, the default).
    TBkMode BkMode() const;
    /// Sets whether text fills its background.
    void SetBkMode(TBkMode mode);
    /// How a text holding the page-count token stays in place when the token
    /// is replaced at replay (see DrawnRun); left, the default.
    TCountAnchor CountAnchor() const;
    /// Sets how a text holding the page-count token stays in place.
    void SetCountAnchor(TCountAnchor anchor);

    /// The face of the current font, which measures its text.
    const TFontFace& Face() const;
    /// The metrics of the current font.
    const TTextMetrics& TextMetrics() const;
    /// Natural width of Text in the current font.
    int TextWidth(QStringView text) const;
    /// Natural width of Text in the current font.
    int TextWidth(const QString& text) const { return TextWidth(QStringView(text)); }
    /// Natural width of the first Count UTF-16 units.
    int TextExtent(QStringView text, qsizetype count) const;
    /// Fit count for MaxWidth; False when the font cannot measure.
    bool FitCount(QStringView text, int maxWidth, qsizetype& fit) const;

    /// Whether text output is laid out as lines of a right-to-left paragraph
    /// (false, the default: left to right).
    bool RightToLeft() const;
    /// Sets the direction of the paragraph text output belongs to: its runs
    /// are recorded after U+200F (see TFontFace::LayOutRun), and show their
    /// pieces in right-to-left order, a trailing "." at the left.
    void SetRightToLeft(bool rightToLeft);
    /// Text output spreads Extra pixels over the first Count justification
    /// points of each string drawn (its spaces, and the gaps of Chinese or
    /// Japanese text: JustificationPointCount) until switched off with (0, 0).
    void SetTextJustification(int extra, int count);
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
    TPoint PenPos() const;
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
    const TRecording& Recording() const;
    /// Makes room for as many operations, text bytes and fonts as Like holds,
    /// so that a page recorded after one like it does not grow step by step.
    void ReserveLike(const TRecording& like);
    /// Where the recording stands now.
    TRecordingMark Mark() const;
    /// Moves what was recorded after Mark by (Dx, Dy).
    void MoveSince(const TRecordingMark& mark, int dx, int dy);
    /// Takes what was recorded after Mark out (see TRecording::TakeSince).
    TRecording TakeSince(const TRecordingMark& mark);
    /// Puts the pen, brush, modes, direction, justification and pen position
    /// back as a canvas just opened has them; the font stays selected.
    void ResetState();
    /// Stores the recording as the image's content, as destroying the canvas
    /// does, and records on into Next from an empty recording, with the
    /// settings ResetState gives; the font stays selected, and the faces
    /// already looked up stay known.
    void Reopen(TMetafile& next);

private:
    std::unique_ptr<TMetafileCanvasPrivate> FPrivate;
};

}  // namespace leaves
