// SPDX-License-Identifier: MIT
// The preview sheet: its size and place at a zoom, the three zoom modes, the
// shown page, and the painted pixels of sheet, frame and shadow.
#include "PreviewFixture.h"
#include <QImage>
#include <QPainter>
#include <QScrollBar>

using namespace leaves;

namespace {
struct TZoomEvent {
    int Zoom;
    TZoomStatus Status;
    friend bool operator==(const TZoomEvent&, const TZoomEvent&) = default;
    friend void PrintTo(const TZoomEvent& e, std::ostream* os) {
        *os << "{" << e.Zoom << ", " << static_cast<int>(e.Status) << "}";
    }
};

QRect BoxRect(QWidget* box) { return box->geometry(); }
}  // namespace

class ZoomTest : public PreviewTest {
protected:
    void Record() {
        Leaves->SetOnZoomChanged([this](TLeaves*, int zoom, TZoomStatus status) { Events.push_back({zoom, status}); });
    }
    std::vector<TZoomEvent> Events;
};

TEST_F(ZoomTest, ScreenPageAtHundredPercent) {
    Show(600, 400);
    Leaves->BeginDoc();
    Leaves->EndDoc();
    EXPECT_EQ(Probe->PageWidth(), 794);
    EXPECT_EQ(Probe->PageHeight(), 1123);
    EXPECT_EQ(Probe->DeviceToScreenX(794), 794);
    EXPECT_EQ(Probe->DeviceToScreenY(1123), 1123);
    EXPECT_EQ(Box()->size(), QSize(814, 1143));
    // Wider and taller than the window: the box starts at the scrolled area's edge.
    EXPECT_EQ(Box()->pos(), QPoint(0, 0));
}

TEST_F(ZoomTest, PrinterPageAtFiftyPercentRoundsToNearest) {
    Show(600, 400, Sheet(4960, 7016));
    Leaves->SetZoom(50);
    EXPECT_EQ(Probe->DeviceToScreenX(4960), 397);  // 396.8
    EXPECT_EQ(Probe->DeviceToScreenY(7016), 561);  // 561.28
    EXPECT_EQ(Box()->size(), QSize(417, 581));
}

// From 100 %, where both scroll bars show, to fit: the bars go at once when
// the box becomes small, and the zoom is computed for the whole client area.
TEST_F(ZoomTest, FitInSixHundredByFourHundred) {
    Show(600, 400);
    Record();
    Leaves->SetZoom(-2);
    ASSERT_EQ(Leaves->ClientWidth(), 600);
    ASSERT_EQ(Leaves->ClientHeight(), 400);
    EXPECT_EQ(Leaves->Zoom(), 33);
    EXPECT_EQ(Leaves->ZoomStatus(), TZoomStatus::zsFit);
    EXPECT_EQ(BoxRect(Box()), QRect(159, 4, 282, 391));
    // The bars going resize the client area, which computes the zoom again;
    // the change is still reported once, with the zoom it settled at.
    EXPECT_EQ(Events, (std::vector<TZoomEvent>{{33, TZoomStatus::zsFit}}));
    Settle();
    EXPECT_EQ(BoxRect(Box()), QRect(159, 4, 282, 391));
}

