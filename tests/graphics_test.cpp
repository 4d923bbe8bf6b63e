// SPDX-License-Identifier: MIT
// Rectangles, bitmaps and arrows: head geometry, pen widths, placement in
// millimetres, the page header they begin, and how a bitmap is held and replayed.
#include "TestSupport.h"
#include "base/Rounding.h"
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <array>
#include <climits>
#include <functional>
#include <unordered_set>

using namespace leaves;

namespace {

template <typename Op>
std::vector<Op> OpsOf(const TRecording& rec) {
    std::vector<Op> out;
    for (const TDrawOp& op : rec.Ops)
        if (const auto* o = std::get_if<Op>(&op)) out.push_back(*o);
    return out;
}

// A polygon's corners, as a list to compare.
std::vector<QPoint> Corners(const TRecording& rec, const TPolygonOp& polygon) {
    const auto corners = rec.PointsOf(polygon);
    return {corners.begin(), corners.end()};
}

// A two-colour test bitmap: left half red, right half blue.
QImage RedBlue(int width, int height) {
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(Qt::blue);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width / 2; ++x) img.setPixel(x, y, qRgb(255, 0, 0));
    return img;
}

// The page region Area played one to one onto a white image.
QImage Render(const TMetafile& page, const QRect& area) {
    QImage out(area.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    page.Play(p, -area.left(), -area.top());
    return out;
}

bool IsRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }
bool IsBlue(QRgb c) { return qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60; }

}  // namespace

struct TArrowCase {
    TPoint From, To;
    int Head;
    std::vector<QPoint> HeadPoints;  // empty: no head drawn
};

TEST(DrawArrowOnCanvas, HeadPointsFollowTheShaftWithRoundedOffsets) {
    const TArrowCase cases[] = {
        {{0, 0}, {100, 0}, 10, {{100, 0}, {90, -10}, {90, 10}}},
        {{0, 0}, {0, 100}, 10, {{0, 100}, {10, 90}, {-10, 90}}},
        {{100, 100}, {0, 0}, 10, {{0, 0}, {0, 14}, {14, 0}}},  // 7.07 rounds to 7
        // No head without a size or a direction; the shaft alone is drawn.
        {{0, 0}, {100, 0}, 0, {}},
        {{0, 0}, {100, 0}, -10, {}},
        {{50, 60}, {50, 60}, 10, {}},
        // Ends a whole int range apart: no overflow, the head lands beside the tip.
        {{INT_MIN, 0}, {INT_MAX, 0}, 10, {{INT_MAX, 0}, {INT_MAX - 10, -10}, {INT_MAX - 10, 10}}},
    };
    TTestFontEngine engine;
    for (const TArrowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.From.X << "," << c.From.Y << ") -> (" << c.To.X << "," << c.To.Y
                                        << ") head " << c.Head);
        TMetafile page;
        TMetafileCanvas canvas(page, engine);
        DrawArrowOnCanvas(canvas, c.From, c.To, c.Head, true);
        const auto lines = DrawnLines(canvas.Recording());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ((TPoint{lines[0].X1, lines[0].Y1}), c.From);
        EXPECT_EQ((TPoint{lines[0].X2, lines[0].Y2}), c.To);
        const auto heads = OpsOf<TPolygonOp>(canvas.Recording());
        if (c.HeadPoints.empty()) {
            EXPECT_TRUE(heads.empty());
        } else {
            ASSERT_EQ(heads.size(), 1u);
            EXPECT_EQ(Corners(canvas.Recording(), heads[0]), c.HeadPoints);
        }
    }
}

