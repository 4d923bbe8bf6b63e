// SPDX-License-Identifier: MIT
// The preview: the shown page as a white sheet with frame and shadow, scaled
// to the zoom, inside the scrolling area.
#include "base/Rounding.h"
#include "component/LeavesPrivate.h"
#include "component/PreviewBox.h"
#include "component/ShownPage.h"
#include <leaves/Leaves.h>
#include <leaves/Screen.h>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QShowEvent>

namespace leaves {

namespace {
const QColor kFrameGrey(128, 128, 128);

// Fills the frame of Outer that lies outside Inner (a rectangle inside it)
// with Colour: four strips, so that no pixel is filled twice.
void FillBorder(QPainter& painter, const QRect& outer, const QRect& inner, const QColor& colour) {
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), inner.top() - outer.top()), colour);
    painter.fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), outer.bottom() - inner.bottom()), colour);
    painter.fillRect(QRect(outer.left(), inner.top(), inner.left() - outer.left(), inner.height()), colour);
    painter.fillRect(QRect(inner.right() + 1, inner.top(), outer.right() - inner.right(), inner.height()), colour);
}

// Zoom that makes Pixels device pixels at Dpi fill Room screen pixels.
int FitZoom(int room, int dpi, int pixels) {
    const double v = static_cast<double>(int64_t{room} * dpi * 100);
    return TruncInt(v / pixels / Screen::PixelsPerInch());
}

// Value device pixels at Dpi as screen pixels at Zoom percent.
int ToScreen(int value, int dpi, int zoom) {
    const double v = static_cast<double>(int64_t{value} * Screen::PixelsPerInch());
    return RoundEven(v / dpi * zoom / 100);
}
}  // namespace

int TLeavesPrivate::DeviceToScreenX(int value) const { return ToScreen(value, Device.Metrics.DpiX, Preview.Zoom); }
int TLeavesPrivate::DeviceToScreenY(int value) const { return ToScreen(value, Device.Metrics.DpiY, Preview.Zoom); }

// The zoom that fits the width, or, when the page then needs the vertical
// bar, the width left beside the bar. Deciding from the client area without
// bars gives the same answer whether the bar shows or not: from the current
// width, a page that needs the bar only when wide would make it come and go
// for ever. At least 1, even in a window too narrow for any sheet: -1 or -2
// would read as a mode request and block every later one.
int TLeavesPrivate::WidthZoom() const {
    const QSize full = q->maximumViewportSize();
    const int zoom = Max(FitZoom(full.width() - 20, Device.Metrics.DpiX, Device.Metrics.PageWidth), 1);
    if (int64_t{ToScreen(Device.Metrics.PageHeight, Device.Metrics.DpiY, zoom)} + 20 <= full.height()) return zoom;
    const int bar = q->verticalScrollBar()->sizeHint().width();
    return Max(FitZoom(full.width() - bar - 20, Device.Metrics.DpiX, Device.Metrics.PageWidth), 1);
}

void TLeavesPrivate::PositionPreviewBox() {
    const int w = SaturateInt(int64_t{DeviceToScreenX(Device.Metrics.PageWidth)} + 20);
    const int h = SaturateInt(int64_t{DeviceToScreenY(Device.Metrics.PageHeight)} + 20);
    const int left = Max((q->ClientWidth() - w) / 2, 0) - q->HorzScrollBar().Position();
    const int top = Max((q->ClientHeight() - h) / 2, 0) - q->VertScrollBar().Position();
    q->SetChildBounds(left, top, w, h);
}

