#include "base/Rounding.h"
#include <leaves/Metafile.h>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace leaves {

namespace {

QPen PenFor(const TPenSpec& p) {
    if (p.Style == TPenStyle::psClear) return QPen(Qt::NoPen);
    QPen pen(QColor::fromRgba(p.Color));
    pen.setWidth(p.Width > 0 ? p.Width : 0);  // 0 is the thinnest line the device draws
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (p.Style == TPenStyle::psDash) pen.setStyle(Qt::DashLine);
    if (p.Style == TPenStyle::psDot) pen.setStyle(Qt::DotLine);
    return pen;
}

QBrush BrushFor(const TBrushSpec& b) {
    return b.Style == TBrushStyle::bsClear ? QBrush(Qt::NoBrush) : QBrush(QColor::fromRgba(b.Color));
}

// Replays one recording; Dx, Dy move every operation.
struct TPlayer {
    QPainter& Painter;
    const TRecording& Rec;
    int Dx, Dy;

    // A position moved by (Dx, Dy), saturated: a page may hold positions at
    // the ends of the int range.
    int X(int x) const { return SaturateInt(int64_t{x} + Dx); }
    int Y(int y) const { return SaturateInt(int64_t{y} + Dy); }

    void operator()(const TTextOp& op) const {
        const TRecordedFont& font = Rec.Fonts[op.FontIndex];
        const TDrawnRun run = DrawnRun(Rec, op);
        const int x = X(run.X), y = Y(op.Y);
        if (op.Opaque) {
            const TTextMetrics& m = font.Face->Metrics();
            // In doubles: a run at the end of the int range has no int right edge.
            const double w = double(font.Face->TextWidth(run.Text)) + run.JustifyExtra;
            Painter.fillRect(QRectF(x, y, w, m.Height), QColor::fromRgba(op.BackColor));
        }
        font.Face->Draw(Painter, x, y, run.Text, QColor::fromRgba(op.Color), font.Font.Style, font.Font.Escapement,
                        run.JustifyExtra, op.JustifyCount);
    }
    void operator()(const TLineOp& op) const {
        Painter.setPen(PenFor(op.Pen));
        Painter.drawLine(QPointF(double(op.X1) + Dx, double(op.Y1) + Dy),
                         QPointF(double(op.X2) + Dx, double(op.Y2) + Dy));
    }
    void operator()(const TPolygonOp& op) const {
        Painter.setPen(PenFor(op.Pen));
        Painter.setBrush(BrushFor(op.Brush));
        QPolygon poly(static_cast<qsizetype>(op.Points.size()));
        for (size_t i = 0; i < op.Points.size(); ++i)
            poly[static_cast<qsizetype>(i)] = QPoint(X(op.Points[i].x()), Y(op.Points[i].y()));
        Painter.drawPolygon(poly);
    }
    void operator()(const TRectangleOp& op) const {
        // The outline runs along the inside of the exclusive rectangle.
        Painter.setPen(PenFor(op.Pen));
        Painter.setBrush(BrushFor(op.Brush));
        const double inset = op.Pen.Style == TPenStyle::psClear ? 0 : op.Pen.Width / 2.0;
        Painter.drawRect(op.Rect.ToQRectF().translated(Dx, Dy).adjusted(inset, inset, -inset, -inset));
    }
    void operator()(const TFillRectOp& op) const {
        Painter.fillRect(op.Rect.ToQRectF().translated(Dx, Dy), BrushFor(op.Brush));
    }
    void operator()(const TImageOp& op) const {
        const QRectF dest = op.Dest.ToQRectF().translated(Dx, Dy);
        if (dest.width() == 0 || dest.height() == 0) return;
        // The stored image keeps its own resolution and is scaled here, for
        // this painter, so every device gets the sharpest version it can show;
        // a PDF keeps the pixels exact instead of recompressing them as JPEG.
        Painter.save();
        Painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        Painter.setRenderHint(QPainter::LosslessImageRendering, true);
        // Qt's drawImage does not mirror for a negative extent: flip the
        // coordinate system instead, so the image still spans the two edges.
        Painter.translate(dest.topLeft());
        Painter.scale(dest.width() < 0 ? -1 : 1, dest.height() < 0 ? -1 : 1);
        Painter.drawImage(QRectF(0, 0, std::abs(dest.width()), std::abs(dest.height())), Rec.Images[op.ImageIndex]);
        Painter.restore();
    }
    void operator()(const TTextRectOp& op) const {
        // An empty or inverted rectangle shows nothing. Edges are compared and
        // moved as doubles: a saturated edge must not overflow.
        if (op.Clip.Right <= op.Clip.Left || op.Clip.Bottom <= op.Clip.Top) return;
        const QRectF clip(QPointF(double(op.Clip.Left) + Dx, double(op.Clip.Top) + Dy),
                          QPointF(double(op.Clip.Right) + Dx, double(op.Clip.Bottom) + Dy));
        Painter.save();
        Painter.setClipRect(clip, Qt::IntersectClip);
        if (op.Filled) Painter.fillRect(clip, QColor::fromRgba(op.FillColor));
        const TRecordedFont& font = Rec.Fonts[op.FontIndex];
        font.Face->Draw(Painter, X(op.X), Y(op.Y), Rec.PoolText(op.TextStart, op.TextLength),
                        QColor::fromRgba(op.Color), font.Font.Style, font.Font.Escapement, 0, 0);
        Painter.restore();
    }
};

}  // namespace