TEST(DrawArrowOnCanvas, FilledHeadTakesThePenColourUnfilledTheBrushAndTheBrushIsKept) {
    TTestFontEngine engine;
    TMetafile page;
    TMetafileCanvas canvas(page, engine);
    // Qt's named colours, as a caller sets them; not the enumerators' numbers.
    canvas.Pen().Color = Qt::red;
    canvas.Brush().Color = Qt::green;
    DrawArrowOnCanvas(canvas, {0, 0}, {100, 0}, 10, true);
    DrawArrowOnCanvas(canvas, {0, 50}, {100, 50}, 10, false);
    const auto heads = OpsOf<TPolygonOp>(canvas.Recording());
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_EQ(heads[0].Brush.Color, qRgb(255, 0, 0));
    EXPECT_EQ(heads[1].Brush.Color, qRgb(0, 255, 0));
    for (const TPolygonOp& h : heads) EXPECT_EQ(h.Pen.Color, qRgb(255, 0, 0));
    EXPECT_EQ(canvas.Brush().Color, qRgb(0, 255, 0));
}

TEST_F(LeavesTest, ArrowIsPlacedInMillimetresWithItsHeadThroughTheHorizontalResolution) {
    TTestPrinterSetup setup;
    setup.DpiY = 300;  // unequal resolutions show which one each value goes through
    Create(setup);
    Leaves->BeginDoc();
    Leaves->Font().SetStyle(static_cast<TFontStyles>(TFontStyle::fsBold));  // no wider arrows for bold
    Leaves->DrawArrow({10, 20}, {10, 120}, 5, false);
    const TRecording& rec = Leaves->PageCanvas()->Recording();
    const int x = Probe->MmToDeviceX(10), y1 = Probe->MmToDeviceY(20), y2 = Probe->MmToDeviceY(120);
    const int h = Probe->MmToDeviceX(5);  // 118 px, not the 59 of the vertical resolution
    const auto lines = DrawnLines(rec);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ((std::array{lines[0].X1, lines[0].Y1, lines[0].X2, lines[0].Y2}), (std::array{x, y1, x, y2}));
    const auto heads = OpsOf<TPolygonOp>(rec);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(Corners(rec, heads[0]), (std::vector<QPoint>{{x, y2}, {x + h, y2 - h}, {x - h, y2 - h}}));
    EXPECT_EQ(heads[0].Brush.Color, qRgb(255, 255, 255));  // unfilled: the canvas brush
    const int width = MulDiv(Probe->LineUnit(), 12, 8);
    EXPECT_EQ(lines[0].Pen.Width, width);
    EXPECT_EQ(Leaves->PageCanvas()->Pen().Width, width);  // stays set
}

TEST_F(LeavesTest, RectangleOutlineRunsClockwiseThroughTheCornersAsGivenAndBoldWidensIt) {
    Create();
    Leaves->BeginDoc();
    Leaves->Font().SetSize(10);
    const int width = MulDiv(Probe->LineUnit(), 10, 8);
    Leaves->DrawRectangle(10, 20, 100, 50);
    Leaves->Font().SetStyle(static_cast<TFontStyles>(TFontStyle::fsBold));
    Leaves->DrawRectangle(100, 50, 10, 20);  // reversed: same corners, same order
    const int l = Probe->MmToDeviceX(10), t = Probe->MmToDeviceY(20);
    const int r = Probe->MmToDeviceX(100), b = Probe->MmToDeviceY(50);
    const TRecording& rec = Leaves->PageCanvas()->Recording();
    const auto outlines = OpsOf<TPolygonOp>(rec);
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_EQ(Corners(rec, outlines[0]), (std::vector<QPoint>{{l, t}, {r, t}, {r, b}, {l, b}}));
    EXPECT_EQ(Corners(rec, outlines[1]), (std::vector<QPoint>{{r, b}, {l, b}, {l, t}, {r, t}}));
    EXPECT_EQ(outlines[0].Pen.Width, width);
    EXPECT_EQ(outlines[1].Pen.Width, width + 1);
    for (const TPolygonOp& o : outlines) EXPECT_EQ(o.Brush.Style, TBrushStyle::bsClear);  // not filled
    EXPECT_EQ(Leaves->PageCanvas()->Brush().Style, TBrushStyle::bsSolid);
    EXPECT_EQ(Leaves->PageCanvas()->PenPos(), (TPoint{r, b}));  // where the last outline ends
}