// The grabbed box: background, a white sheet (10, 10, 272, 381) with a grey
// frame, and a 3-pixel shadow 3 pixels right and down; right and bottom
// edges excluded.
TEST_F(ZoomTest, SheetFrameAndShadowPixels) {
    Show(600, 400);
    Leaves->BeginDoc();
    Leaves->EndDoc();
    Leaves->SetZoom(-2);
    Settle();
    ASSERT_EQ(BoxRect(Box()), QRect(159, 4, 282, 391));
    const QImage img = Box()->grab().toImage();
    ASSERT_EQ(img.size(), QSize(282, 391));
    const QRgb back = Leaves->Color().rgb(), grey = qRgb(128, 128, 128), white = qRgb(255, 255, 255);
    struct {
        int X, Y;
        QRgb Colour;
    } cases[] = {
        {9, 9, back},    {10, 10, grey},   {11, 11, white},  {271, 380, grey}, {270, 379, white}, {272, 12, back},
        {272, 13, grey}, {274, 383, grey}, {275, 200, back}, {274, 384, back}, {12, 382, back},   {13, 381, grey},
        {13, 383, grey}, {200, 384, back}, {271, 10, grey},  {10, 380, grey},  {281, 390, back},
    };
    for (const auto& c : cases)
        EXPECT_EQ(img.pixel(c.X, c.Y) & 0xffffff, c.Colour & 0xffffff) << "at " << c.X << ", " << c.Y;
}

// The box paints every pixel itself, so nothing is filled under it: drawn
// without a background over a marker colour, at the sizes of both a small
// and a scrolled sheet, no marker pixel is left; a repaint of the box does
// not paint the viewport beneath it.
TEST_F(ZoomTest, BoxPaintsEveryPixelAndNothingUnderIt) {
    Show(600, 400);
    WritePages(1);
    for (const int zoom : {-2, 100}) {
        Leaves->SetZoom(zoom);
        Settle();
        QImage img(Box()->size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        Box()->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        int unpainted = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) unpainted += qAlpha(img.pixel(x, y)) != 255;
        EXPECT_EQ(unpainted, 0) << "at zoom " << zoom;
    }
    TPaintCounter viewport(Client()), box(Box());
    Box()->update();
    Settle();
    EXPECT_EQ(box.Count, 1);
    EXPECT_EQ(viewport.Count, 0);
}

// Text running off the page's right edge is cut at the sheet: the border
// and shadow beside it keep their colours.
TEST_F(ZoomTest, PageContentStopsAtTheSheetEdge) {
    Show(600, 400);
    Leaves->BeginDoc();
    Leaves->Font().SetSize(40);
    Leaves->WriteTextAt(QStringLiteral("WWWWWWWWWW"), 190);
    Leaves->EndDoc();
    Leaves->SetZoom(-2);
    Settle();
    const QImage img = Box()->grab().toImage();
    const int cw = img.width();
    const QRgb back = Leaves->Color().rgb() & 0xffffff, grey = qRgb(128, 128, 128) & 0xffffff;
    int inkOnSheet = 0;
    for (int y = 10; y < 80; ++y) {
        for (int x = cw - 20; x < cw - 11; ++x) inkOnSheet += qGray(img.pixel(x, y)) < 100;
        for (int x = cw - 10; x < cw; ++x) {
            const QRgb c = img.pixel(x, y) & 0xffffff;
            EXPECT_TRUE(c == back || c == grey) << "at " << x << ", " << y;
        }
    }
    EXPECT_GT(inkOnSheet, 0);  // the text does reach the edge
}

// The client area around a small sheet has the component's colour too.
TEST_F(ZoomTest, BackgroundAroundTheSheetHasTheColour) {
    Show(600, 400);
    Leaves->SetColor(QColor(10, 120, 200));
    Leaves->SetZoom(-2);
    Settle();
    const QImage img = Leaves->viewport()->grab().toImage();
    ASSERT_EQ(Box()->x(), 159);
    for (QPoint p : {QPoint(5, 5), QPoint(100, 200), QPoint(159 + 5, 200), QPoint(590, 390)})
        EXPECT_EQ(img.pixel(p) & 0xffffff, qRgb(10, 120, 200) & 0xffffff) << p.x() << ", " << p.y();
}

