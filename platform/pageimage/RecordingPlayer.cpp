// SPDX-License-Identifier: MIT
#include "pageimage/RecordingPlayer.h"

#include "base/Rounding.h"
#include <QPainter>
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

// A position moved by D, saturated: a page may hold positions at the ends of the int range.
int Moved(int v, int d) { return SaturateInt(int64_t{v} + d); }

TReadyText ReadyText(const TRecording& rec, const TTextOp& op, int dx, int dy) {
    const TRecordedFont& font = rec.Fonts[op.FontIndex];
    const TDrawnRun run = DrawnRun(rec, op);
    const int x = Moved(run.X, dx), y = Moved(op.Y, dy);
    TReadyText ready;
    if (op.Opaque) {
        // In doubles: a run at the end of the int range has no int right edge.
        const double w = double(font.Face->TextWidth(run.Text)) + run.JustifyExtra;
        ready.Background = QRectF(x, y, w, font.Face->Metrics().Height);
    }
    ready.Drawing = font.Face->LayOutDrawing(x, y, run.Text, QColor::fromRgba(op.Color), font.Font.Style,
                                             font.Font.Escapement, run.JustifyExtra, op.JustifyCount);
    return ready;
}

TReadyText ReadyText(const TRecording& rec, const TTextRectOp& op, int dx, int dy) {
    const TRecordedFont& font = rec.Fonts[op.FontIndex];
    return {QRectF(),
            font.Face->LayOutDrawing(Moved(op.X, dx), Moved(op.Y, dy), rec.PoolText(op.TextStart, op.TextLength),
                                     QColor::fromRgba(op.Color), font.Font.Style, font.Font.Escapement, 0, 0)};
}

// Replays one recording; Dx, Dy move every operation. Texts come from Ready
// in turn, or are laid out as they are drawn when it is null.
struct TPlayer {
    QPainter& Painter;
    const TRecording& Rec;
    int Dx, Dy;
    mutable const TReadyText* Ready;

    // The text ready to draw: the next one laid out beforehand, or Op's laid out into Own.
    template <class Op>
    const TReadyText& Text(const Op& op, TReadyText& own) const {
        if (Ready) return *Ready++;
        own = ReadyText(Rec, op, Dx, Dy);
        return own;
    }

    void operator()(const TTextOp& op) const {
        TReadyText own;
        const TReadyText& text = Text(op, own);
        if (op.Opaque) Painter.fillRect(text.Background, QColor::fromRgba(op.BackColor));
        text.Drawing->Draw(Painter);
    }
    void operator()(const TLineOp& op) const {
        Painter.setPen(PenFor(op.Pen));
        Painter.drawLine(QPointF(double(op.X1) + Dx, double(op.Y1) + Dy),
                         QPointF(double(op.X2) + Dx, double(op.Y2) + Dy));
    }
    void operator()(const TPolygonOp& op) const {
        Painter.setPen(PenFor(op.Pen));
        Painter.setBrush(BrushFor(op.Brush));
        const std::span<const QPoint> points = Rec.PointsOf(op);
        QPolygon poly(static_cast<qsizetype>(points.size()));
        for (size_t i = 0; i < points.size(); ++i)
            poly[static_cast<qsizetype>(i)] = QPoint(Moved(points[i].x(), Dx), Moved(points[i].y(), Dy));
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
        if (op.Clip.Right <= op.Clip.Left || op.Clip.Bottom <= op.Clip.Top) {
            if (Ready) ++Ready;
            return;
        }
        TReadyText own;
        const TReadyText& text = Text(op, own);
        const QRectF clip(QPointF(double(op.Clip.Left) + Dx, double(op.Clip.Top) + Dy),
                          QPointF(double(op.Clip.Right) + Dx, double(op.Clip.Bottom) + Dy));
        Painter.save();
        Painter.setClipRect(clip, Qt::IntersectClip);
        if (op.Filled) Painter.fillRect(clip, QColor::fromRgba(op.FillColor));
        text.Drawing->Draw(Painter);
        Painter.restore();
    }
};

void Replay(QPainter& painter, const TRecording& rec, int dx, int dy, const TReadyText* ready) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const TPlayer player{painter, rec, dx, dy, ready};
    for (const TDrawOp& op : rec.Ops) std::visit(player, op);
    painter.restore();
}

}  // namespace

std::vector<TReadyText> ReadyTexts(const TRecording& rec) {
    std::vector<TReadyText> texts;
    texts.reserve(rec.Ops.size());  // a page is mostly text
    for (const TDrawOp& op : rec.Ops) {
        if (const auto* text = std::get_if<TTextOp>(&op))
            texts.push_back(ReadyText(rec, *text, 0, 0));
        else if (const auto* clipped = std::get_if<TTextRectOp>(&op))
            texts.push_back(ReadyText(rec, *clipped, 0, 0));
    }
    return texts;
}

void PlayRecording(QPainter& painter, const TRecording& rec, int dx, int dy) { Replay(painter, rec, dx, dy, nullptr); }

void PlayRecordingScaled(QPainter& painter, const TRecording& rec, QSize size, const QRectF& dest, bool clip,
                         const std::vector<TReadyText>* ready) {
    if (size.width() <= 0 || size.height() <= 0) return;
    painter.save();
    if (clip) painter.setClipRect(dest, Qt::IntersectClip);
    painter.translate(dest.topLeft());
    painter.scale(dest.width() / size.width(), dest.height() / size.height());
    Replay(painter, rec, 0, 0, ready ? ready->data() : nullptr);
    painter.restore();
}

}  // namespace leaves