TEST_F(LeavesTest, GraphicAsFirstOutputBeginsThePageAndLeavesThePositionAlone) {
    const QImage bitmap = RedBlue(4, 4);
    const std::pair<const char*, std::function<void(TLeaves&)>> graphics[] = {
        {"rectangle", [](TLeaves& l) { l.DrawRectangle(10, 150, 50, 200); }},
        {"bitmap",
         [&](TLeaves& l) {
             l.DrawBitmap({10, 150, 50, 200}, bitmap);
         }},
        {"arrow",
         [](TLeaves& l) {
             l.DrawArrow({10, 150}, {50, 200}, 3, true);
         }},
    };
    for (const auto& [name, draw] : graphics) {
        SCOPED_TRACE(name);
        Create();
        Leaves->BeginDoc();
        Leaves->NewPage();
        ASSERT_FALSE(Probe->PageBegun());
        draw(*Leaves);
        EXPECT_TRUE(Probe->PageBegun());
        EXPECT_EQ(Probe->YPos(), Probe->TopMargin());
        Leaves->WriteText("below the header");
        EXPECT_EQ(DrawnTexts(Leaves->PageCanvas()->Recording()).at(0).Y, Probe->TopMargin());
        Leaves->EndDoc();
        EXPECT_THROW(draw(*Leaves), Exception);  // no document open
    }
}

TEST_F(LeavesTest, PageWithOnlyAGraphicIsKeptAtEndDoc) {
    Create();
    Leaves->BeginDoc();
    Leaves->NewPage();
    Leaves->DrawArrow({10, 10}, {20, 20}, 2, false);
    Leaves->EndDoc();
    EXPECT_EQ(Leaves->PageCount(), 2);
}

TEST_F(LeavesTest, BitmapIsStretchedToFillTheRectangleAndTheCallersImageIsUnchanged) {
    TTestPrinterSetup setup;
    setup.DpiX = setup.DpiY = 254;  // ten pixels a millimetre
    setup.Width = 2100;
    setup.Height = 2970;
    Create(setup);
    const QImage bitmap = RedBlue(2, 2);
    const QImage before = bitmap.copy();
    const qint64 key = bitmap.cacheKey();
    Leaves->BeginDoc();
    Leaves->DrawBitmap({10, 20, 50, 30}, bitmap);  // a square bitmap into 40 x 10 mm
    Leaves->DrawBitmap({50, 40, 10, 60}, bitmap);  // reversed edges mirror it
    Leaves->EndDoc();
    EXPECT_EQ(bitmap.cacheKey(), key);
    EXPECT_EQ(bitmap, before);

    const auto images = OpsOf<TImageOp>(Leaves->Page(0).Content());
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].Dest, (TRect{100, 200, 500, 300}));
    const QImage stretched = Render(Leaves->Page(0), QRect(90, 190, 420, 120));
    // Smooth scaling blends the two colours across the middle; the centres of
    // the bitmap's pixels, at a quarter and three quarters, keep theirs.
    EXPECT_TRUE(IsRed(stretched.pixel(110, 12)));
    EXPECT_TRUE(IsRed(stretched.pixel(110, 107)));  // down to the rectangle's bottom
    EXPECT_TRUE(IsBlue(stretched.pixel(310, 12)));
    EXPECT_TRUE(IsBlue(stretched.pixel(310, 107)));
    EXPECT_EQ(stretched.pixel(5, 50), qRgb(255, 255, 255));  // nothing outside
    EXPECT_EQ(stretched.pixel(415, 50), qRgb(255, 255, 255));
    EXPECT_EQ(stretched.pixel(200, 115), qRgb(255, 255, 255));
    const QImage mirrored = Render(Leaves->Page(0), QRect(100, 400, 400, 200));
    EXPECT_TRUE(IsBlue(mirrored.pixel(100, 100)));
    EXPECT_TRUE(IsRed(mirrored.pixel(300, 100)));
}