QStringView PageCountToken() { return u"<<pagecount>>"; }

TDrawnRun DrawnRun(const TRecording& rec, const TTextOp& op) {
    TDrawnRun run{rec.PoolText(op.TextStart, op.TextLength), op.X, op.JustifyExtra};
    if (op.CountAnchor == TCountAnchor::caNone || rec.PageCount <= 0) return run;
    const qsizetype at = run.Text.indexOf(PageCountToken(), 0, Qt::CaseInsensitive);
    if (at < 0) return run;
    const TFontFace& face = *rec.Fonts[op.FontIndex].Face;
    const int before = face.TextWidth(run.Text);
    run.Text.replace(at, PageCountToken().size(), QString::number(rec.PageCount));
    const int64_t change = int64_t{before} - face.TextWidth(run.Text);
    // Justified: the spaces take up the change, so the run still ends where
    // it was laid out to end. Otherwise the anchor stays where it was.
    if (op.JustifyCount > 0)
        run.JustifyExtra = SaturateInt(int64_t{op.JustifyExtra} + change);
    else if (op.CountAnchor == TCountAnchor::caRight)
        run.X = SaturateInt(int64_t{op.X} + change);
    else if (op.CountAnchor == TCountAnchor::caCentre)
        run.X = SaturateInt(int64_t{op.X} + change / 2);
    return run;
}

unsigned short TRecording::AddFont(const TLogFont& font, const std::shared_ptr<const TFontFace>& face) {
    for (size_t i = 0; i < Fonts.size(); ++i)
        if (Fonts[i].Face == face && Fonts[i].Font == font) return static_cast<unsigned short>(i);
    Fonts.push_back({font, face});
    return static_cast<unsigned short>(Fonts.size() - 1);
}

unsigned TRecording::AddImage(const QImage& image) {
    const qint64 key = image.cacheKey();
    for (size_t i = 0; i < Images.size(); ++i)
        if (Images[i].cacheKey() == key) return static_cast<unsigned>(i);
    Images.push_back(image);
    return static_cast<unsigned>(Images.size() - 1);
}

namespace {

// Moves an operation by (Dx, Dy), or only down when not MovesX (a group
// placed where it began). Coordinates saturate: content recorded far outside
// the sheet stays there.
template <bool MovesX>
void Move(TDrawOp& op, int dx, int dy) {
    const auto x = [dx](int& v) {
        if constexpr (MovesX) v = SaturateInt(int64_t{v} + dx);
    };
    const auto y = [dy](int& v) { v = SaturateInt(int64_t{v} + dy); };
    const auto rect = [&](TRect& r) {
        x(r.Left);
        y(r.Top);
        x(r.Right);
        y(r.Bottom);
    };
    std::visit(
        [&](auto& o) {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, TTextOp>) {
                x(o.X);
                y(o.Y);
            } else if constexpr (std::is_same_v<T, TLineOp>) {
                x(o.X1);
                y(o.Y1);
                x(o.X2);
                y(o.Y2);
            } else if constexpr (std::is_same_v<T, TPolygonOp>) {
                for (QPoint& p : o.Points) {
                    x(p.rx());
                    y(p.ry());
                }
            } else if constexpr (std::is_same_v<T, TTextRectOp>) {
                rect(o.Clip);
                x(o.X);
                y(o.Y);
            } else if constexpr (std::is_same_v<T, TImageOp>) {
                rect(o.Dest);
            } else {
                rect(o.Rect);
            }
        },
        op);
}

