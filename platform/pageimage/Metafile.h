// SPDX-License-Identifier: MIT
#pragma once
// A recorded page image: a list of drawing operations in device pixels, with the
// sheet's top-left corner as origin. Each operation is a small plain struct; replay
// is one visitor. Texts are kept in one pool per image (UTF-8), fonts and images in
// small tables, so a page of prose stays compact.
#include <leaves/Export.h>
#include <leaves/FontEngine.h>
#include <leaves/Geometry.h>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QStringDecoder>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

class QPainter;

namespace leaves {

/// How lines are drawn.
enum class TPenStyle : unsigned char { psSolid, psDash, psDot, psClear };
/// How areas are filled.
enum class TBrushStyle : unsigned char { bsSolid, bsClear };

/// A colour as the page image keeps it (ARGB), given as a QRgb, a QColor or one
/// of Qt's named colours. A bare QRgb would take Qt::red as the enumerator's
/// own number, 7: a transparent colour that draws nothing.
class TRgbColor {
public:
    /// The colour 0xAARRGGBB.
    constexpr TRgbColor(QRgb rgba) : FRgba(rgba) {}
    /// The colour of a QColor.
    TRgbColor(const QColor& color) : FRgba(color.rgba()) {}
    /// One of Qt's named colours.
    TRgbColor(Qt::GlobalColor color) : FRgba(QColor(color).rgba()) {}
    /// The colour as 0xAARRGGBB.
    constexpr operator QRgb() const { return FRgba; }

private:
    QRgb FRgba;
};

/// A pen: colour, width in pixels and style.
struct TPenSpec {
    TRgbColor Color = 0xff000000;                                        ///< The line colour.
    int Width = 1;                                                       ///< The line width in pixels.
    TPenStyle Style = TPenStyle::psSolid;                                ///< Solid, dashed, dotted or none.
    friend bool operator==(const TPenSpec&, const TPenSpec&) = default;  ///< Member-wise comparison.
};

/// A brush: colour and style.
struct TBrushSpec {
    TRgbColor Color = 0xffffffff;                                            ///< The fill colour.
    TBrushStyle Style = TBrushStyle::bsSolid;                                ///< Solid or none.
    friend bool operator==(const TBrushSpec&, const TBrushSpec&) = default;  ///< Member-wise comparison.
};

/// How a run holding the page-count token keeps its place when the token is
/// replaced at replay: by its left edge, its right edge or its centre.
enum class TCountAnchor : unsigned char { caNone, caLeft, caRight, caCentre };

/// A run of text; (X, Y) is the top-left corner of its first character cell.
struct TTextOp {
    /// The corner of the first character cell.
    ///@{
    int X, Y;
    ///@}
    /// Bytes in the image's text pool (TRecording::PoolText).
    ///@{
    unsigned TextStart, TextLength;
    ///@}
    unsigned short FontIndex;  ///< Into the image's font table.
    bool Opaque;               ///< Background filled with BackColor.
    QRgb Color;                ///< The text colour.
    QRgb BackColor;            ///< The background colour, when Opaque.
    int JustifyExtra;          ///< Extra pixels spread over JustifyCount spaces.
    int JustifyCount;          ///< The number of spaces that share JustifyExtra.
    /// How the text keeps its place when the page-count token is replaced;
    /// caNone: the text holds no page-count token.
    TCountAnchor CountAnchor = TCountAnchor::caNone;
    /// The document's page count, which replaces the token when the text is
    /// drawn; 0 until the document is finished, and the token is then drawn
    /// as it stands. Kept here, where the operation has room to spare, so that
    /// a page without the token pays nothing for it.
    int PageCount = 0;
};
/// A run of text clipped to Clip, (X, Y) as for TTextOp; when Filled, Clip is
/// filled with FillColor first. No justification, no text background.
struct TTextRectOp {
    TRect Clip;  ///< What the text is clipped to.
    /// The corner of the first character cell.
    ///@{
    int X, Y;
    ///@}
    /// Bytes in the image's text pool (TRecording::PoolText).
    ///@{
    unsigned TextStart, TextLength;
    ///@}
    unsigned short FontIndex;  ///< Into the image's font table.
    bool Filled;               ///< Clip is filled with FillColor first.
    QRgb Color;                ///< The text colour.
    QRgb FillColor;            ///< The colour Clip is filled with.
};
/// A line from (X1, Y1) to (X2, Y2).
struct TLineOp {
    /// The ends.
    ///@{
    int X1, Y1, X2, Y2;
    ///@}
    TPenSpec Pen;  ///< The pen it is drawn with.
};
/// A closed polygon, filled by the odd-even rule.
struct TPolygonOp {
    /// The corners in the image's point pool (TRecording::PointsOf).
    ///@{
    unsigned PointStart, PointCount;
    ///@}
    TPenSpec Pen;      ///< The outline's pen.
    TBrushSpec Brush;  ///< The fill.
};
/// A rectangle, outlined and filled.
struct TRectangleOp {
    TRect Rect;        ///< Its edges.
    TPenSpec Pen;      ///< The outline's pen.
    TBrushSpec Brush;  ///< The fill.
};
/// A filled rectangle without an outline.
struct TFillRectOp {
    TRect Rect;        ///< Its edges.
    TBrushSpec Brush;  ///< The fill.
};
/// A bitmap stretched into Dest; a reversed edge mirrors it.
struct TImageOp {
    TRect Dest;           ///< Where the whole bitmap goes.
    unsigned ImageIndex;  ///< Into the image's image table.
};

/// One drawing operation of a page image: plain data, which a page's list
/// copies, moves and frees as a block of bytes.
using TDrawOp = std::variant<TTextOp, TLineOp, TPolygonOp, TRectangleOp, TFillRectOp, TImageOp, TTextRectOp>;
static_assert(std::is_trivially_copyable_v<TDrawOp>);

/// A font of a recording: the logical font and the face that measured and draws it.
struct TRecordedFont {
    TLogFont Font;                          ///< The logical font.
    std::shared_ptr<const TFontFace> Face;  ///< Its face.
};

/// How far a recording had come at some moment: what was recorded after it
/// can be moved or taken out again.
struct TRecordingMark {
    size_t Ops = 0;      ///< The operations recorded before it.
    qsizetype Pool = 0;  ///< The bytes of the text pool before it.
    size_t Points = 0;   ///< The points of the point pool before it.
    size_t Fonts = 0;    ///< The font table's entries before it.
    size_t Images = 0;   ///< The image table's entries before it.
};

/// The content of a recording: what a canvas collects and what an image holds.
struct LEAVES_EXPORT TRecording {
    std::vector<TDrawOp> Ops;          ///< The operations, in drawing order.
    QByteArray TextPool;               ///< The texts of the text operations, UTF-8.
    std::vector<QPoint> PointPool;     ///< The corners of the polygons.
    std::vector<TRecordedFont> Fonts;  ///< The fonts the text operations name by index.
    std::vector<QImage> Images;        ///< Shared handles, one per distinct image (by cacheKey).
    /// Whether a text operation may hold the page-count token (a CountAnchor
    /// other than caNone): TMetafile::SetPageCount looks at the operations
    /// only when it is set. The canvas sets it; Append and TakeSince carry it
    /// along (a recording whose token went elsewhere may keep it, which costs
    /// a look and nothing else). Set it on a recording built by hand.
    bool MayHoldPageCount = false;

