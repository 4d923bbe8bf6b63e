// SPDX-License-Identifier: MIT
#include <leaves/ScrollBox.h>
#include <QCoreApplication>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace leaves;

namespace {
// Checks how a scroll box keeps three things in step: the position and range held by its scroll
// bar model, the values of the real Qt bars, and the place of the child widget. The tests drive it
// from each side, through child bounds, model positions, box resizes and the Qt bars, then compare
// the other sides. Bars come and go through queued events, so a test settles the event loop before
// it relies on the client size.
class CountingBox : public TScrollBox {
public:
    int Resizes = 0;

protected:
    void Resize() override { ++Resizes; }
};

class ScrollBox : public ::testing::Test {
protected:
    void SetUp() override {
        Box.setFrameStyle(QFrame::NoFrame);  // client size = box size less the bars
        Box.resize(300, 200);
        Box.SetScrolledChild(Child);
        Box.show();
        Settle();
    }
    // Qt shows and hides the bars from queued calls, which resize the viewport.
    static void Settle() {
        // Several passes, because one round can queue another: a bar that appears shrinks the
        // viewport, which may call for the second bar.
        for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
    }
    // The Qt bars themselves, to compare with the model that HorzScrollBar() and VertScrollBar()
    // return.
    QScrollBar& H() { return *Box.horizontalScrollBar(); }
    QScrollBar& V() { return *Box.verticalScrollBar(); }

    CountingBox Box;
    QWidget* Child = new QWidget;  // owned by the box's viewport
};
}  // namespace

TEST_F(ScrollBox, RangesFollowChildAndBarsShowOnlyWhenNeeded) {
    Box.SetChildBounds(10, 20, 1000, 50);
    // A range reaches to the child's far edge, offset included: 10 + 1000 across and 20 + 50 down.
    EXPECT_EQ(Box.HorzScrollBar().Range(), 1010);
    EXPECT_EQ(Box.VertScrollBar().Range(), 70);
    Settle();
    EXPECT_TRUE(H().isVisible());
    EXPECT_FALSE(V().isVisible());
    EXPECT_EQ(Box.ClientWidth(), 300);
    EXPECT_LT(Box.ClientHeight(), 200);
    EXPECT_EQ(H().maximum(), 1010 - 300);
    EXPECT_EQ(H().pageStep(), 300);
    EXPECT_EQ(H().singleStep(), Box.HorzScrollBar().Increment());

    // Fits only without the horizontal bar: showing that bar makes the vertical one needed.
    Box.SetChildBounds(0, 0, 1000, 195);
    Settle();
    EXPECT_TRUE(H().isVisible());
    EXPECT_TRUE(V().isVisible());
    EXPECT_LT(Box.ClientWidth(), 300);
    EXPECT_EQ(H().maximum(), 1000 - Box.ClientWidth());
    EXPECT_EQ(V().maximum(), 195 - Box.ClientHeight());
    EXPECT_EQ(V().pageStep(), Box.ClientHeight());

    Box.SetChildBounds(0, 0, 100, 100);
    Settle();
    EXPECT_FALSE(H().isVisible());
    EXPECT_FALSE(V().isVisible());
    EXPECT_EQ(Box.ClientWidth(), 300);
    EXPECT_EQ(Box.ClientHeight(), 200);
}

TEST_F(ScrollBox, PositionClampsAndMovesTheChild) {
    Box.SetChildBounds(10, 20, 1000, 1000);
    Settle();
    const int maxH = 1010 - Box.ClientWidth();
    const int maxV = 1020 - Box.ClientHeight();
    struct Case {
        int Requested, Expected;
    };
    // Ends at 0 so the child's x is back at 10 for the check of both coordinates below.
    for (const Case c : {Case{100, 100}, Case{-5, 0}, Case{maxH + 50, maxH}, Case{maxH, maxH}, Case{0, 0}}) {
        Box.HorzScrollBar().SetPosition(c.Requested);
        EXPECT_EQ(Box.HorzScrollBar().Position(), c.Expected) << c.Requested;
        EXPECT_EQ(Child->x(), 10 - c.Expected) << c.Requested;
        EXPECT_EQ(H().value(), c.Expected) << c.Requested;
        // The range is measured unscrolled, so moving the child left must not shrink it.
        EXPECT_EQ(Box.HorzScrollBar().Range(), 1010);
    }
    Box.VertScrollBar().SetPosition(maxV + 1);
    EXPECT_EQ(Box.VertScrollBar().Position(), maxV);
    EXPECT_EQ(Child->pos(), QPoint(10, 20 - maxV));
}

