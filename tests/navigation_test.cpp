// SPDX-License-Identifier: MIT
// Reading the preview through real Qt events: keys that scroll and turn
// pages, mouse buttons that zoom around a point and repeat while held, the
// wheel, and one paint per step.
#include "PreviewFixture.h"
#include <QCursor>
#include <QShortcut>
#include <QWheelEvent>
#include <cmath>

using namespace leaves;

class NavigationTest : public PreviewTest {
protected:
    // Three pages at 200 %, so both bars scroll.
    void ShowLargePages(int pages = 3) {
        Show(600, 400);
        WritePages(pages);
        Leaves->SetZoom(200);
        Settle();
    }
    int Step() { return Probe->DeviceToScreenY(Probe->LineHeight()); }
    int MaxV() { return Leaves->VertScrollBar().Range() - Leaves->ClientHeight(); }
    int MaxH() { return Leaves->HorzScrollBar().Range() - Leaves->ClientWidth(); }
    int V() { return Leaves->VertScrollBar().Position(); }
    int H() { return Leaves->HorzScrollBar().Position(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(Leaves, key, mods); }
    void Wheel(int delta, Qt::KeyboardModifiers mods = {}, QPoint at = {300, 200}) {
        QWheelEvent e(at, Client()->mapToGlobal(at), {}, QPoint(0, delta), Qt::NoButton, mods, Qt::NoScrollPhase,
                      false);
        QCoreApplication::sendEvent(Client(), &e);
    }
    // A box-local point for a client point.
    QPoint OnBox(QPoint client) const { return client - Box()->pos(); }
};

// Starting zoom, direction, zoom after one step.
struct TZoomStepCase {
    int From;
    bool In;
    int To;
};

void PrintTo(const TZoomStepCase& c, std::ostream* os) {
    *os << c.From << (c.In ? " % in to " : " % out to ") << c.To << " %";
}

class ZoomStepTest : public NavigationTest, public ::testing::WithParamInterface<TZoomStepCase> {};

// On a square sheet of one inch (96 screen pixels at 100 %) a fit zoom above
// 200 needs only a small window.
TEST_P(ZoomStepTest, CtrlPlusAndMinusStepToMultiplesOfTen) {
    const TZoomStepCase c = GetParam();
    Show(400, 400, Sheet(600, 600));
    if (c.From <= 200) {
        Leaves->SetZoom(c.From);
    } else {
        const int side = 20 + static_cast<int>(std::ceil(c.From * 0.96));
        SetClientSize(side, side);
        Leaves->SetZoom(-2);
    }
    Settle();
    ASSERT_EQ(Leaves->Zoom(), c.From);
    const TZoomStatus before = Leaves->ZoomStatus();
    TPaintCounter paints(Box());
    Key(c.In ? Qt::Key_Plus : Qt::Key_Minus, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(Leaves->Zoom(), c.To);
    EXPECT_EQ(Leaves->ZoomStatus(), c.To != c.From ? TZoomStatus::zsPercent : before);
    EXPECT_EQ(paints.Count, c.To != c.From ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ZoomStepTest,
    ::testing::Values(TZoomStepCase{57, true, 70}, TZoomStepCase{55, true, 60}, TZoomStepCase{65, true, 80},
                      TZoomStepCase{25, true, 40}, TZoomStepCase{190, true, 200}, TZoomStepCase{200, true, 200},
                      TZoomStepCase{196, true, 196}, TZoomStepCase{57, false, 50}, TZoomStepCase{55, false, 40},
                      TZoomStepCase{65, false, 60}, TZoomStepCase{25, false, 20}, TZoomStepCase{21, false, 10},
                      TZoomStepCase{24, false, 10}, TZoomStepCase{30, false, 20}, TZoomStepCase{20, false, 20},
                      TZoomStepCase{205, false, 200}, TZoomStepCase{215, false, 200}, TZoomStepCase{216, false, 216}),
    [](const auto& testInfo) {
        const TZoomStepCase& c = testInfo.param;
        return (c.In ? "In" : "Out") + std::to_string(c.From) + "To" + std::to_string(c.To);
    });

TEST_F(NavigationTest, ButtonsZoomInOrOutAtOnceAndRepeatWhileHeld) {
    Show(600, 400);
    WritePages(1);
    struct {
        Qt::MouseButton Button;
        int Zoom;
    } cases[] = {{Qt::LeftButton, 60}, {Qt::RightButton, 40}, {Qt::MiddleButton, 40}};
    for (const auto& c : cases) {
        Leaves->SetZoom(50);
        Settle();
        QCursor::setPos(Client()->mapToGlobal(QPoint(300, 200)));
        QTest::mousePress(Box(), c.Button, {}, OnBox({300, 200}));
        EXPECT_EQ(Leaves->Zoom(), c.Zoom);
        EXPECT_TRUE(Probe->ZoomTimerActive());
        EXPECT_EQ(Probe->ZoomTimerInterval(), 200);
        const int next = c.Zoom + (c.Zoom > 50 ? 10 : -10);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Leaves->Zoom() == next; }, 2000)) << c.Button;
        // Released far outside the component: the repeat still ends.
        QTest::mouseRelease(Box(), c.Button, {}, QPoint(-300, -300));
        EXPECT_FALSE(Probe->ZoomTimerActive());
        const int zoom = Leaves->Zoom();
        QTest::qWait(450);
        EXPECT_EQ(Leaves->Zoom(), zoom);
    }
}