    /// The text of a text operation: Length bytes of the pool from Start.
    QString PoolText(unsigned start, unsigned length) const {
        // Not QString::fromUtf8, which drops a leading U+FEFF as a byte order mark:
        // here it is a character of the text.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return utf8(QByteArrayView(TextPool.constData() + start, static_cast<qsizetype>(length)));
    }
    /// The corners of a polygon.
    std::span<const QPoint> PointsOf(const TPolygonOp& op) const {
        return {PointPool.data() + op.PointStart, op.PointCount};
    }
    /// Appends Other's operations moved by (Dx, Dy).
    void Append(const TRecording& other, int dx, int dy);
    /// Where the recording stands now.
    TRecordingMark Mark() const { return {Ops.size(), TextPool.size(), PointPool.size(), Fonts.size(), Images.size()}; }
    /// Where the recording stood when its operation Op (from 0; the count of
    /// operations for its end) was about to be recorded. Holds for a recording
    /// whose texts, corners, fonts and images come in the order its operations
    /// first use them, as a canvas records them and Append and TakeSince keep
    /// them: what follows the mark can then be taken out with TakeSince.
    TRecordingMark MarkAt(size_t op) const;
    /// Moves the operations recorded after Mark by (Dx, Dy).
    void MoveSince(const TRecordingMark& mark, int dx, int dy);
    /// Takes what was recorded after Mark out into a recording of its own (its
    /// texts, and the fonts and images it uses, in the order they are first
    /// used), leaving this one as it was at Mark.
    TRecording TakeSince(const TRecordingMark& mark);
    /// The index of Font in the font table, added the first time it is seen.
    unsigned short AddFont(const TLogFont& font, const std::shared_ptr<const TFontFace>& face);
    /// The index of Image in the image table, adding a shared handle (never a
    /// pixel copy) the first time it is seen.
    unsigned AddImage(const QImage& image);
    /// Bytes held by the recording, containers' spare capacity included. The
    /// pixels of an image whose cacheKey is already in CountedImages are not
    /// counted again; a set shared over the pages of a document counts each
    /// shared image once.
    size_t MemoryBytes(std::unordered_set<qint64>* countedImages = nullptr) const;
};

/// The page-count token, "<<pagecount>>": its first occurrence in a text
/// (letters in any case) stands for the document's page count.
LEAVES_EXPORT QStringView PageCountToken();

/// A text run as it is drawn: the page-count token replaced by the
/// operation's page count, and the run moved (or, justified, its spacing
/// changed) so that the edge or centre it was placed by stays put.
struct TDrawnRun {
    QString Text;      ///< The text with the token replaced.
    int X;             ///< The left edge it is drawn from.
    int JustifyExtra;  ///< Extra pixels spread over the run's JustifyCount spaces.
};
/// How the text operation Op of Rec is drawn.
LEAVES_EXPORT TDrawnRun DrawnRun(const TRecording& rec, const TTextOp& op);

/// A number that names one state of an image's content and no other: a new
/// one on every change, and on a copy or move on both sides, so whatever was
/// made from one state can tell whether it still holds.
class LEAVES_EXPORT TContentStamp {
public:
    TContentStamp() = default;
    /// A new stamp: the copy is another image.
    TContentStamp(const TContentStamp&) {}
    /// A new stamp, and a new one for Other, whose content has moved away.
    TContentStamp(TContentStamp&& other) noexcept { other.Renew(); }
    /// A new stamp: the content is another.
    TContentStamp& operator=(const TContentStamp&) {
        Renew();
        return *this;
    }
    /// New stamps on both sides.
    TContentStamp& operator=(TContentStamp&& other) noexcept {
        Renew();
        other.Renew();
        return *this;
    }
    /// Names a new state.
    void Renew() { FValue = Next(); }
    /// The state's number.
    uint64_t Value() const { return FValue; }

private:
    static uint64_t Next();
    uint64_t FValue = Next();
};

class TMetafilePrivate;

/// A recorded page image: a list of drawing operations in device pixels,
/// inspectable, and replayable onto any QPainter one to one or scaled.
/// Record into it with a TMetafileCanvas.
class LEAVES_EXPORT TMetafile {
public:
    /// An empty image of no size.
    TMetafile();
    /// An empty image of Width by Height device pixels.
    TMetafile(int width, int height);
    ~TMetafile();
    /// A copy of Other's size and content, with a stamp of its own.
    ///@{
    TMetafile(const TMetafile& other);
    TMetafile& operator=(const TMetafile& other);
    ///@}
    /// Takes Other's content, leaving it empty; both get new stamps. Not
    /// throwing, so that containers move images rather than copy them: the
    /// constructor's one allocation (the empty state left behind) failing ends
    /// the program.
    ///@{
    TMetafile(TMetafile&& other) noexcept;
    TMetafile& operator=(TMetafile&& other) noexcept;
    ///@}
    /// The image's width in device pixels.
    int Width() const;
    /// The image's height in device pixels.
    int Height() const;
    /// Sets the width.
    void SetWidth(int w);
    /// Sets the height.
    void SetHeight(int h);
    /// The number of what the image now draws: it changes with every change
    /// to size or content, and no other image state ever has it.
    uint64_t Stamp() const;

