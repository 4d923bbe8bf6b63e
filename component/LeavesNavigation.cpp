// SPDX-License-Identifier: MIT
// Reading the preview with keys, mouse buttons and wheel: scrolling that runs
// on to the next or previous page, paging, and zooming around a point, once
// per click and then every 200 ms while the button is held.
#include "base/Rounding.h"
#include "component/LeavesPrivate.h"
#include "component/PreviewBox.h"
#include <leaves/Leaves.h>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

namespace leaves {

namespace {
constexpr int kWheelStep = 120;  // one notch of a classic wheel

// Holds the preview's painting back while page, zoom and scroll position
// change; the box is painted once, for the final state. (Suspending the
// whole component would paint the box twice: once for each widget that
// resumes.)
class TPaintSuspension {
public:
    explicit TPaintSuspension(QWidget& box) : FBox(box) { FBox.setUpdatesEnabled(false); }
    ~TPaintSuspension() { FBox.setUpdatesEnabled(true); }
    TPaintSuspension(const TPaintSuspension&) = delete;
    TPaintSuspension& operator=(const TPaintSuspension&) = delete;

private:
    QWidget& FBox;
};

// Keys the navigation uses; the others go on to the parent window.
bool IsNavigationKey(TKey key, TShiftState shift) {
    switch (key) {
        case VK::Left:
        case VK::Up:
        case VK::Right:
        case VK::Down:
        case VK::Prior:
        case VK::Next:
        case VK::Home:
        case VK::End: return true;
        case VK::Add:
        case VK::OemPlus:
        case VK::Subtract:
        case VK::OemMinus: return HasShift(shift, TShift::ssCtrl);
        default: return false;
    }
}

// The client position of a mouse event, wherever in the component it arrived.
QPoint ClientPos(const QWidget& viewport, const QMouseEvent& event) {
    return viewport.mapFromGlobal(event.globalPosition().toPoint());
}

// Adds Delta to Rest and tells whether a whole step is due; a turn the other
// way starts afresh.
bool WheelStepDue(int& rest, int delta) {
    if ((rest < 0 && delta > 0) || (rest > 0 && delta < 0)) rest = 0;
    rest += delta;
    if (std::abs(rest) < kWheelStep) return false;
    rest %= kWheelStep;
    return true;
}
}  // namespace

void TLeaves::KeyDown(TKey& key, TShiftState shift) {
    const int s = d->DeviceToScreenY(d->LineHeight());
    TScrollBarModel& vert = VertScrollBar();
    TScrollBarModel& horz = HorzScrollBar();
    const bool ctrlOnly = shift == ShiftSet(TShift::ssCtrl);
    // Scrolls the vertical bar by Distance, down when Forward; when it cannot
    // move at all, the next (previous) page is shown instead.
    auto scrollOrTurn = [&](int distance, bool forward) {
        const int old = vert.Position();
        vert.SetPosition(SaturateInt(forward ? int64_t{old} + distance : int64_t{old} - distance));
        if (vert.Position() != old) return;
        if (forward && d->Preview.Page < PageCount())
            d->GotoPage(d->Preview.Page + 1, 0);
        else if (!forward && d->Preview.Page > 1)
            d->GotoPage(d->Preview.Page - 1, vert.Range());
    };
    const int screen = Max(ClientHeight() - s, 0);
    switch (key) {
        case VK::Down: scrollOrTurn(s, true); break;
        case VK::Up: scrollOrTurn(s, false); break;
        case VK::Right: horz.SetPosition(SaturateInt(int64_t{horz.Position()} + Max(s, 0))); break;
        case VK::Left: horz.SetPosition(SaturateInt(int64_t{horz.Position()} - Min(s, horz.Range()))); break;
        case VK::Next:
            if (ctrlOnly && d->Preview.Page < PageCount())
                d->GotoPage(PageCount(), 0);
            else
                scrollOrTurn(screen, true);
            break;
        case VK::Prior:
            if (ctrlOnly && d->Preview.Page > 1)
                d->GotoPage(1, 0);
            else
                scrollOrTurn(screen, false);
            break;
        // As document viewers do: the first page from its top, the last
        // page from its bottom; on that page already, its top or bottom.
        case VK::Home:
            if (d->Preview.Page > 1)
                d->GotoPage(1, 0);
            else
                vert.SetPosition(0);
            break;
        case VK::End:
            if (d->Preview.Page < PageCount())
                d->GotoPage(PageCount(), vert.Range());
            else
                vert.SetPosition(vert.Range());
            break;
        case VK::Add:
        case VK::OemPlus:
        case VK::Subtract:
        case VK::OemMinus:
            if (HasShift(shift, TShift::ssCtrl)) {
                d->Preview.ZoomIn = key == VK::Add || key == VK::OemPlus;
                d->ZoomTimerTick();
            }
            break;
        default: break;
    }
    d->Fire(d->Events.KeyDown, &TLeaves::keyDown, key, shift);
}

// Drawing is suspended while the page and the scroll position change, and
// the result painted once.
void TLeavesPrivate::GotoPage(int page, int vertPos) {
    {
        const TPaintSuspension suspended(*Preview.Box);
        q->SetPreviewPage(page);
        q->VertScrollBar().SetPosition(vertPos);
    }
    Preview.Box->repaint();
}

void TLeaves::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (!d->Events.MouseDown) {
        d->Preview.ZoomIn = button == TMouseButton::mbLeft;
        d->ZoomAt(x, y, d->Preview.ZoomIn);
        if (!d->Preview.ZoomTimer->isActive()) d->Preview.ZoomTimer->start();
    }
    if ((focusPolicy() & Qt::ClickFocus) && isEnabled() && !hasFocus()) setFocus(Qt::MouseFocusReason);
    d->Fire(d->Events.MouseDown, &TLeaves::mouseDown, button, shift, x, y);
}

