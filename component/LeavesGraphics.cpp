// SPDX-License-Identifier: MIT
// Rectangles, bitmaps, arrows and barcodes placed in millimetres. They begin the page
// (drawing its header) but never move the current position or break the page:
// callers place them absolutely and move below them themselves.
#include "barcode/BarcodeSymbol.h"
#include "base/Rounding.h"
#include "component/LeavesPrivate.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>
#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <utility>

namespace leaves {

void DrawBitmapOnCanvas(TMetafileCanvas& canvas, const TRect& rect, const QImage& bitmap) {
    // The canvas keeps a shared handle to the caller's pixels, not a copy;
    // scaling happens only when the page is played.
    canvas.StretchDraw(rect, bitmap);
}

void DrawArrowOnCanvas(TMetafileCanvas& canvas, const TPoint& fromPt, const TPoint& toPt, int headSize, bool filled) {
    canvas.MoveTo(fromPt.X, fromPt.Y);
    canvas.LineTo(toPt.X, toPt.Y);
    // Coinciding ends give no direction, and a head of no size has no shape:
    // either way the shaft alone is drawn.
    if (fromPt == toPt || headSize <= 0) return;
    // In doubles: the differences and their squares may not fit an int.
    const double dx = static_cast<double>(toPt.X) - fromPt.X;
    const double dy = static_cast<double>(toPt.Y) - fromPt.Y;
    const double length = std::sqrt(dx * dx + dy * dy);
    const double ux = dx / length, uy = dy / length;   // along the shaft
    const double nx = dy / length, ny = -dx / length;  // across it
    // Base plus (Sign 1) or minus (Sign -1) Delta rounded, saturated to an int.
    const auto offset = [](int base, double delta, int sign) {
        return SaturateInt(int64_t{base} + int64_t{sign} * RoundEven(delta));
    };
    const int bx = offset(toPt.X, headSize * ux, -1);
    const int by = offset(toPt.Y, headSize * uy, -1);
    const std::vector<QPoint> head{{toPt.X, toPt.Y},
                                   {offset(bx, headSize * nx, 1), offset(by, headSize * ny, 1)},
                                   {offset(bx, headSize * nx, -1), offset(by, headSize * ny, -1)}};
    const TBrushSpec brush = canvas.Brush();
    if (filled) canvas.Brush().Color = canvas.Pen().Color;
    canvas.Polygon(head);
    canvas.Brush() = brush;
}

void TLeaves::DrawRectangle(int leftMm, int topMm, int rightMm, int bottomMm) {
    d->RequireDocument();
    if (!d->Cursor.PageBegun) d->DrawPageHeader();
    const int l = d->MmToDeviceX(leftMm), t = d->MmToDeviceY(topMm);
    const int r = d->MmToDeviceX(rightMm), b = d->MmToDeviceY(bottomMm);
    const TContentScope shape(*d, d->NewArtifact());
    d->Pages.Canvas->Pen().Width = d->LinePenWidth(true);
    // The four sides, clockwise from the top-left corner, as one closed
    // outline so that the corners join instead of leaving notches; the inside
    // stays unpainted.
    const TBrushSpec brush = d->Pages.Canvas->Brush();
    d->Pages.Canvas->Brush().Style = TBrushStyle::bsClear;
    d->Pages.Canvas->Polygon({{l, t}, {r, t}, {r, b}, {l, b}});
    d->Pages.Canvas->Brush() = brush;
    d->Pages.Canvas->MoveTo(l, t);  // where the outline ends
}

void TLeaves::DrawBitmap(const TRect& rectMm, const QImage& bitmap) { DrawBitmap(rectMm, bitmap, QString()); }

void TLeaves::DrawBitmap(const TRect& rectMm, const QImage& bitmap, const QString& altText) {
    DrawPicture(rectMm, altText,
                [&](TMetafileCanvas& canvas, const TRect& rect) { DrawBitmapOnCanvas(canvas, rect, bitmap); });
}

void TLeaves::DrawPicture(const TRect& rectMm, const QString& altText,
                          const std::function<void(TMetafileCanvas& canvas, const TRect& rect)>& draw) {
    d->RequireDocument();
    if (!d->Cursor.PageBegun) d->DrawPageHeader();
    const TRect rect{d->MmToDeviceX(rectMm.Left), d->MmToDeviceY(rectMm.Top), d->MmToDeviceX(rectMm.Right),
                     d->MmToDeviceY(rectMm.Bottom)};
    const QString alt = altText.isEmpty() ? std::exchange(d->Structure.NextAltText, QString()) : altText;
    const TContentScope figure(*d, d->NewContent(TStructType::stFigure, alt));
    draw(*d->Pages.Canvas, rect);
}

void TLeaves::DrawArrow(const TPoint& fromMm, const TPoint& toMm, int headSizeMm, bool filled) {
    d->RequireDocument();
    if (!d->Cursor.PageBegun) d->DrawPageHeader();
    const TPoint from{d->MmToDeviceX(fromMm.X), d->MmToDeviceY(fromMm.Y)};
    const TPoint to{d->MmToDeviceX(toMm.X), d->MmToDeviceY(toMm.Y)};
    // The head size goes through the horizontal resolution whatever the
    // arrow's direction.
    const int head = d->MmToDeviceX(Max(headSizeMm, 0));
    const TContentScope shape(*d, d->NewArtifact());
    d->Pages.Canvas->Pen().Width = d->LinePenWidth(false);
    DrawArrowOnCanvas(*d->Pages.Canvas, from, to, head, filled);
}

void TLeaves::DrawBarcode(TBarcodeType type, const QString& text, const TRect& rectMm) {
    d->RequireDocument();
    const TRect rect{d->MmToDeviceX(rectMm.Left), d->MmToDeviceY(rectMm.Top), d->MmToDeviceX(rectMm.Right),
                     d->MmToDeviceY(rectMm.Bottom)};
    if (rect.Right <= rect.Left || rect.Bottom <= rect.Top)
        throw Exception(QCoreApplication::translate("Leaves", "The barcode's rectangle is empty"));
    // Encoded before anything is drawn, so refused data leaves the page as it was.
    const TBarcodeSymbol symbol = EncodeBarcode(type, text);
    if (!d->Cursor.PageBegun) d->DrawPageHeader();
    const double width = static_cast<double>(rect.Right) - rect.Left;
    const double height = static_cast<double>(rect.Bottom) - rect.Top;
    double scaleX = width / symbol.Width, scaleY = height / symbol.Height;
    double left = rect.Left, top = rect.Top;
    if (symbol.Square) {
        scaleX = scaleY = std::min(scaleX, scaleY);
        left += (width - symbol.Width * scaleX) / 2;
        top += (height - symbol.Height * scaleY) / 2;
    }
    // Each edge is rounded on its own, so boxes that meet in the symbol meet
    // on the page, with no hairline between them.
    TMetafileCanvas& canvas = *d->Pages.Canvas;
    const TBrushSpec brush = canvas.Brush();
    canvas.Brush() = {canvas.Pen().Color, TBrushStyle::bsSolid};
    for (const TBarcodeBox& box : symbol.Boxes)
        canvas.FillRect({RoundEven(left + box.X * scaleX), RoundEven(top + box.Y * scaleY),
                         RoundEven(left + (box.X + box.Width) * scaleX),
                         RoundEven(top + (box.Y + box.Height) * scaleY)});
    canvas.Brush() = brush;
}

}  // namespace leaves
