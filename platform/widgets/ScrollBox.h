// SPDX-License-Identifier: MIT
#pragma once
// A scrolling window whose two scroll bars follow one child widget: each bar's
// Range is the child's right (bottom) edge in unscrolled coordinates, Position
// stays within 0 .. Range - client size, and changing Position moves the child
// by the difference. A bar shows only while Range exceeds the client size.
#include <leaves/Export.h>
#include <QAbstractScrollArea>
#include <QPointer>

namespace leaves {

class TScrollBox;

/// One scroll bar of a TScrollBox as the component sees it: Range is the
/// child's unscrolled right or bottom edge, Position is kept within 0 to
/// Range less the client size.
class LEAVES_EXPORT TScrollBarModel {
public:
    /// The scrolled distance in pixels.
    int Position() const { return FPosition; }
    /// Scrolls to Position, clamped to what the range allows.
    void SetPosition(int position);
    /// The child's extent in pixels.
    int Range() const { return FRange; }
    /// The step of one line (arrow key, wheel).
    int Increment() const { return FIncrement; }
    /// Sets the line step.
    void SetIncrement(int increment);
    /// Whether the content follows the thumb while it is dragged.
    bool Tracking() const { return FTracking; }
    /// Sets whether the content follows the thumb.
    void SetTracking(bool tracking);

private:
    friend class TScrollBox;
    TScrollBarModel(TScrollBox& box, Qt::Orientation o) : FBox(box), FOrientation(o) {}
    TScrollBox& FBox;
    Qt::Orientation FOrientation;
    int FPosition = 0;
    int FRange = 0;
    int FIncrement = 8;
    bool FTracking = false;
};

/// A scroll area whose bars follow one child widget: the base of TLeaves.
class LEAVES_EXPORT TScrollBox : public QAbstractScrollArea {
public:
    /// An empty scroll box on Parent.
    explicit TScrollBox(QWidget* parent = nullptr);

    /// The horizontal scroll bar.
    TScrollBarModel& HorzScrollBar() { return FHorz; }
    /// The vertical scroll bar.
    TScrollBarModel& VertScrollBar() { return FVert; }
    /// The horizontal scroll bar.
    const TScrollBarModel& HorzScrollBar() const { return FHorz; }
    /// The vertical scroll bar.
    const TScrollBarModel& VertScrollBar() const { return FVert; }
    /// The width of the area inside the bars.
    int ClientWidth() const;
    /// The height of the area inside the bars.
    int ClientHeight() const;

    /// The one child whose extent drives the ranges; it lives on the viewport.
    void SetScrolledChild(QWidget* child);
    /// Places the child in scrolled (on-screen) coordinates, as a child's
    /// SetBounds does; the ranges follow.
    void SetChildBounds(int left, int top, int width, int height);

protected:
    /// A resize of the box reaches Resize() once, with the client size it settled at.
    bool event(QEvent* event) override;
    /// Follows the new size: the ranges and positions.
    void resizeEvent(QResizeEvent* event) override;
    /// Moves the child as the bars move.
    void scrollContentsBy(int dx, int dy) override;
    /// Called after the client area changed size (the scroll bars are up to date).
    virtual void Resize() {}

private:
    friend class TScrollBarModel;
    void UpdateRanges();
    void ApplyPosition(TScrollBarModel& bar, int position);
    void LayOutBarsNow();

    TScrollBarModel FHorz{*this, Qt::Horizontal};
    TScrollBarModel FVert{*this, Qt::Vertical};
    QPointer<QWidget> FChild;
    bool FSyncing = false;
    bool FLayingOut = false;
    bool FLayoutAgain = false;     ///< the ranges changed during a layout
    bool FSettlingResize = false;  ///< the box itself is being resized
    bool FClientResized = false;   ///< the client area changed meanwhile
};

}  // namespace leaves
