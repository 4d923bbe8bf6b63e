// SPDX-License-Identifier: MIT
#include "SvgDrawing.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QSvgRenderer>
#include <cmath>
#include <limits>

namespace leaves {

namespace {

// The colour a brush fills with: its own, or a gradient's first stop.
QColor BrushColor(const QBrush& brush) {
    // Returning the first stop is what makes a gradient come out as one flat colour. The stops are
    // tested for emptiness because first() needs at least one entry; without a gradient or stops
    // the brush's own colour serves.
    if (const QGradient* g = brush.gradient(); g && !g->stops().isEmpty()) return g->stops().first().second;
    return brush.color();
}

// Limits the value before rounding, because converting a double outside int's range is undefined.
// 1e12 becomes 2147483647, and -2.5 rounds away from zero to -3.
int Clamp(double v) {
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::lround(std::fmin(std::fmax(v, lo), hi)));
}

class TCanvasPaintEngine : public QPaintEngine {
public:
    // AllFeatures tells QPainter to emulate nothing, so paths arrive untransformed and this class
    // applies the transform and the opacity itself.
    explicit TCanvasPaintEngine(TMetafileCanvas& canvas) : QPaintEngine(AllFeatures), FCanvas(canvas) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    // Copies just the parts flagged as changed; the others keep their values from earlier calls,
    // so the fields together hold the painter's current state for the draw methods.
    void updateState(const QPaintEngineState& changed) override {
        const DirtyFlags flags = changed.state();
        if (flags & DirtyPen) FPen = changed.pen();
        if (flags & DirtyBrush) FBrush = changed.brush();
        if (flags & DirtyTransform) FTransform = changed.transform();
        if (flags & DirtyOpacity) FOpacity = changed.opacity();
    }

    // Fills first and strokes second, so the outline lies over the fill. The stroke is turned into
    // an outline path and goes through Fill too, which is why the canvas never receives a pen
    // line.
    void drawPath(const QPainterPath& path) override {
        if (FBrush.style() != Qt::NoBrush) Fill(FTransform.map(path), BrushColor(FBrush));
        if (FPen.style() == Qt::NoPen || FPen.brush().style() == Qt::NoBrush) return;
        // A cosmetic pen is one device pixel wide whatever the scale.
        QPainterPathStroker stroker(FPen);
        // The order of stroking and mapping decides the width: at a scale of 3, an ordinary pen of
        // width 2 is stroked first and grows to 6 pixels, while a cosmetic one is stroked after
        // mapping and stays 2. Width 0 counts as 1.
        if (FPen.isCosmetic()) {
            stroker.setWidth(FPen.widthF() > 0 ? FPen.widthF() : 1);
            Fill(stroker.createStroke(FTransform.map(path)), BrushColor(FPen.brush()));
        } else {
            Fill(FTransform.map(stroker.createStroke(path)), BrushColor(FPen.brush()));
        }
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        if (count < 2) return;
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        if (mode != PolylineMode) path.closeSubpath();
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        if (mode == PolylineMode) {
            // An open line has no inside, so the brush is taken away while drawPath runs and put
            // back afterwards; otherwise the area under the line would be filled.
            const QBrush brush = std::exchange(FBrush, QBrush());
            drawPath(path);
            FBrush = brush;
        } else {
            drawPath(path);
        }
    }

    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
        drawImage(r, pm.toImage(), sr, Qt::AutoColor);
    }

    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr, Qt::ImageConversionFlags) override {
        const QRectF dest = FTransform.mapRect(r);
        // Cuts out the source part unless it is the whole image. toAlignedRect widens to whole
        // pixels, so a source from 0.5 to 2.5 takes pixels 0 to 2.
        const QImage part = sr == QRectF(image.rect()) ? image : image.copy(sr.toAlignedRect());
        FCanvas.StretchDraw(TRect{Clamp(dest.left()), Clamp(dest.top()), Clamp(dest.right()), Clamp(dest.bottom())},
                            part);
    }

private:
    // Fills a path in device pixels as polygons by the odd-even rule, which is
    // how the page image fills; overlaps that the winding rule fills are
    // merged first.
    void Fill(QPainterPath path, QColor color) {
        if (color.alpha() == 0 || FOpacity <= 0) return;
        color.setAlphaF(static_cast<float>(color.alphaF() * FOpacity));
        if (path.fillRule() == Qt::WindingFill) path = path.simplified();
        FCanvas.Pen().Style = TPenStyle::psClear;
        FCanvas.Brush() = TBrushSpec{color, TBrushStyle::bsSolid};
        // toFillPolygons joins overlapping subpaths into one polygon, so a hole stays a hole under
        // the odd-even rule.
        for (const QPolygonF& polygon : path.toFillPolygons()) {
            std::vector<QPoint> points;
            points.reserve(static_cast<size_t>(polygon.size()));
            for (const QPointF& p : polygon) {
                const QPoint q(Clamp(p.x()), Clamp(p.y()));
                // Drops a point that rounds onto the one before it. (1.2, 1.1), (1.4, 0.9), (3.6,
                // 1) become (1, 1), (4, 1), which is too few for a polygon and is skipped.
                if (points.empty() || points.back() != q) points.push_back(q);
            }
            if (points.size() >= 3) FCanvas.Polygon(points);
        }
    }

    TMetafileCanvas& FCanvas;
    QPen FPen;
    QBrush FBrush;
    QTransform FTransform;
    qreal FOpacity = 1;
};

// A paint device as large as any page, whose engine records onto a canvas.
class TCanvasPaintDevice : public QPaintDevice {
public:
    explicit TCanvasPaintDevice(TMetafileCanvas& canvas) : FEngine(canvas) {}
    QPaintEngine* paintEngine() const override { return &FEngine; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
            case PdmHeight: return 1 << 20;
            case PdmWidthMM:
            // The size in millimetres at 96 dpi: pixels x 25.4 / 96, written in integers as 254 /
            // 960, gives 277435. It must agree with the dpi values below.
            case PdmHeightMM: return (1 << 20) * 254 / 960;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY: return 96;
            case PdmDepth: return 32;
            case PdmNumColors: return std::numeric_limits<int>::max();
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
            default: return 0;
        }
    }

private:
    // Mutable because paintEngine() is const yet has to hand out a pointer through which the
    // painter changes the engine.
    mutable TCanvasPaintEngine FEngine;
};

}  // namespace

void DrawSvgOnCanvas(TMetafileCanvas& canvas, const TRect& rect, QSvgRenderer& svg) {
    // Copies, not references: Fill overwrites the canvas's pen style and brush for every shape it
    // draws.
    const TPenSpec pen = canvas.Pen();
    const TBrushSpec brush = canvas.Brush();
    {
        // The inner block ends the painter before the device it draws on goes away, and both
        // before the pen and brush are put back.
        TCanvasPaintDevice device(canvas);
        QPainter painter(&device);
        svg.render(&painter, rect.ToQRectF());
    }
    canvas.Pen() = pen;
    canvas.Brush() = brush;
}

}  // namespace leaves