void TLeaves::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    d->Preview.ZoomTimer->stop();
    d->Fire(d->Events.MouseUp, &TLeaves::mouseUp, button, shift, x, y);
}

void TLeavesPrivate::PreviewMouseDown(QMouseEvent& event) {
    // A link takes the plain left click; any other click zooms as ever.
    if (event.button() == Qt::LeftButton && event.modifiers() == Qt::NoModifier &&
        FollowLinkAt(event.position().toPoint()))
        return;
    const QPoint p = event.position().toPoint() + Preview.Box->pos();
    q->MouseDown(MouseButtonOf(event.button()), ShiftStateOf(event.modifiers()), p.x(), p.y());
}

void TLeavesPrivate::PreviewMouseUp(QMouseEvent& event) {
    const QPoint p = event.position().toPoint() + Preview.Box->pos();
    q->MouseUp(MouseButtonOf(event.button()), ShiftStateOf(event.modifiers()), p.x(), p.y());
}

// One zoom step at the pointer, wherever it is now; outside the component
// the point is clamped to the page's edge.
void TLeavesPrivate::ZoomTimerTick() {
    const QPoint p = q->viewport()->mapFromGlobal(QCursor::pos());
    ZoomAt(p.x(), p.y(), Preview.ZoomIn);
}

// One step to the next multiple of ten, keeping the point under (X, Y) at the
// same place across the page in view. A step past the limits stops the
// repeat; a step that SetZoom would refuse leaves it running and paints
// nothing. Resuming the suspended painting paints the box once.
void TLeavesPrivate::ZoomAt(int x, int y, bool zoomIn) {
    if (zoomIn ? Preview.Zoom >= 200 : Preview.Zoom <= 20) {
        Preview.ZoomTimer->stop();
        return;
    }
    const double next = zoomIn ? Preview.Zoom + 10.0 : Preview.Zoom - 10.0;
    const int target = SaturateInt(int64_t{RoundEven(next / 10)} * 10);
    if (target < 10 || target > 200) return;
    const TPaintSuspension suspended(*Preview.Box);
    q->SetZoom(target);
    // A page narrower than one screen pixel at this zoom counts as one.
    const int64_t pageW = Max(DeviceToScreenX(Device.Metrics.PageWidth), 1);
    const int64_t pageH = Max(DeviceToScreenY(Device.Metrics.PageHeight), 1);
    const int64_t fx = std::clamp((int64_t{x} - Preview.Box->x() - 10) * 100 / pageW, int64_t{0}, int64_t{100});
    const int64_t fy = std::clamp((int64_t{y} - Preview.Box->y() - 10) * 100 / pageH, int64_t{0}, int64_t{100});
    TScrollBarModel& horz = q->HorzScrollBar();
    TScrollBarModel& vert = q->VertScrollBar();
    horz.SetPosition(SaturateInt((int64_t{horz.Range()} - q->ClientWidth()) * fx / 100));
    vert.SetPosition(SaturateInt((int64_t{vert.Range()} - q->ClientHeight()) * fy / 100));
}

bool TLeaves::DoMouseWheel(TShiftState, int wheelDelta, QPoint) {
    TKey key = wheelDelta < 0 ? VK::Down : VK::Up;
    KeyDown(key, 0);
    return true;
}

// While the preview has the focus its keys are its own, ahead of any
// shortcut of the window that holds it.
bool TLeaves::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto& key = static_cast<QKeyEvent&>(*event);
        if (IsNavigationKey(VirtualKeyOf(key), ShiftStateOf(key.modifiers()))) {
            event->accept();
            return true;
        }
    }
    return TScrollBox::event(event);
}

void TLeaves::keyPressEvent(QKeyEvent* event) {
    TKey key = VirtualKeyOf(*event);
    const TShiftState shift = ShiftStateOf(event->modifiers());
    const bool navigation = IsNavigationKey(key, shift);
    KeyDown(key, shift);
    event->setAccepted(navigation);
}

void TLeaves::mousePressEvent(QMouseEvent* event) {
    const QPoint p = ClientPos(*viewport(), *event);
    MouseDown(MouseButtonOf(event->button()), ShiftStateOf(event->modifiers()), p.x(), p.y());
}

void TLeaves::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = ClientPos(*viewport(), *event);
    MouseUp(MouseButtonOf(event->button()), ShiftStateOf(event->modifiers()), p.x(), p.y());
}

// A classic wheel sends 120 units a notch, a touchpad many small deltas: both
// make one step per 120 units. Ctrl + wheel zooms around the pointer.
void TLeaves::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        event->ignore();
        return;
    }
    event->accept();
    const bool zoom = event->modifiers().testFlag(Qt::ControlModifier);
    if (!WheelStepDue(zoom ? d->Preview.ZoomWheelRest : d->Preview.WheelRest, delta)) return;
    const QPoint p = viewport()->mapFromGlobal(event->globalPosition().toPoint());
    if (zoom)
        d->ZoomAt(p.x(), p.y(), delta > 0);
    else
        DoMouseWheel(ShiftStateOf(event->modifiers()), delta, p);
}

// A button released while the window is hidden never reaches us.
void TLeaves::hideEvent(QHideEvent* event) {
    d->Preview.ZoomTimer->stop();
    TScrollBox::hideEvent(event);
}

}  // namespace leaves
