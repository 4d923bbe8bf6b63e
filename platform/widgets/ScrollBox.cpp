// SPDX-License-Identifier: MIT
#include <leaves/ScrollBox.h>

#include <QCoreApplication>
#include <QEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <algorithm>
#include <utility>

namespace leaves {

namespace {
QScrollBar* QtBar(const TScrollBox& box, Qt::Orientation o) {
    return o == Qt::Horizontal ? box.horizontalScrollBar() : box.verticalScrollBar();
}
}  // namespace

void TScrollBarModel::SetPosition(int position) { FBox.ApplyPosition(*this, position); }

void TScrollBarModel::SetIncrement(int increment) {
    FIncrement = increment;
    QtBar(FBox, FOrientation)->setSingleStep(increment);
}

// Without tracking, dragging the thumb changes Position only on release.
void TScrollBarModel::SetTracking(bool tracking) {
    FTracking = tracking;
    QtBar(FBox, FOrientation)->setTracking(tracking);
}

TScrollBox::TScrollBox(QWidget* parent) : QAbstractScrollArea(parent) {
    for (TScrollBarModel* bar : {&FHorz, &FVert}) {
        QtBar(*this, bar->FOrientation)->setSingleStep(bar->FIncrement);
        QtBar(*this, bar->FOrientation)->setTracking(bar->FTracking);
    }
}

int TScrollBox::ClientWidth() const { return viewport()->width(); }
int TScrollBox::ClientHeight() const { return viewport()->height(); }

void TScrollBox::SetScrolledChild(QWidget* child) {
    FChild = child;
    if (child && child->parentWidget() != viewport()) {
        child->setParent(viewport());
        child->show();  // reparenting hides a widget
    }
    UpdateRanges();
}

void TScrollBox::SetChildBounds(int left, int top, int width, int height) {
    if (!FChild) return;
    FChild->setGeometry(left, top, width, height);
    UpdateRanges();
}

// Ranges come from the child's far edges in unscrolled coordinates; a range
// that shrank or a client area that grew may push a position back.
void TScrollBox::UpdateRanges() {
    // Qt clamps its bar's value to the new range; the model clamps itself below.
    const QScopedValueRollback syncing(FSyncing, true);
    for (TScrollBarModel* bar : {&FHorz, &FVert}) {
        const bool horz = bar->FOrientation == Qt::Horizontal;
        const int client = horz ? ClientWidth() : ClientHeight();
        bar->FRange = 0;
        if (FChild) {
            const QRect r = FChild->geometry();
            bar->FRange = std::max(0, (horz ? r.x() + r.width() : r.y() + r.height()) + bar->FPosition);
        }
        // A non-empty range shows the bar (as needed).
        QScrollBar* qt = QtBar(*this, bar->FOrientation);
        qt->setRange(0, std::max(0, bar->FRange - client));
        qt->setPageStep(client);
        ApplyPosition(*bar, bar->FPosition);
    }
    LayOutBarsNow();
}

// Qt shows and hides the bars from a queued call; asking for the layout at
// once gives the new client size before the caller reads it. The viewport's
// resize comes back through resizeEvent with new ranges, where the other bar
// may have to come or go: the layout is asked for again then, so that the
// client size has settled on return. Each bar changes at most once a pass.
void TScrollBox::LayOutBarsNow() {
    if (FLayingOut) {
        FLayoutAgain = true;
        return;
    }
    const QScopedValueRollback layingOut(FLayingOut, true);
    for (int pass = 0; pass < 3; ++pass) {
        FLayoutAgain = false;
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(this, &request);
        if (!FLayoutAgain) return;
    }
}

void TScrollBox::ApplyPosition(TScrollBarModel& bar, int position) {
    const bool horz = bar.FOrientation == Qt::Horizontal;
    const int client = horz ? ClientWidth() : ClientHeight();
    position = std::clamp(position, 0, std::max(0, bar.FRange - client));
    const int delta = position - bar.FPosition;
    bar.FPosition = position;
    if (FChild && delta != 0) FChild->move(FChild->pos() - (horz ? QPoint(delta, 0) : QPoint(0, delta)));
    const QScopedValueRollback syncing(FSyncing, true);
    QtBar(*this, bar.FOrientation)->setValue(position);
}

// Qt lays the bars out more than once for one resize of the box, each time
// resizing the client area: the client areas on the way only update the
// ranges, and Resize is called once, for the size the box settled at.
bool TScrollBox::event(QEvent* event) {
    if (event->type() != QEvent::Resize || FSettlingResize) return QAbstractScrollArea::event(event);
    bool handled;
    {
        const QScopedValueRollback settling(FSettlingResize, true);
        handled = QAbstractScrollArea::event(event);
    }
    if (std::exchange(FClientResized, false)) Resize();
    return handled;
}

void TScrollBox::resizeEvent(QResizeEvent*) {
    UpdateRanges();
    if (FSettlingResize)
        FClientResized = true;
    else
        Resize();
}

// The user moved a Qt bar: the model takes the bar's value. Values the model
// sets itself arrive here while FSyncing and have moved the child already.
void TScrollBox::scrollContentsBy(int, int) {
    if (FSyncing) return;
    ApplyPosition(FHorz, horizontalScrollBar()->value());
    ApplyPosition(FVert, verticalScrollBar()->value());
}

}  // namespace leaves