TEST_F(LeavesTest, ThousandPagesOfTheSameBitmapHoldItsPixelsOnce) {
    Create();
    const QImage bitmap = RedBlue(512, 512);  // 1 MiB of pixels
    ASSERT_EQ(bitmap.sizeInBytes(), 1 << 20);
    Leaves->BeginDoc();
    for (int page = 0; page < 1000; ++page) {
        if (page > 0) Leaves->NewPage();
        for (int i = 0; i < 3; ++i) Leaves->DrawBitmap({10, 10 + 60 * i, 60, 60 + 60 * i}, bitmap);
    }
    // Through a keep-together buffer the bitmap reaches the page once more.
    Leaves->BeginGroup();
    Leaves->DrawBitmap({10, 0, 60, 50}, bitmap);
    Leaves->EndGroup();
    Leaves->EndDoc();
    ASSERT_EQ(Leaves->PageCount(), 1000);
    std::unordered_set<qint64> counted;
    size_t bytes = 0;
    for (int i = 0; i < Leaves->PageCount(); ++i) {
        const TRecording& rec = Leaves->Page(i).Content();
        ASSERT_EQ(rec.Images.size(), 1u) << "page " << i + 1;
        ASSERT_EQ(rec.Images[0].constBits(), bitmap.constBits()) << "page " << i + 1;
        bytes += rec.MemoryBytes(&counted);
    }
    EXPECT_EQ(OpsOf<TImageOp>(Leaves->Page(999).Content()).size(), 4u);
    EXPECT_EQ(Leaves->Page(999).Content().Images[0].cacheKey(), bitmap.cacheKey());
    EXPECT_LT(bytes, size_t{1 << 20} + 1000 * 1024);  // the pixels once, and little per page
}

TEST_F(LeavesTest, PdfOfPagesSharingABitmapEmbedsItOnce) {
    const QString pdfimages = QStandardPaths::findExecutable(QStringLiteral("pdfimages"));
    if (pdfimages.isEmpty()) GTEST_SKIP() << "pdfimages (poppler-utils) is not installed";
    Create();
    const QImage bitmap = RedBlue(64, 32);
    Leaves->BeginDoc();
    Leaves->DrawBitmap({10, 10, 110, 60}, bitmap);
    Leaves->NewPage();
    Leaves->DrawBitmap({20, 100, 60, 120}, bitmap);
    Leaves->DrawBitmap({20, 150, 60, 170}, bitmap);
    Leaves->EndDoc();
    ASSERT_EQ(Leaves->PageCount(), 2);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("pages.pdf"));
    {
        QPdfWriter writer(path);
        writer.setResolution(Probe->DpiX());
        writer.setPageMargins(QMarginsF());
        QPainter painter(&writer);
        for (int i = 0; i < Leaves->PageCount(); ++i) {
            if (i > 0) writer.newPage();
            Leaves->Page(i).Play(painter);
        }
    }
    QProcess p;
    p.start(pdfimages, {QStringLiteral("-list"), path});
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // Two heading lines, then one line per embedded image (and per use of it on a page).
    const QStringList rows = QString::fromLocal8Bit(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).mid(2);
    QSet<QString> objects;
    for (const QString& row : rows) {
        const QStringList cols = row.simplified().split(' ');
        ASSERT_GT(cols.size(), 11) << row.toStdString();
        objects.insert(cols[10] + ' ' + cols[11]);  // the image's PDF object number and generation
        EXPECT_EQ(cols[8], "image") << "pixels kept exact (Flate), not recompressed: " << row.toStdString();
    }
    EXPECT_FALSE(rows.isEmpty());
    EXPECT_EQ(objects.size(), 1) << rows.join('\n').toStdString();
}
