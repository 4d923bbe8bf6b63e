// SPDX-License-Identifier: MIT
// Images of a report program: paths resolve against the program file's
// folder, absolute paths work, and an SVG drawing enters the page as vectors.
#include "ProgramTestSupport.h"
#include "TestSupport.h"
#include <leaves/Leaves.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace leaves;

namespace {

class ProgramImages : public LeavesTest {
protected:
    void SetUp() override {
        LeavesTest::SetUp();
        Create(At254Dpi());  // ten pixels a millimetre
        ASSERT_TRUE(QDir(Folder.path()).mkpath("report/art"));
        QImage picture(3, 3, QImage::Format_RGB32);
        picture.fill(Qt::green);
        ASSERT_TRUE(picture.save(Folder.filePath("report/art/pic.png")));
        ASSERT_TRUE(picture.save(Folder.filePath("report/art/pic.jpg"), "JPEG", 100));
    }
    void TearDown() override {
        QDir::setCurrent(Saved);
        LeavesTest::TearDown();
    }

    // Writes Calls as report/r.json and lays it out from another folder.
    std::vector<TDrawOp> Ops(const QString& calls) {
        const QString path = Folder.filePath("report/r.json");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(ProgramText(calls)) > 0);
        file.close();
        QDir::setCurrent(Folder.path());
        RunReportProgram(ReadProgramFile(path), *Leaves);
        return Leaves->Page(0).Ops();
    }

    QTemporaryDir Folder;
    QString Saved = QDir::currentPath();
};

TEST_F(ProgramImages, PathsResolveAgainstTheProgramsFolder) {
    const QString absolute = Folder.filePath("report/art/pic.jpg");
    for (const QString& image : {QStringLiteral("art/pic.png"), absolute}) {
        const std::vector<TDrawOp> ops =
            Ops(QStringLiteral(R"({"call": "DrawBitmap", "rect": [10, 20, 40, 30], "image": "%1"})").arg(image));
        ASSERT_EQ(ops.size(), 1u) << image.toStdString();
        const auto* op = std::get_if<TImageOp>(&ops[0]);
        ASSERT_TRUE(op);
        EXPECT_EQ(op->Dest, (TRect{100, 200, 400, 300}));
        EXPECT_GT(qGreen(Leaves->Page(0).Content().Images[op->ImageIndex].pixel(1, 1)), 240);
        EXPECT_LT(qRed(Leaves->Page(0).Content().Images[op->ImageIndex].pixel(1, 1)), 16);
    }
    // From the program's folder, not from the current one.
    EXPECT_TRUE(ReadError(ProgramText(R"({"call": "DrawBitmap", "rect": [1, 2, 3, 4], "image": "report/art/pic.png"})"),
                          Folder.filePath("report"))
                    .contains("No such file"));
}

// Every use of one file shares one image, so the PDF embeds it once.
TEST_F(ProgramImages, OneFileIsOneImage) {
    Ops(R"({"call": "DrawBitmap", "rect": [10, 20, 40, 30], "image": "art/pic.png"},
           {"call": "DrawBitmap", "rect": [50, 20, 80, 30], "image": "art/../art/pic.png"})");
    EXPECT_EQ(Leaves->Page(0).Content().Images.size(), 1u);
}

// A red square with a blue ring: filled polygons in the rectangle, no picture.
TEST_F(ProgramImages, SvgIsDrawnAsVectors) {
    QFile svg(Folder.filePath("report/art/mark.svg"));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50">
  <rect x="0" y="0" width="50" height="50" fill="#ff0000"/>
  <circle cx="75" cy="25" r="20" fill="none" stroke="#0000ff" stroke-width="4"/>
</svg>)");
    svg.close();
    const std::vector<TDrawOp> ops = Ops(R"({"call": "DrawBitmap", "rect": [10, 20, 110, 70], "image": "art/mark.svg"},
                                            {"call": "WriteText", "text": "after"})");
    std::vector<const TPolygonOp*> polygons;
    for (const TDrawOp& op : ops) {
        EXPECT_FALSE(std::holds_alternative<TImageOp>(op));
        if (const auto* p = std::get_if<TPolygonOp>(&op)) polygons.push_back(p);
    }
    ASSERT_GE(polygons.size(), 2u);
    const auto bounds = [&](const TPolygonOp* polygon) {
        const auto corners = Leaves->Page(0).PointsOf(*polygon);
        return QPolygon(QList<QPoint>(corners.begin(), corners.end())).boundingRect();
    };
    // The square fills the left half of the 1000 by 500 pixel rectangle.
    EXPECT_EQ(QRgb(polygons[0]->Brush.Color), qRgb(255, 0, 0));
    EXPECT_EQ(polygons[0]->Pen.Style, TPenStyle::psClear);
    const QRect square = bounds(polygons[0]);
    EXPECT_EQ(square, QRect(QPoint(100, 200), QPoint(600, 700)));
    // The ring is a stroke: a blue outline with a hole, about 40 px wide.
    EXPECT_EQ(QRgb(polygons[1]->Brush.Color), qRgb(0, 0, 255));
    const QRect ring = bounds(polygons[1]);
    EXPECT_NEAR(ring.left(), 100 + 550 - 20, 2);
    EXPECT_NEAR(ring.right(), 100 + 950 + 20, 2);
    EXPECT_TRUE(std::holds_alternative<TTextOp>(ops.back()));
}

// An SVG drawing is told by its first element, whatever comes before it; an
// XML document of another kind is no image even with an <svg> inside.
TEST_F(ProgramImages, SvgIsToldByItsFirstElement) {
    const QByteArray square = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="10" )"
                              R"(height="10" fill="red"/></svg>)";
    const struct {
        const char* Name;
        QByteArray Content;
        const char* Error;  // after "cannot read image ...: "; empty when it reads
    } cases[] = {
        {"bare", square, ""},
        {"a comment first", "<!-- a comment -->\n" + square, ""},
        {"declaration, blanks, comment and document type",
         "<?xml version=\"1.0\"?>\n\n  <!-- drawn by hand -->\n<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
         "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n" +
             square,
         ""},
        {"a byte order mark", "\xEF\xBB\xBF" + square, ""},
        {"another XML document", "<?xml version=\"1.0\"?><html>" + square + "</html>", "not a PNG, JPEG or SVG image"},
        {"a broken drawing", "<!-- a comment --><svg><rect", "not a valid SVG drawing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QFile file(Folder.filePath("report/art/drawing.svg"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(c.Content) == c.Content.size());
        file.close();
        const QString error =
            ReadError(ProgramText(R"({"call": "DrawBitmap", "rect": [1, 2, 3, 4], "image": "art/drawing.svg"})"),
                      Folder.filePath("report"));
        EXPECT_EQ(error.section(QStringLiteral(": "), 3).toStdString(), c.Error) << error.toStdString();
    }
}

}  // namespace