// Everything is filled as whole pixels of the box, so frame and shadow are
// exact at any device pixel ratio, and each pixel once (at 200 % the box has
// millions). The page is replayed as vectors through the painter's scale,
// never as a stretched bitmap, and unclipped (a clip costs a fifth of the
// paint at 200 %): the border and shadow, painted after it, cover whatever it
// draws beyond the sheet, as a clip to the sheet would.
void TLeavesPrivate::PaintPreview(QPainter& painter) {
    const int cw = Preview.Box->width(), ch = Preview.Box->height();
    const QRect sheet = TRect{10, 10, cw - 10, ch - 10}.ToQRect();
    const QRect paper = sheet.adjusted(1, 1, -1, -1);
    FillBorder(painter, sheet, paper, kFrameGrey);
    painter.fillRect(paper, Qt::white);
    // Between BeginDoc and EndDoc the shown page may not exist yet.
    if (Preview.Page >= 1 && Preview.Page <= q->PageCount()) {
        if (!Preview.Shown) Preview.Shown = std::make_unique<TShownPage>();
        Preview.Shown->PlayScaled(painter, *Pages.List[static_cast<size_t>(Preview.Page - 1)], sheet, false);
    }
    PaintMatches(painter, sheet);
    FillBorder(painter, QRect(0, 0, cw, ch), sheet, Preview.Color);
    painter.fillRect(TRect{cw - 10, 13, cw - 7, ch - 7}.ToQRect(), kFrameGrey);
    painter.fillRect(TRect{13, ch - 10, cw - 7, ch - 7}.ToQRect(), kFrameGrey);
}

void TLeaves::SetZoom(int value) {
    if (value == -2)
        d->Preview.ZoomStatus = TZoomStatus::zsFit;
    else if (value == -1)
        d->Preview.ZoomStatus = TZoomStatus::zsWidth;
    else if (value >= 10 && value <= 200)
        d->Preview.ZoomStatus = TZoomStatus::zsPercent;
    else
        return;
    if (!d->Preview.WndCreated) {
        // Kept for the window's creation, which lays the preview out.
        if (d->Preview.ZoomStatus == TZoomStatus::zsPercent) d->Preview.Zoom = value;
        return;
    }
    if (value == d->Preview.Zoom) return;
    // The box's new size may show or hide the scroll bars, and the client
    // area they resize computes the zoom again from inside ApplyZoom: only the
    // outermost call reports, once, with the zoom the layout settled at.
    const bool outermost = !d->Preview.ApplyingZoom;
    {
        const QScopedValueRollback applying(d->Preview.ApplyingZoom, true);
        if (value == -2) {
            d->Preview.Zoom =
                Max(Min(FitZoom(ClientWidth() - 20, d->Device.Metrics.DpiX, d->Device.Metrics.PageWidth),
                        FitZoom(ClientHeight() - 20, d->Device.Metrics.DpiY, d->Device.Metrics.PageHeight)),
                    10);
        } else if (value == -1) {
            d->Preview.Zoom = d->WidthZoom();
        } else {
            d->Preview.Zoom = value;
        }
        d->ApplyZoom();
    }
    if (outermost) d->Fire(d->Events.ZoomChanged, &TLeaves::zoomChanged, d->Preview.Zoom, d->Preview.ZoomStatus);
}

void TLeavesPrivate::ApplyZoom() {
    const int step = DeviceToScreenY(LineHeight());
    q->HorzScrollBar().SetIncrement(step);
    q->VertScrollBar().SetIncrement(step);
    PositionPreviewBox();
}

void TLeaves::SetPreviewPage(int page) {
    const int n = PageCount();
    if (page > n)
        page = n;
    else if (page < 1)
        page = 1;
    if (n == 0 || page == d->Preview.Page) return;
    d->Preview.Page = page;
    d->Preview.Box->repaint();
    d->Fire(d->Events.PreviewPageChanged, &TLeaves::previewPageChanged);
}

// A percentage is laid out again as it stands (a new document may have a
// sheet of another shape); fit and width are computed afresh and reported.
void TLeavesPrivate::ApplyZoomMode() {
    if (!Preview.WndCreated) return;
    switch (Preview.ZoomStatus) {
        case TZoomStatus::zsPercent: ApplyZoom(); break;
        case TZoomStatus::zsWidth: q->SetZoom(-1); break;
        case TZoomStatus::zsFit: q->SetZoom(-2); break;
    }
}

// The window exists from its first showing on; the zoom mode is applied then.
void TLeavesPrivate::CreateWnd() {
    Preview.WndCreated = true;
    ApplyZoomMode();
}

void TLeaves::showEvent(QShowEvent* event) {
    TScrollBox::showEvent(event);
    if (!d->Preview.WndCreated) d->CreateWnd();
}

void TLeaves::Resize() { d->ApplyZoomMode(); }

int TLeaves::Zoom() const { return d->Preview.Zoom; }
TZoomStatus TLeaves::ZoomStatus() const { return d->Preview.ZoomStatus; }
int TLeaves::PreviewPage() const { return d->Preview.Page; }

}  // namespace leaves
