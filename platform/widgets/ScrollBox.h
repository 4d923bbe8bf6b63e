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

class LEAVES_EXPORT TScrollBarModel {
public:
    int Position() const { return FPosition; }
    void SetPosition(int position);
    int Range() const { return FRange; }
    int Increment() const { return FIncrement; }
    void SetIncrement(int increment);
    bool Tracking() const { return FTracking; }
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

class LEAVES_EXPORT TScrollBox : public QAbstractScrollArea {
public:
    explicit TScrollBox(QWidget* parent = nullptr);

    TScrollBarModel& HorzScrollBar() { return FHorz; }
    TScrollBarModel& VertScrollBar() { return FVert; }
    const TScrollBarModel& HorzScrollBar() const { return FHorz; }
    const TScrollBarModel& VertScrollBar() const { return FVert; }
    int ClientWidth() const;
    int ClientHeight() const;

    /// The one child whose extent drives the ranges; it lives on the viewport.
    void SetScrolledChild(QWidget* child);
    /// Places the child in scrolled (on-screen) coordinates, as a child's
    /// SetBounds does; the ranges follow.
    void SetChildBounds(int left, int top, int width, int height);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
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
    bool FLayoutAgain = false;  ///< the ranges changed during a layout
    bool FSettlingResize = false;  ///< the box itself is being resized
    bool FClientResized = false;   ///< the client area changed meanwhile
};

}  // namespace leaves
