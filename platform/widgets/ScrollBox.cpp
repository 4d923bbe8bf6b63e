// SPDX-License-Identifier: MIT
#include <leaves/ScrollBox.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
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

// A bar's place in its box and where it stands.
class TScrollBarModelPrivate {
public:
    TScrollBox& Box;
    Qt::Orientation Orientation;
    int Position = 0;
    int Range = 0;
    int Increment = 8;
    bool Tracking = false;
};

// The box's bars, its child, and the flags of a layout or resize under way.
class TScrollBoxPrivate {
public:
    explicit TScrollBoxPrivate(TScrollBox& box) : Horz(box, Qt::Horizontal), Vert(box, Qt::Vertical) {}
    TScrollBarModel Horz;
    TScrollBarModel Vert;
    QPointer<QWidget> Child;
    bool Syncing = false;
    bool LayingOut = false;
    bool LayoutAgain = false;     ///< the ranges changed during a layout
    bool SettlingResize = false;  ///< the box itself is being resized
    bool ClientResized = false;   ///< the client area changed meanwhile
};

TScrollBarModel::TScrollBarModel(TScrollBox& box, Qt::Orientation o)
    : FPrivate(std::make_unique<TScrollBarModelPrivate>(TScrollBarModelPrivate{box, o})) {}
TScrollBarModel::~TScrollBarModel() = default;

int TScrollBarModel::Position() const { return FPrivate->Position; }
int TScrollBarModel::Range() const { return FPrivate->Range; }
int TScrollBarModel::Increment() const { return FPrivate->Increment; }
bool TScrollBarModel::Tracking() const { return FPrivate->Tracking; }

void TScrollBarModel::SetPosition(int position) { FPrivate->Box.ApplyPosition(*this, position); }

void TScrollBarModel::SetIncrement(int increment) {
    FPrivate->Increment = increment;
    QtBar(FPrivate->Box, FPrivate->Orientation)->setSingleStep(increment);
}

// Without tracking, dragging the thumb changes Position only on release.
void TScrollBarModel::SetTracking(bool tracking) {
    FPrivate->Tracking = tracking;
    QtBar(FPrivate->Box, FPrivate->Orientation)->setTracking(tracking);
}

TScrollBox::TScrollBox(QWidget* parent)
    : QAbstractScrollArea(parent), FPrivate(std::make_unique<TScrollBoxPrivate>(*this)) {
    for (TScrollBarModel* bar : {&FPrivate->Horz, &FPrivate->Vert}) {
        QtBar(*this, bar->FPrivate->Orientation)->setSingleStep(bar->FPrivate->Increment);
        QtBar(*this, bar->FPrivate->Orientation)->setTracking(bar->FPrivate->Tracking);
    }
}

TScrollBox::~TScrollBox() = default;

TScrollBarModel& TScrollBox::HorzScrollBar() { return FPrivate->Horz; }
TScrollBarModel& TScrollBox::VertScrollBar() { return FPrivate->Vert; }
const TScrollBarModel& TScrollBox::HorzScrollBar() const { return FPrivate->Horz; }
const TScrollBarModel& TScrollBox::VertScrollBar() const { return FPrivate->Vert; }

int TScrollBox::ClientWidth() const { return viewport()->width(); }
int TScrollBox::ClientHeight() const { return viewport()->height(); }

void TScrollBox::SetScrolledChild(QWidget* child) {
    FPrivate->Child = child;
    if (child && child->parentWidget() != viewport()) {
        child->setParent(viewport());
        child->show();  // reparenting hides a widget
    }
    UpdateRanges();
}

void TScrollBox::SetChildBounds(int left, int top, int width, int height) {
    if (!FPrivate->Child) return;
    FPrivate->Child->setGeometry(left, top, width, height);
    UpdateRanges();
}

// Ranges come from the child's far edges in unscrolled coordinates; a range
// that shrank or a client area that grew may push a position back.
void TScrollBox::UpdateRanges() {
    // Qt clamps its bar's value to the new range; the model clamps itself below.
    const QScopedValueRollback syncing(FPrivate->Syncing, true);
    for (TScrollBarModel* bar : {&FPrivate->Horz, &FPrivate->Vert}) {
        const bool horz = bar->FPrivate->Orientation == Qt::Horizontal;
        const int client = horz ? ClientWidth() : ClientHeight();
        bar->FPrivate->Range = 0;
        if (FPrivate->Child) {
            const QRect r = FPrivate->Child->geometry();
            bar->FPrivate->Range =
                std::max(0, (horz ? r.x() + r.width() : r.y() + r.height()) + bar->FPrivate->Position);
        }
        // A non-empty range shows the bar (as needed).
        QScrollBar* qt = QtBar(*this, bar->FPrivate->Orientation);
        qt->setRange(0, std::max(0, bar->FPrivate->Range - client));
        qt->setPageStep(client);
        ApplyPosition(*bar, bar->FPrivate->Position);
    }
    LayOutBarsNow();
}

// Qt shows and hides the bars from a queued call; asking for the layout at
// once gives the new client size before the caller reads it. The viewport's
// resize comes back through resizeEvent with new ranges, where the other bar
// may have to come or go: the layout is asked for again then, so that the
// client size has settled on return. Each bar changes at most once a pass.
void TScrollBox::LayOutBarsNow() {
    if (FPrivate->LayingOut) {
        FPrivate->LayoutAgain = true;
        return;
    }
    const QScopedValueRollback layingOut(FPrivate->LayingOut, true);
    for (int pass = 0; pass < 3; ++pass) {
        FPrivate->LayoutAgain = false;
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(this, &request);
        if (!FPrivate->LayoutAgain) return;
    }
}

void TScrollBox::ApplyPosition(TScrollBarModel& bar, int position) {
    const bool horz = bar.FPrivate->Orientation == Qt::Horizontal;
    const int client = horz ? ClientWidth() : ClientHeight();
    position = std::clamp(position, 0, std::max(0, bar.FPrivate->Range - client));
    const int delta = position - bar.FPrivate->Position;
    bar.FPrivate->Position = position;
    if (FPrivate->Child && delta != 0)
        FPrivate->Child->move(FPrivate->Child->pos() - (horz ? QPoint(delta, 0) : QPoint(0, delta)));
    const QScopedValueRollback syncing(FPrivate->Syncing, true);
    QtBar(*this, bar.FPrivate->Orientation)->setValue(position);
}

// Qt lays the bars out more than once for one resize of the box, each time
// resizing the client area: the client areas on the way only update the
// ranges, and Resize is called once, for the size the box settled at.
bool TScrollBox::event(QEvent* event) {
    if (event->type() != QEvent::Resize || FPrivate->SettlingResize) return QAbstractScrollArea::event(event);
    bool handled;
    {
        const QScopedValueRollback settling(FPrivate->SettlingResize, true);
        handled = QAbstractScrollArea::event(event);
    }
    if (std::exchange(FPrivate->ClientResized, false)) Resize();
    return handled;
}

void TScrollBox::resizeEvent(QResizeEvent*) {
    UpdateRanges();
    if (FPrivate->SettlingResize)
        FPrivate->ClientResized = true;
    else
        Resize();
}

// The user moved a Qt bar: the model takes the bar's value. Values the model
// sets itself arrive here while FPrivate->Syncing and have moved the child already.
void TScrollBox::scrollContentsBy(int, int) {
    if (FPrivate->Syncing) return;
    ApplyPosition(FPrivate->Horz, horizontalScrollBar()->value());
    ApplyPosition(FPrivate->Vert, verticalScrollBar()->value());
}

}  // namespace leaves
