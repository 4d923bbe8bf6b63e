// SPDX-License-Identifier: MIT
#pragma once
// A scrolling window whose two scroll bars follow one child widget: each bar's
// Range is the child's right (bottom) edge in unscrolled coordinates, Position
// stays within 0 .. Range - client size, and changing Position moves the child
// by the difference. A bar shows only while Range exceeds the client size.
#include <leaves/Export.h>
#include <QAbstractScrollArea>
#include <memory>

namespace leaves {

class TScrollBox;
class TScrollBoxPrivate;
class TScrollBarModelPrivate;

/// One scroll bar of a TScrollBox as the component sees it: Range is the
/// child's unscrolled right or bottom edge, Position is kept within 0 to
/// Range less the client size.
class LEAVES_EXPORT TScrollBarModel {
public:
    /// The scrolled distance in pixels.
    int Position() const;
    /// Scrolls to Position, clamped to what the range allows.
    void SetPosition(int position);
    /// The child's extent in pixels.
    int Range() const;
    /// The step of one line (arrow key, wheel).
    int Increment() const;
    /// Sets the line step.
    void SetIncrement(int increment);
    /// Whether the content follows the thumb while it is dragged.
    bool Tracking() const;
    /// Sets whether the content follows the thumb.
    void SetTracking(bool tracking);

    ~TScrollBarModel();
    TScrollBarModel(const TScrollBarModel&) = delete;
    TScrollBarModel& operator=(const TScrollBarModel&) = delete;

private:
    friend class TScrollBox;
    friend class TScrollBoxPrivate;
    TScrollBarModel(TScrollBox& box, Qt::Orientation o);
    std::unique_ptr<TScrollBarModelPrivate> FPrivate;
};

/// A scroll area whose bars follow one child widget: the base of TLeaves.
class LEAVES_EXPORT TScrollBox : public QAbstractScrollArea {
public:
    /// An empty scroll box on Parent.
    explicit TScrollBox(QWidget* parent = nullptr);
    ~TScrollBox() override;

    /// The horizontal scroll bar.
    TScrollBarModel& HorzScrollBar();
    /// The vertical scroll bar.
    TScrollBarModel& VertScrollBar();
    /// The horizontal scroll bar.
    const TScrollBarModel& HorzScrollBar() const;
    /// The vertical scroll bar.
    const TScrollBarModel& VertScrollBar() const;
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

    std::unique_ptr<TScrollBoxPrivate> FPrivate;
};

}  // namespace leaves