// Painting honours the device pixel ratio: on a 2x surface the sheet has
// twice the pixels each way, the frame is two pixels wide, and the page's
// text is drawn at the finer resolution rather than stretched.
TEST_F(ZoomTest, DevicePixelRatioTwoPaintsTwiceThePixels) {
    Show(600, 400);
    Leaves->BeginDoc();
    Leaves->Font().SetSize(30);
    Leaves->WriteText(QStringLiteral("WWWW"));
    Leaves->EndDoc();
    Leaves->SetZoom(-2);
    Settle();
    auto render = [this](qreal ratio) {
        QImage img(Box()->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(ratio);
        Box()->render(&img);
        return img;
    };
    const QImage one = render(1), two = render(2);
    ASSERT_EQ(two.size(), QSize(564, 782));
    const QRgb grey = qRgb(128, 128, 128), white = qRgb(255, 255, 255), back = Leaves->Color().rgb();
    struct {
        int X, Y;
        QRgb Colour;
    } cases[] = {
        {19, 19, back},   {20, 20, grey},    {21, 21, grey},  {22, 22, white}, {543, 400, grey},
        {542, 400, grey}, {541, 400, white}, {544, 26, grey}, {544, 25, back}, {549, 767, grey},
        {550, 767, back}, {26, 767, grey},   {25, 767, back},
    };
    for (const auto& c : cases)
        EXPECT_EQ(two.pixel(c.X, c.Y) & 0xffffff, c.Colour & 0xffffff) << "at " << c.X << ", " << c.Y;
    // Ink of the text: a stretched 1x image would carry the same number of
    // distinct grey levels; the finer drawing has about four times the pixels.
    auto ink = [](const QImage& img, QRect r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += qGray(img.pixel(x, y)) < 128;
        return n;
    };
    const int inkOne = ink(one, QRect(11, 11, 100, 30)), inkTwo = ink(two, QRect(22, 22, 200, 60));
    ASSERT_GT(inkOne, 20);
    EXPECT_NEAR(static_cast<double>(inkTwo) / inkOne, 4.0, 1.2);
}

TEST_F(ZoomTest, FitNeverBelowTenAndWidthNeverBelowOne) {
    Show(30, 30);
    Leaves->SetZoom(-2);
    EXPECT_EQ(Leaves->Zoom(), 10);
    // 5 to 12 pixels once computed -1 and 0 to 4 pixels -2: the codes of the
    // modes themselves, which blocked every later request.
    for (int width : {20, 12, 5, 2, 0}) {
        SetClientSize(width, 300);
        Leaves->SetZoom(-1);
        EXPECT_GE(Leaves->Zoom(), 1) << "client " << width;
        EXPECT_EQ(Leaves->ZoomStatus(), TZoomStatus::zsWidth);
        EXPECT_GE(Box()->width(), 20);
    }
    Record();
    SetClientSize(600, 300);
    Settle();
    ASSERT_FALSE(Events.empty());
    const int expected = static_cast<int>((Leaves->ClientWidth() - 20) * 100.0 / 794);
    EXPECT_EQ(Leaves->Zoom(), expected);
    EXPECT_EQ(Events.back(), (TZoomEvent{expected, TZoomStatus::zsWidth}));
    // Fit mode recovers the same way from the smallest window.
    SetClientSize(0, 0);
    Leaves->SetZoom(-2);
    SetClientSize(600, 400);
    Settle();
    EXPECT_EQ(Leaves->Zoom(), 33);
}

// 830 pixels high: at the full 600 pixels' width (73 %) the sheet needs the
// vertical bar, beside the bar (71 %) it does not. The zoom settles at 71
// instead of making the bar come and go for ever.
TEST_F(ZoomTest, WidthModeSettlesWhereThePageNeedsTheBarOnlyWhenWide) {
    Show(600, 830);
    Record();
    Leaves->SetZoom(-1);
    Settle();
    EXPECT_EQ(Leaves->Zoom(), 71);
    QTest::qWait(200);
    EXPECT_EQ(Events, (std::vector<TZoomEvent>{{71, TZoomStatus::zsWidth}}));
    EXPECT_EQ(Leaves->ClientWidth(), 600);  // no bar: the 584-pixel box fits
    EXPECT_EQ(Box()->width(), 584);
}

TEST_F(ZoomTest, ValuesOutOfRangeChangeNothing) {
    Show(600, 400);
    Leaves->SetZoom(-2);
    Settle();
    Record();
    for (int v : {5, 0, 9, -3, 201, 1000}) {
        Leaves->SetZoom(v);
        EXPECT_EQ(Leaves->Zoom(), 33) << v;
        EXPECT_EQ(Leaves->ZoomStatus(), TZoomStatus::zsFit) << v;
    }
    EXPECT_TRUE(Events.empty());
}

TEST_F(ZoomTest, WritingTheFittedPercentageOnlySwitchesTheMode) {
    Show(814, 1200);  // fits at exactly 100 across
    Leaves->SetZoom(-2);
    ASSERT_EQ(Leaves->Zoom(), 100);
    const QRect box = BoxRect(Box());
    Record();
    Leaves->SetZoom(100);
    EXPECT_EQ(Leaves->ZoomStatus(), TZoomStatus::zsPercent);
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(BoxRect(Box()), box);
}

TEST_F(ZoomTest, EveryResizeInFitModeReports) {
    Show(600, 400);
    Leaves->SetZoom(-2);
    Settle();
    Record();
    SetClientSize(601, 400);  // the same 33 %
    SetClientSize(600, 700);
    Settle();
    // One report for each resize.
    EXPECT_EQ(Events,
              (std::vector<TZoomEvent>{{33, TZoomStatus::zsFit}, {60, TZoomStatus::zsFit}}));  // 680 * 100 / 1123
}

// From 71 % in width mode to a client area of 300 by 900: the sheet, wider
// than the new window, brings the horizontal bar, the new zoom takes it away,
// and Qt lays the bars out twice over; the one resize is reported once.
TEST_F(ZoomTest, AResizeThatBringsAndTakesTheBarsReportsOnce) {
    Show(600, 400);
    Leaves->SetZoom(-1);
    Settle();
    Record();
    SetClientSize(300, 900);
    Settle();
    EXPECT_EQ(Events, (std::vector<TZoomEvent>{{35, TZoomStatus::zsWidth}}));  // 280 * 100 / 794
    EXPECT_EQ(Leaves->ClientWidth(), 300);
}

TEST_F(ZoomTest, PercentageWrittenBeforeFirstShowIsKept) {
    Create(NoPrinter());
    Record();
    Leaves->SetZoom(50);
    EXPECT_EQ(Leaves->Zoom(), 50);
    EXPECT_EQ(Leaves->ZoomStatus(), TZoomStatus::zsPercent);
    ShowCreated(600, 400);
    EXPECT_EQ(Leaves->Zoom(), 50);
    EXPECT_EQ(Box()->size(), QSize(417, 582));  // 397 by 561.5, ties to even
    EXPECT_TRUE(Events.empty());
}

TEST_F(ZoomTest, FitWrittenBeforeFirstShowAppliesAtShow) {
    Create(NoPrinter());
    Leaves->SetZoom(-2);
    EXPECT_EQ(Leaves->Zoom(), 100);
    ShowCreated(600, 400);
    EXPECT_EQ(Leaves->Zoom(), 33);
    EXPECT_EQ(BoxRect(Box()), QRect(159, 4, 282, 391));
}

// A new document on a landscape sheet after a portrait one, at the same
// percentage: the box takes the new shape at once.
TEST_F(ZoomTest, NewSheetShapeInPercentMode) {
    Show(1200, 1200, TTestPrinterSetup{});
    Leaves->SetZoom(50);
    Leaves->BeginDoc();
    Leaves->EndDoc();
    EXPECT_EQ(Box()->size(), QSize(417, 581));
    Leaves->SetOrientation(TPrinterOrientation::poLandscape);
    Leaves->BeginDoc();
    Leaves->EndDoc();
    EXPECT_EQ(Box()->size(), QSize(581, 417));
    EXPECT_EQ(Box()->pos(), QPoint((1200 - 581) / 2, (1200 - 417) / 2));
}

TEST_F(ZoomTest, SmallPageStaysCentredAsTheWindowGrows) {
    Show(1000, 800);
    Leaves->SetZoom(50);
    Settle();
    EXPECT_EQ(BoxRect(Box()), QRect((1000 - 417) / 2, (800 - 582) / 2, 417, 582));
    SetClientSize(1200, 900);
    EXPECT_EQ(Box()->pos(), QPoint((1200 - 417) / 2, (900 - 582) / 2));
}

TEST_F(ZoomTest, ZoomSetsTheLineStepOfBothBars) {
    Show(600, 400);
    Leaves->SetZoom(150);
    const int step = Probe->DeviceToScreenY(Probe->LineHeight());
    ASSERT_GT(step, 0);
    EXPECT_EQ(Leaves->HorzScrollBar().Increment(), step);
    EXPECT_EQ(Leaves->VertScrollBar().Increment(), step);
    EXPECT_EQ(Leaves->verticalScrollBar()->singleStep(), step);
}

class PreviewPageTest : public PreviewTest {};

TEST_F(PreviewPageTest, ClampedPaintedAtOnceAndReportedOnChange) {
    Show(600, 400);
    WritePages(3);
    Settle();
    TPaintCounter paints(Box());
    std::vector<int> seen;  // page and paints so far, when the event fires
    Leaves->SetOnPreviewPageChanged([&](TLeaves* l) { seen.insert(seen.end(), {l->PreviewPage(), paints.Count}); });
    struct {
        int Write, Shown;
    } cases[] = {{2, 2}, {0, 1}, {8, 3}, {3, 3}, {-4, 1}, {1, 1}};
    std::vector<int> expected;
    int paintsSoFar = 0, shown = 1;
    for (const auto& c : cases) {
        Leaves->SetPreviewPage(c.Write);
        EXPECT_EQ(Leaves->PreviewPage(), c.Shown) << c.Write;
        if (c.Shown != shown) expected.insert(expected.end(), {c.Shown, ++paintsSoFar});
        shown = c.Shown;
    }
    EXPECT_EQ(seen, expected);
    Settle();
    EXPECT_EQ(paints.Count, paintsSoFar);  // one paint per change, nothing queued
}

TEST_F(PreviewPageTest, WithoutPagesNothingHappens) {
    Show(600, 400);
    int events = 0;
    Leaves->SetOnPreviewPageChanged([&](TLeaves*) { ++events; });
    Leaves->SetPreviewPage(1);
    Leaves->SetPreviewPage(5);
    EXPECT_EQ(Leaves->PreviewPage(), 0);
    EXPECT_EQ(events, 0);
}

// The shown page's texts are laid out once and kept while the page stays as
// it is: a page painted before its document ended shows the page count,
// which the end sets, as a page written with the count spelled out does.
TEST_F(PreviewPageTest, PagePaintedBeforeTheEndShowsTheCountOnceItEnds) {
    Show(600, 400);
    const auto write = [&](const QString& count, bool paintBeforeTheEnd) {
        Leaves->BeginDoc();
        Leaves->AddHeaderText(QStringLiteral("Page <<pagenumber>> of ") + count);
        Leaves->WriteText(QStringLiteral("First"));
        Leaves->NewPage();
        Leaves->WriteText(QStringLiteral("Second"));
        if (paintBeforeTheEnd) {
            Leaves->SetPreviewPage(1);
            Box()->repaint();
        }
        Leaves->EndDoc();
        Settle();
        return Box()->grab().toImage();
    };
    const QImage spelledOut = write(QStringLiteral("2"), false);
    EXPECT_EQ(write(QStringLiteral("<<pagecount>>"), true), spelledOut);
}
