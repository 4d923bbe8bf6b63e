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
#include <memory>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

class QPainter;

namespace leaves {

enum class TPenStyle : unsigned char { psSolid, psDash, psDot, psClear };
enum class TBrushStyle : unsigned char { bsSolid, bsClear };

/// A colour as the page image keeps it (ARGB), given as a QRgb, a QColor or one
/// of Qt's named colours. A bare QRgb would take Qt::red as the enumerator's
/// own number, 7: a transparent colour that draws nothing.
class TRgbColor {
public:
    constexpr TRgbColor(QRgb rgba) : FRgba(rgba) {}
    TRgbColor(const QColor& color) : FRgba(color.rgba()) {}
    TRgbColor(Qt::GlobalColor color) : FRgba(QColor(color).rgba()) {}
    constexpr operator QRgb() const { return FRgba; }

private:
    QRgb FRgba;
};

struct TPenSpec {
    TRgbColor Color = 0xff000000;
    int Width = 1;
    TPenStyle Style = TPenStyle::psSolid;
    friend bool operator==(const TPenSpec&, const TPenSpec&) = default;
};

struct TBrushSpec {
    TRgbColor Color = 0xffffffff;
    TBrushStyle Style = TBrushStyle::bsSolid;
    friend bool operator==(const TBrushSpec&, const TBrushSpec&) = default;
};

/// A run of text; (X, Y) is the top-left corner of its first character cell.
struct TTextOp {
    int X, Y;
    unsigned TextStart, TextLength;  ///< bytes in the image's text pool
    unsigned short FontIndex;        ///< into the image's font table
    bool Opaque;                     ///< background filled with BackColor
    QRgb Color;
    QRgb BackColor;
    int JustifyExtra;                ///< extra pixels spread over JustifyCount spaces
    int JustifyCount;
};
/// A run of text clipped to Clip, (X, Y) as for TTextOp; when Filled, Clip is
/// filled with FillColor first. No justification, no text background.
struct TTextRectOp {
    TRect Clip;
    int X, Y;
    unsigned TextStart, TextLength;
    unsigned short FontIndex;
    bool Filled;
    QRgb Color;
    QRgb FillColor;
};
struct TLineOp { int X1, Y1, X2, Y2; TPenSpec Pen; };
struct TPolygonOp { std::vector<QPoint> Points; TPenSpec Pen; TBrushSpec Brush; };
struct TRectangleOp { TRect Rect; TPenSpec Pen; TBrushSpec Brush; };
struct TFillRectOp { TRect Rect; TBrushSpec Brush; };
/// A bitmap stretched into Dest; a reversed edge mirrors it.
struct TImageOp { TRect Dest; unsigned ImageIndex; };

using TDrawOp = std::variant<TTextOp, TLineOp, TPolygonOp, TRectangleOp, TFillRectOp, TImageOp, TTextRectOp>;

struct TRecordedFont {
    TLogFont Font;
    std::shared_ptr<const TFontFace> Face;
};

/// The content of a recording: what a canvas collects and what an image holds.
struct LEAVES_EXPORT TRecording {
    std::vector<TDrawOp> Ops;
    QByteArray TextPool;
    std::vector<TRecordedFont> Fonts;
    std::vector<QImage> Images;  ///< shared handles, one per distinct image (by cacheKey)

    /// The text of a text operation: Length bytes of the pool from Start.
    QString PoolText(unsigned start, unsigned length) const {
        return QString::fromUtf8(TextPool.constData() + start, static_cast<qsizetype>(length));
    }
    /// Appends Other's operations moved by (Dx, Dy).
    void Append(const TRecording& other, int dx, int dy);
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

class LEAVES_EXPORT TMetafile {
public:
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetWidth(int w) { FWidth = w; }
    void SetHeight(int h) { FHeight = h; }

    const TRecording& Content() const { return FContent; }
    void SetContent(TRecording content) { FContent = std::move(content); }
    /// Hands the content over, leaving the image empty.
    TRecording TakeContent() { return std::exchange(FContent, {}); }
    /// Gives back the containers' spare room, for an image that is finished.
    void Squeeze();
    const std::vector<TDrawOp>& Ops() const { return FContent.Ops; }
    /// The text of a text operation of this image.
    QString TextOf(const TTextOp& op) const;
    const TRecordedFont& FontOf(const TTextOp& op) const { return FContent.Fonts[op.FontIndex]; }
    QString TextOf(const TTextRectOp& op) const;

    /// Plays the image one to one with its origin at (x, y).
    void Play(QPainter& painter, int x = 0, int y = 0) const;
    /// Plays the whole image (Width by Height) scaled into Dest; unclipped, what
    /// the image draws beyond its size shows beyond Dest (a clip is costly).
    void PlayScaled(QPainter& painter, const QRectF& dest, bool clip = true) const;

private:
    int FWidth = 0;
    int FHeight = 0;
    TRecording FContent;
};

}  // namespace leaves