// Points an operation that changes recordings at its text, font and image
// there: its text moves by TextShift bytes, FontAt and ImageAt give the new
// table entries of the old ones.
template <typename TFontAt, typename TImageAt>
void Rehome(TDrawOp& op, int64_t textShift, const TFontAt& fontAt, const TImageAt& imageAt) {
    std::visit(
        [&](auto& o) {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, TTextOp> || std::is_same_v<T, TTextRectOp>) {
                o.TextStart = static_cast<unsigned>(o.TextStart + textShift);
                o.FontIndex = fontAt(o.FontIndex);
            } else if constexpr (std::is_same_v<T, TImageOp>) {
                o.ImageIndex = imageAt(o.ImageIndex);
            }
        },
        op);
}

}  // namespace

void TRecording::Append(const TRecording& other, int dx, int dy) {
    const qsizetype textBase = TextPool.size();
    TextPool.append(other.TextPool);
    std::vector<unsigned> imageMap;
    imageMap.reserve(other.Images.size());
    for (const QImage& image : other.Images) imageMap.push_back(AddImage(image));
    std::vector<unsigned short> fontMap;
    fontMap.reserve(other.Fonts.size());
    for (const TRecordedFont& f : other.Fonts) fontMap.push_back(AddFont(f.Font, f.Face));
    // Grown geometrically: appending group after group to one page stays in
    // proportion to what is appended.
    const size_t needed = Ops.size() + other.Ops.size();
    if (needed > Ops.capacity()) Ops.reserve(std::max(needed, 2 * Ops.capacity()));
    for (const TDrawOp& from : other.Ops) {
        TDrawOp& op = Ops.emplace_back(from);
        Move<true>(op, dx, dy);
        Rehome(
            op, textBase, [&](unsigned short i) { return fontMap[i]; }, [&](unsigned i) { return imageMap[i]; });
    }
}

void TRecording::MoveSince(const TRecordingMark& mark, int dx, int dy) {
    for (size_t i = mark.Ops; i < Ops.size(); ++i)
        if (dx == 0)
            Move<false>(Ops[i], dx, dy);
        else
            Move<true>(Ops[i], dx, dy);
}

TRecording TRecording::TakeSince(const TRecordingMark& mark) {
    TRecording taken;
    taken.TextPool = TextPool.sliced(mark.Pool);
    TextPool.truncate(mark.Pool);
    const auto first = Ops.begin() + static_cast<std::ptrdiff_t>(mark.Ops);
    taken.Ops.assign(std::make_move_iterator(first), std::make_move_iterator(Ops.end()));
    Ops.erase(first, Ops.end());
    for (TDrawOp& op : taken.Ops)
        Rehome(
            op, -int64_t{mark.Pool}, [&](unsigned short i) { return taken.AddFont(Fonts[i].Font, Fonts[i].Face); },
            [&](unsigned i) { return taken.AddImage(Images[i]); });
    Fonts.erase(Fonts.begin() + static_cast<std::ptrdiff_t>(mark.Fonts), Fonts.end());
    Images.erase(Images.begin() + static_cast<std::ptrdiff_t>(mark.Images), Images.end());
    return taken;
}

size_t TRecording::MemoryBytes(std::unordered_set<qint64>* countedImages) const {
    size_t bytes = sizeof(*this) + Ops.capacity() * sizeof(TDrawOp) + static_cast<size_t>(TextPool.capacity()) +
                   Fonts.capacity() * sizeof(TRecordedFont);
    for (const TDrawOp& op : Ops)
        if (const auto* p = std::get_if<TPolygonOp>(&op)) bytes += p->Points.capacity() * sizeof(QPoint);
    bytes += Images.capacity() * sizeof(QImage);
    for (const QImage& img : Images)
        if (!countedImages || countedImages->insert(img.cacheKey()).second)
            bytes += static_cast<size_t>(img.sizeInBytes());
    return bytes;
}

void TMetafile::Squeeze() {
    FContent.Ops.shrink_to_fit();
    FContent.TextPool.squeeze();
}

QString TMetafile::TextOf(const TTextOp& op) const { return FContent.PoolText(op.TextStart, op.TextLength); }

QString TMetafile::TextOf(const TTextRectOp& op) const { return FContent.PoolText(op.TextStart, op.TextLength); }

void TMetafile::Play(QPainter& painter, int x, int y) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const TPlayer player{painter, FContent, x, y};
    for (const TDrawOp& op : FContent.Ops) std::visit(player, op);
    painter.restore();
}

void TMetafile::PlayScaled(QPainter& painter, const QRectF& dest, bool clip) const {
    if (FWidth <= 0 || FHeight <= 0) return;
    painter.save();
    if (clip) painter.setClipRect(dest, Qt::IntersectClip);
    painter.translate(dest.topLeft());
    painter.scale(dest.width() / FWidth, dest.height() / FHeight);
    Play(painter);
    painter.restore();
}

}  // namespace leaves