TEST_F(ScrollBox, ChildBoundsAreOnScreenAndShrinkingClamps) {
    Box.SetChildBounds(0, 0, 1000, 1000);
    Settle();
    Box.HorzScrollBar().SetPosition(100);
    Box.SetChildBounds(0, 0, 500, 1000);  // on screen at 0: unscrolled at 100
    // 100 + 500; the largest position is still at least 300, so 100 stays valid.
    EXPECT_EQ(Box.HorzScrollBar().Range(), 600);
    EXPECT_EQ(Box.HorzScrollBar().Position(), 100);
    EXPECT_EQ(Child->x(), 0);

    // Unscrolled right edge now just past the client: the position must come back.
    const int width = Box.ClientWidth() + 10;
    Box.SetChildBounds(-100, 0, width, 1000);
    // On screen at -100 with position 100 is unscrolled 0, so the range is the width alone and the
    // largest position is 10.
    EXPECT_EQ(Box.HorzScrollBar().Range(), width);
    EXPECT_EQ(Box.HorzScrollBar().Position(), 10);
    EXPECT_EQ(Child->x(), -10);
}

TEST_F(ScrollBox, ResizeReclampsThenCallsResize) {
    Box.SetChildBounds(0, 0, 1000, 1000);
    Settle();
    // Beyond the largest position, so each axis clamps to its end.
    Box.HorzScrollBar().SetPosition(1000);
    Box.VertScrollBar().SetPosition(1000);
    // Drops the calls made while setting up, so only the resize below counts.
    Box.Resizes = 0;

    // A larger client lowers the largest position, so the old end is now out of range.
    Box.resize(600, 500);
    Settle();
    EXPECT_GT(Box.Resizes, 0);
    EXPECT_EQ(Box.HorzScrollBar().Position(), 1000 - Box.ClientWidth());
    EXPECT_EQ(Box.VertScrollBar().Position(), 1000 - Box.ClientHeight());
    // QRect::right() is left + width - 1, hence the + 1.
    EXPECT_EQ(Child->geometry().right() + 1, Box.ClientWidth());  // right edges line up
    EXPECT_EQ(Child->geometry().bottom() + 1, Box.ClientHeight());

    Box.resize(1200, 1100);
    Settle();
    EXPECT_FALSE(H().isVisible());
    EXPECT_FALSE(V().isVisible());
    EXPECT_EQ(Box.HorzScrollBar().Position(), 0);
    EXPECT_EQ(Box.VertScrollBar().Position(), 0);
    EXPECT_EQ(Child->pos(), QPoint(0, 0));
}

TEST_F(ScrollBox, UserScrollingDrivesTheModel) {
    Box.SetChildBounds(10, 0, 1000, 50);
    Settle();
    H().setValue(40);
    EXPECT_EQ(Box.HorzScrollBar().Position(), 40);
    EXPECT_EQ(Child->x(), -30);
    H().triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // One step is 8: 40 + 8.
    EXPECT_EQ(Box.HorzScrollBar().Position(), 48);
    EXPECT_EQ(Child->x(), -38);

    // Without tracking a drag lands on release; with it, while dragging.
    EXPECT_FALSE(H().hasTracking());
    H().setSliderDown(true);
    H().setSliderPosition(100);
    EXPECT_EQ(Box.HorzScrollBar().Position(), 48);
    H().setSliderDown(false);
    EXPECT_EQ(Box.HorzScrollBar().Position(), 100);
    EXPECT_EQ(Child->x(), -90);

    Box.HorzScrollBar().SetTracking(true);
    H().setSliderDown(true);
    H().setSliderPosition(120);
    EXPECT_EQ(Box.HorzScrollBar().Position(), 120);
    EXPECT_EQ(Child->x(), -110);
    H().setSliderDown(false);
}