TEST_F(NavigationTest, RepeatStopsAtTheLimitButNotAtARefusedStep) {
    Show(600, 400);
    WritePages(1);
    Leaves->SetZoom(190);
    QTest::mousePress(Box(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(Leaves->Zoom(), 200);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Probe->ZoomTimerActive(); }, 2000));
    QTest::mouseRelease(Box(), Qt::LeftButton, {}, QPoint(20, 20));

    Leaves->SetZoom(196);  // asks for 210, which is refused
    QTest::mousePress(Box(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::qWait(450);
    EXPECT_EQ(Leaves->Zoom(), 196);
    EXPECT_TRUE(Probe->ZoomTimerActive());
    QTest::mouseRelease(Box(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(Probe->ZoomTimerActive());
}

TEST_F(NavigationTest, HidingStopsTheRepeat) {
    Show(600, 400);
    QTest::mousePress(Box(), Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_TRUE(Probe->ZoomTimerActive());
    Window->hide();
    EXPECT_FALSE(Probe->ZoomTimerActive());
}

// Each repeated step zooms at the pointer's place of the moment, clamped to
// the page's edge when the pointer has left the page.
TEST_F(NavigationTest, RepeatFollowsThePointerAndClampsToThePage) {
    Show(600, 400);
    WritePages(1);
    Leaves->SetZoom(60);
    Settle();
    QCursor::setPos(Client()->mapToGlobal(QPoint(2, 2)));
    QTest::mousePress(Client(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(Leaves->Zoom(), 70);
    EXPECT_EQ(H(), 0);
    EXPECT_EQ(V(), 0);
    QCursor::setPos(Leaves->mapToGlobal(QPoint(5000, 5000)));  // beyond the page's bottom-right corner
    ASSERT_TRUE(QTest::qWaitFor([&] { return Leaves->Zoom() == 80; }, 2000));
    EXPECT_GT(MaxH(), 0);
    EXPECT_EQ(H(), MaxH());
    EXPECT_EQ(V(), MaxV());
    QCursor::setPos(Leaves->mapToGlobal(QPoint(-5000, -5000)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Leaves->Zoom() == 90; }, 2000));
    QTest::mouseRelease(Client(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(H(), 0);
    EXPECT_EQ(V(), 0);
}

// The clicked point keeps its place across the page: at 45 % of the sheet's
// width and height, the view moves to 45 % of each scroll range.
TEST_F(NavigationTest, ClickKeepsThePointInView) {
    Show(600, 400);
    WritePages(1);
    Leaves->SetZoom(100);
    Leaves->HorzScrollBar().SetPosition(107);
    Leaves->VertScrollBar().SetPosition(371);
    Settle();
    // 110 %: the page is 873 by 1235; (300, 200) lies at (300 + 107 - 10) / 873
    // and (200 + 371 - 10) / 1235 of it, 45 % both.
    QTest::mouseClick(Box(), Qt::LeftButton, {}, OnBox({300, 200}));
    EXPECT_EQ(Leaves->Zoom(), 110);
    EXPECT_EQ(Box()->size(), QSize(893, 1255));
    EXPECT_EQ(H(), MaxH() * 45 / 100);
    EXPECT_EQ(V(), MaxV() * 45 / 100);
}

TEST_F(NavigationTest, AssignedMouseDownSwitchesTheZoomOff) {
    Show(600, 400);
    WritePages(1);
    Leaves->SetZoom(50);
    Settle();
    QTest::mousePress(Box(), Qt::LeftButton, {}, QPoint(30, 30));  // a repeat is running
    ASSERT_TRUE(Probe->ZoomTimerActive());
    std::vector<QPoint> downs, ups;
    Leaves->SetOnMouseDown([&](TLeaves*, TMouseButton b, TShiftState s, int x, int y) {
        EXPECT_EQ(b, TMouseButton::mbRight);
        EXPECT_EQ(s, ShiftSet(TShift::ssShift));
        downs.push_back({x, y});
    });
    Leaves->SetOnMouseUp([&](TLeaves*, TMouseButton, TShiftState, int x, int y) { ups.push_back({x, y}); });
    const int zoom = Leaves->Zoom();
    QTest::mousePress(Box(), Qt::RightButton, Qt::ShiftModifier, QPoint(40, 50));
    EXPECT_EQ(Leaves->Zoom(), zoom);
    EXPECT_EQ(downs, std::vector<QPoint>{Box()->pos() + QPoint(40, 50)});
    EXPECT_TRUE(Leaves->hasFocus());
    QTest::mouseRelease(Box(), Qt::LeftButton, {}, QPoint(40, 50));
    EXPECT_FALSE(Probe->ZoomTimerActive());
    EXPECT_EQ(ups.size(), 1u);
    // A click on the background beside the box arrives in client coordinates too.
    QTest::mouseClick(Client(), Qt::RightButton, Qt::ShiftModifier, QPoint(3, 4));
    EXPECT_EQ(downs.back(), QPoint(3, 4));
}

TEST_F(NavigationTest, DownAtTheBottomTurnsToTheNextPageFromItsTop) {
    ShowLargePages();
    Leaves->HorzScrollBar().SetPosition(100);
    Leaves->VertScrollBar().SetPosition(MaxV());
    Settle();
    TPaintCounter paints(Box());
    Key(Qt::Key_Down);
    EXPECT_EQ(Leaves->PreviewPage(), 2);
    EXPECT_EQ(V(), 0);
    EXPECT_EQ(H(), 100);
    Settle();
    EXPECT_EQ(paints.Count, 1);
}

TEST_F(NavigationTest, UpAtTheTopOfPageThreeShowsPageTwoFromItsBottom) {
    ShowLargePages();
    Leaves->SetPreviewPage(3);
    Settle();
    TPaintCounter paints(Box());
    Key(Qt::Key_Up);
    EXPECT_EQ(Leaves->PreviewPage(), 2);
    EXPECT_EQ(V(), MaxV());
    Settle();
    EXPECT_EQ(paints.Count, 1);
}

TEST_F(NavigationTest, LineKeysScrollByOneLineStep) {
    ShowLargePages();
    const int s = Step();
    ASSERT_GT(s, 0);
    TPaintCounter paints(Box());
    Key(Qt::Key_Down);
    EXPECT_EQ(V(), s);
    Key(Qt::Key_Right);
    EXPECT_EQ(H(), s);
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);  // stops at the left edge
    EXPECT_EQ(H(), 0);
    Key(Qt::Key_Up);
    EXPECT_EQ(V(), 0);
    Key(Qt::Key_Up);  // top of the first page: nothing
    EXPECT_EQ(Leaves->PreviewPage(), 1);
    Settle();
    EXPECT_LE(paints.Count, 4);
    // Less than a step from the bottom, Down scrolls the rest and stays on the page.
    Leaves->VertScrollBar().SetPosition(MaxV() - s / 2);
    Key(Qt::Key_Down);
    EXPECT_EQ(V(), MaxV());
    EXPECT_EQ(Leaves->PreviewPage(), 1);
    Key(Qt::Key_Down);
    EXPECT_EQ(Leaves->PreviewPage(), 2);
}

TEST_F(NavigationTest, PageKeysMoveByTheClientHeightLessALine) {
    ShowLargePages();
    const int screen = Leaves->ClientHeight() - Step();
    Key(Qt::Key_PageDown);
    EXPECT_EQ(V(), screen);
    // Ctrl+Shift is not Ctrl: a plain Page Down.
    Key(Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(V(), 2 * screen);
    Key(Qt::Key_PageUp);
    EXPECT_EQ(V(), screen);
    Key(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(Leaves->PreviewPage(), 3);
    EXPECT_EQ(V(), 0);
    // On the last page Ctrl+Page Down scrolls like the plain key.
    Key(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(Leaves->PreviewPage(), 3);
    EXPECT_EQ(V(), screen);
    Key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(Leaves->PreviewPage(), 1);
    EXPECT_EQ(V(), 0);
    Key(Qt::Key_PageUp, Qt::ControlModifier);  // the first page: scrolls, already at the top
    EXPECT_EQ(Leaves->PreviewPage(), 1);
}

TEST_F(NavigationTest, WholePageInViewEveryLineOrPageKeyTurns) {
    Show(600, 400);
    WritePages(3);
    Leaves->SetZoom(-2);
    Settle();
    struct {
        Qt::Key Key;
        int Page;
    } cases[] = {{Qt::Key_Down, 2}, {Qt::Key_PageDown, 3}, {Qt::Key_Down, 3},   {Qt::Key_PageDown, 3},
                 {Qt::Key_Up, 2},   {Qt::Key_PageUp, 1},   {Qt::Key_PageUp, 1}, {Qt::Key_Up, 1}};
    for (const auto& c : cases) {
        Key(c.Key);
        EXPECT_EQ(Leaves->PreviewPage(), c.Page) << c.Key;
    }
}

TEST_F(NavigationTest, HomeAndEndGoToTheFirstAndLastPage) {
    ShowLargePages();
    Key(Qt::Key_End);
    EXPECT_EQ(Leaves->PreviewPage(), 3);
    EXPECT_EQ(V(), MaxV());
    Key(Qt::Key_Home);
    EXPECT_EQ(Leaves->PreviewPage(), 1);
    EXPECT_EQ(V(), 0);
    Leaves->VertScrollBar().SetPosition(50);
    Key(Qt::Key_Home);  // on the first page: its top
    EXPECT_EQ(V(), 0);
}

// Keys reach OnKeyDown as virtual-key numbers, handled or not; keys the
// preview does not use go on to the window.
TEST_F(NavigationTest, KeysArePassedOnTranslated) {
    Show(600, 400);
    WritePages(1);
    std::vector<std::pair<TKey, TShiftState>> seen;
    Leaves->SetOnKeyDown([&](TLeaves*, TKey& k, TShiftState s) { seen.push_back({k, s}); });
    const TShiftState ctrl = ShiftSet(TShift::ssCtrl);
    struct {
        Qt::Key Key;
        Qt::KeyboardModifiers Mods;
        TKey Vk;
        TShiftState Shift;
    } cases[] = {
        {Qt::Key_Down, {}, 40, 0},
        {Qt::Key_PageUp, {}, 33, 0},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 107, ctrl},
        {Qt::Key_Plus, Qt::ControlModifier, 187, ctrl},
        {Qt::Key_Equal, Qt::ControlModifier, 187, ctrl},
        {Qt::Key_Minus, Qt::ControlModifier, 189, ctrl},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 109, ctrl},
        {Qt::Key_A, Qt::ShiftModifier | Qt::AltModifier, 65, ShiftSet(TShift::ssShift) | ShiftSet(TShift::ssAlt)},
        {Qt::Key_Home, {}, 36, 0},
    };
    for (const auto& c : cases) {
        seen.clear();
        Key(c.Key, c.Mods);
        // Modifier keys arrive first, as keys of their own (Control is 17).
        ASSERT_FALSE(seen.empty()) << c.Key;
        EXPECT_EQ(seen.back().first, c.Vk) << c.Key;
        EXPECT_EQ(seen.back().second, c.Shift) << c.Key;
    }

    int reachedWindow = 0;
    struct TKeyWatch : QObject {
        int* Count;
        explicit TKeyWatch(int* c) : Count(c) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress) ++*Count;
            return false;
        }
    } watch(&reachedWindow);
    Window->installEventFilter(&watch);
    Key(Qt::Key_Escape);
    EXPECT_EQ(reachedWindow, 1);
    Key(Qt::Key_Down);
    EXPECT_EQ(reachedWindow, 1);
}

// A window's shortcut on a navigation key does not take it from the
// focused preview.
TEST_F(NavigationTest, FocusedPreviewKeepsItsKeysFromShortcuts) {
    ShowLargePages();
    int shortcuts = 0;
    QShortcut pageDown(QKeySequence(Qt::Key_PageDown), Window.get());
    QObject::connect(&pageDown, &QShortcut::activated, [&] { ++shortcuts; });
    QShortcut print(QKeySequence(Qt::CTRL | Qt::Key_P), Window.get());
    QObject::connect(&print, &QShortcut::activated, [&] { ++shortcuts; });
    Window->activateWindow();
    Leaves->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    Key(Qt::Key_PageDown);
    EXPECT_EQ(shortcuts, 0);
    EXPECT_GT(V(), 0);
    Key(Qt::Key_P, Qt::ControlModifier);  // not a key of the preview
    EXPECT_EQ(shortcuts, 1);
}

TEST_F(NavigationTest, WheelScrollsOneLineStepPerNotch) {
    ShowLargePages();
    const int s = Step();
    Wheel(-120);
    EXPECT_EQ(V(), s);
    Wheel(-360);  // one event, one step
    EXPECT_EQ(V(), 2 * s);
    for (int i = 0; i < 3; ++i) Wheel(-40);  // a touchpad's small deltas add up
    EXPECT_EQ(V(), 3 * s);
    Wheel(-60);
    Wheel(60);  // turning back drops the half notch down
    EXPECT_EQ(V(), 3 * s);
    Wheel(60);
    EXPECT_EQ(V(), 2 * s);
    Leaves->VertScrollBar().SetPosition(MaxV());
    Wheel(-120);
    EXPECT_EQ(Leaves->PreviewPage(), 2);
}

TEST_F(NavigationTest, CtrlWheelZoomsAroundThePointer) {
    ShowLargePages();
    Leaves->SetZoom(100);
    Settle();
    TPaintCounter paints(Box());
    Wheel(120, Qt::ControlModifier, {2, 2});
    EXPECT_EQ(Leaves->Zoom(), 110);
    EXPECT_EQ(H(), 0);
    EXPECT_EQ(V(), 0);
    Settle();
    EXPECT_EQ(paints.Count, 1);
    Wheel(-40, Qt::ControlModifier);
    EXPECT_EQ(Leaves->Zoom(), 110);
    Wheel(-80, Qt::ControlModifier);
    EXPECT_EQ(Leaves->Zoom(), 100);
}

// Before any document and while one is being written, input does no harm:
// nothing reads outside the page list, and no repeat outlives its button.
TEST_F(NavigationTest, InputWithoutAFinishedDocumentIsHarmless) {
    Show(600, 400);
    auto everything = [this] {
        for (Qt::Key k : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End,
                          Qt::Key_Left, Qt::Key_Right})
            for (Qt::KeyboardModifiers m : {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers{Qt::ControlModifier}})
                Key(k, m);
        Key(Qt::Key_Plus, Qt::ControlModifier);
        Wheel(-120);
        QTest::mouseClick(Box(), Qt::LeftButton, {}, QPoint(30, 30));
        EXPECT_FALSE(Probe->ZoomTimerActive());
        Settle();
    };
    everything();
    EXPECT_EQ(Leaves->PreviewPage(), 0);
    WritePages(3);
    Leaves->SetPreviewPage(3);
    Leaves->BeginDoc();  // one page so far, the shown number still 3
    everything();
    EXPECT_LE(Leaves->PreviewPage(), Leaves->PageCount());
    Leaves->EndDoc();
    EXPECT_EQ(Leaves->PreviewPage(), 1);
}

// A sheet narrower than one screen pixel: the step still places the view,
// with no division by a page width of 0.
TEST_F(NavigationTest, ZoomOnASheetSmallerThanAPixel) {
    Show(200, 200, Sheet(1, 1));
    Leaves->SetZoom(10);
    ASSERT_EQ(Probe->DeviceToScreenX(1), 0);
    QTest::mouseClick(Box(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Leaves->Zoom(), 20);
    EXPECT_EQ(Box()->size(), QSize(20, 20));
    EXPECT_EQ(H(), 0);
    EXPECT_EQ(V(), 0);
}

// A plain left click on a link into the document shows its page at its
// height, without zooming; a click beside it zooms as before.
TEST_F(NavigationTest, ClickOnAnInternalLinkGoesToItsPage) {
    Show(600, 400);
    Leaves->BeginDoc();
    Leaves->WriteText("Contents");
    Leaves->AddLinkToPage({20, 30, 100, 40}, 3, 150);
    for (int page = 2; page <= 3; ++page) {
        Leaves->NewPage();
        Leaves->WriteText(QStringLiteral("Page %1").arg(page));
    }
    Leaves->EndDoc();
    Leaves->SetZoom(100);
    Settle();
    const auto onLink = [&](int xMm, int yMm) {
        return QPoint(10 + Probe->DeviceToScreenX(Probe->MmToDeviceX(xMm)),
                      10 + Probe->DeviceToScreenY(Probe->MmToDeviceY(yMm)));
    };
    QTest::mouseClick(Box(), Qt::LeftButton, {}, onLink(50, 35));
    EXPECT_EQ(Leaves->PreviewPage(), 3);
    EXPECT_EQ(Leaves->Zoom(), 100);
    EXPECT_EQ(V(), std::min(Probe->DeviceToScreenY(Probe->MmToDeviceY(150)), MaxV()));
    Leaves->SetPreviewPage(1);
    Settle();
    QTest::mouseClick(Box(), Qt::LeftButton, {}, onLink(50, 60));
    EXPECT_EQ(Leaves->PreviewPage(), 1);
    EXPECT_EQ(Leaves->Zoom(), 110);
}