    /// The recorded operations, fonts, texts and images.
    const TRecording& Content() const;
    /// Replaces the content.
    void SetContent(TRecording content);
    /// Hands the content over, leaving the image empty.
    TRecording TakeContent();
    /// Sets the document's page count on the texts that hold the page-count token.
    void SetPageCount(int count);
    /// Replaces every occurrence of a page-value token ("<<carried>>",
    /// "<<brought>>", letters in any case) in the texts that hold it with
    /// Text, each text keeping the edge or centre it was placed by.
    void ReplacePageToken(QStringView token, QStringView text);
    /// Gives back the containers' spare room, for an image that is finished;
    /// what it draws is unchanged.
    void Squeeze();
    /// The operations, in drawing order.
    const std::vector<TDrawOp>& Ops() const;
    /// The text of a text operation of this image.
    QString TextOf(const TTextOp& op) const;
    /// The font of a text operation of this image.
    const TRecordedFont& FontOf(const TTextOp& op) const;
    /// The text of a clipped text operation of this image.
    QString TextOf(const TTextRectOp& op) const;
    /// The corners of a polygon of this image.
    std::span<const QPoint> PointsOf(const TPolygonOp& op) const;

    /// Plays the image one to one with its origin at (x, y).
    void Play(QPainter& painter, int x = 0, int y = 0) const;
    /// Plays the whole image (Width by Height) scaled into Dest; unclipped, what
    /// the image draws beyond its size shows beyond Dest (a clip is costly).
    void PlayScaled(QPainter& painter, const QRectF& dest, bool clip = true) const;

private:
    std::unique_ptr<TMetafilePrivate> FPrivate;
};

}  // namespace leaves
