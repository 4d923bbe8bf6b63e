// The preview: the shown page as a white sheet with frame and shadow, scaled
// to the zoom, inside the scrolling area.
#include "Leaves.h"
#include "PreviewBox.h"
#include "Rounding.h"
#include "Screen.h"
#include <QPainter>
#include <QShowEvent>

int TLeaves::DeviceToScreenX(int value) const {
    const double v = static_cast<double>(int64_t{value} * Screen::PixelsPerInch());
    return RoundEven(v / FDpiX * FZoom / 100);
}

int TLeaves::DeviceToScreenY(int value) const {
    const double v = static_cast<double>(int64_t{value} * Screen::PixelsPerInch());
    return RoundEven(v / FDpiY * FZoom / 100);
}

void TLeaves::PositionPreviewBox() {
    const int w = SaturateInt(int64_t{DeviceToScreenX(FPageWidth)} + 20);
    const int h = SaturateInt(int64_t{DeviceToScreenY(FPageHeight)} + 20);
    const int left = Max((ClientWidth() - w) / 2, 0) - HorzScrollBar().Position();
    const int top = Max((ClientHeight() - h) / 2, 0) - VertScrollBar().Position();
    SetChildBounds(left, top, w, h);
}

void TLeaves::PaintPreview(QPainter& painter) {
    const int cw = FPreviewBox->width(), ch = FPreviewBox->height();
    painter.fillRect(QRect(0, 0, cw, ch), FColor);
    const QRect sheet(10, 10, cw - 20, ch - 20);
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(sheet).adjusted(0.5, 0.5, -0.5, -0.5));
    // Between BeginDoc and EndDoc the shown page may not exist yet.
    if (FPreviewPage >= 1 && FPreviewPage <= PageCount())
        FPageList[static_cast<size_t>(FPreviewPage - 1)]->PlayScaled(painter, sheet);
    const QColor grey(128, 128, 128);
    painter.fillRect(QRect(QPoint(cw - 10, 13), QPoint(cw - 8, ch - 8)), grey);
    painter.fillRect(QRect(QPoint(13, ch - 10), QPoint(cw - 8, ch - 8)), grey);
}

void TLeaves::SetZoom(int value) {
    if (value == -2) FZoomStatus = TZoomStatus::zsFit;
    else if (value == -1) FZoomStatus = TZoomStatus::zsWidth;
    else if (value >= 10 && value <= 200) FZoomStatus = TZoomStatus::zsPercent;
    else return;
    if (value == FZoom || !FWndCreated) return;
    FZoom = value;
    const double ppi = Screen::PixelsPerInch();
    const int zx = TruncInt(static_cast<double>(int64_t{ClientWidth() - 20} * FDpiX * 100) / FPageWidth / ppi);
    if (value == -2) {
        const int zy = TruncInt(static_cast<double>(int64_t{ClientHeight() - 20} * FDpiY * 100) / FPageHeight / ppi);
        FZoom = Max(Min(zx, zy), 10);
    } else if (value == -1) {
        FZoom = zx;
    }
    const int step = DeviceToScreenY(LineHeight());
    HorzScrollBar().SetIncrement(step);
    VertScrollBar().SetIncrement(step);
    PositionPreviewBox();
    if (OnZoomChanged) OnZoomChanged(this, FZoom, FZoomStatus);
}

void TLeaves::SetPreviewPage(int page) {
    const int n = PageCount();
    if (page > n) page = n;
    else if (page < 1) page = 1;
    if (n == 0 || page == FPreviewPage) return;
    FPreviewPage = page;
    FPreviewBox->repaint();
    if (OnPreviewPageChanged) OnPreviewPageChanged(this);
}

void TLeaves::ApplyZoomMode() {
    switch (FZoomStatus) {
        case TZoomStatus::zsPercent: SetZoom(FZoom); break;
        case TZoomStatus::zsWidth: SetZoom(-1); break;
        case TZoomStatus::zsFit: SetZoom(-2); break;
    }
}

// The window exists from its first showing on; the zoom mode is applied then.
void TLeaves::CreateWnd() {
    FWndCreated = true;
    Resize();
}

void TLeaves::showEvent(QShowEvent* event) {
    TScrollBox::showEvent(event);
    if (!FWndCreated) CreateWnd();
}

void TLeaves::Resize() {
    switch (FZoomStatus) {
        case TZoomStatus::zsPercent: PositionPreviewBox(); break;
        case TZoomStatus::zsWidth: SetZoom(-1); break;
        case TZoomStatus::zsFit: SetZoom(-2); break;
    }
}
