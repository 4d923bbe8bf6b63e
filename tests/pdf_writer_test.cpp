// SPDX-License-Identifier: MIT
// The direct PDF writer on recorded pages: what poppler renders of a page
// matches the page replayed onto an image, and text comes back as text.
#include "PdfTools.h"
#include "TestSupport.h"
#include "pdf/PdfDocument.h"
#include "pdf/PdfPageContent.h"
#include "pdf/PdfResources.h"
#include "pdf/PdfWriter.h"
#include <leaves/Exception.h>
#include <leaves/MetafileCanvas.h>
#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace leaves;

namespace {

constexpr int kDpi = 150;
constexpr int kWidth = 600, kHeight = 400;  // pixels at kDpi

TLogFont SansFont(int em, TFontStyles style = 0, int escapement = 0, double aspect = 1) {
    TLogFont font;
    font.FaceName = QStringLiteral("Liberation Sans");
    font.Height = -em;
    font.Style = style;
    font.Escapement = escapement;
    font.Aspect = aspect;
    return font;
}

QImage HalfTransparentArrow() {
    QImage image(16, 8, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x <= y * 2 && x < 16; ++x) image.setPixel(x, y, x < 8 ? 0xffcc2200 : 0x800022cc);
    return image;
}

// A page with an operation of every kind.
void DrawEveryOp(TMetafile& page) {
    TMetafileCanvas canvas(page, RealFontEngine());
    canvas.Brush() = {0xfffff2b0, TBrushStyle::bsSolid};
    canvas.FillRect({0, 0, kWidth, 60});
    canvas.SetBkMode(TBkMode::bmTransparent);
    canvas.SetFont({SansFont(22), Qt::black});
    canvas.SetTextJustification(57, 3);
    canvas.TextOut(20, 10, QStringLiteral("Justified over four words"));
    canvas.SetTextJustification(0, 0);
    canvas.SetFont(
        {SansFont(18, unsigned(TFontStyle::fsUnderline) | unsigned(TFontStyle::fsStrikeOut)), QColor(0, 0, 160)});
    canvas.TextOut(20, 70, QStringLiteral("Underlined, struck"));
    canvas.SetBkMode(TBkMode::bmOpaque);
    canvas.Brush().Color = 0xffb0e0ff;
    canvas.SetFont({SansFont(18, unsigned(TFontStyle::fsBold)), QColor(160, 0, 0)});
    canvas.TextOut(300, 70, QStringLiteral("Bold on blue"));
    canvas.SetBkMode(TBkMode::bmTransparent);
    canvas.SetFont({SansFont(16, unsigned(TFontStyle::fsUnderline), 900), Qt::black});
    canvas.TextOut(560, 380, QStringLiteral("Turned up"));
    canvas.SetFont({SansFont(16, 0, 300), QColor(0, 120, 0)});
    canvas.TextOut(380, 330, QStringLiteral("At thirty degrees"));
    canvas.Brush() = {0xffe0ffe0, TBrushStyle::bsSolid};
    canvas.SetFont({SansFont(18), Qt::black});
    canvas.TextRect({20, 110, 150, 140}, 24, 114, QStringLiteral("A cell cut off here"));
    // The cell's font again: the font set inside the clip is gone after it.
    canvas.TextOut(430, 212, QStringLiteral("After the cell"));

    const std::pair<TPenSpec, int> lines[] = {{{0xff000000, 3, TPenStyle::psSolid}, 160},
                                              {{0xff0000ff, 2, TPenStyle::psDash}, 175},
                                              {{0xffff0000, 1, TPenStyle::psDot}, 188},
                                              {{0xff000000, 0, TPenStyle::psSolid}, 200}};
    for (const auto& [pen, y] : lines) {
        canvas.Pen() = pen;
        canvas.MoveTo(20, y);
        canvas.LineTo(280, pen.Width == 0 ? y + 30 : y);  // the thinnest one slanted
    }

    canvas.Pen() = {0xff004000, 4, TPenStyle::psSolid};
    canvas.Brush() = {0xffa0d0a0, TBrushStyle::bsSolid};
    canvas.Rectangle(300, 110, 420, 200);
    canvas.Brush().Style = TBrushStyle::bsClear;
    canvas.Rectangle(430, 110, 520, 200);
    canvas.Pen() = {0xff800080, 2, TPenStyle::psSolid};
    canvas.Brush() = {0xffffc0ff, TBrushStyle::bsSolid};
    canvas.Polygon({{40, 250}, {140, 250}, {90, 330}, {60, 300}});
    canvas.Brush() = {0x80ff0000, TBrushStyle::bsSolid};
    canvas.FillRect({100, 280, 200, 360});

    const QImage arrow = HalfTransparentArrow();
    canvas.StretchDraw({220, 250, 300, 290}, arrow);
    canvas.StretchDraw({380, 250, 300, 290}, arrow);  // mirrored
}

class PdfWriter : public ::testing::Test {
protected:
    void SetUp() override {
        if (!PdfToolsInstalled()) GTEST_SKIP() << "poppler-utils is not installed (tools/setup installs it)";
        ASSERT_TRUE(FDir.isValid());
    }

    // Writes the pages, each a sheet of kWidth by kHeight pixels at kDpi,
    // recorded at DpiX horizontally.
    QString Write(const std::vector<const TMetafile*>& pages, int dpiX = kDpi) {
        const QString path = FDir.filePath("out.pdf");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        TPdfWriter writer(file, QStringLiteral("Test"));
        for (const TMetafile* page : pages)
            writer.AddPage(page->Content(), QSizeF(kWidth * 72.0 / kDpi, kHeight * 72.0 / kDpi), dpiX, kDpi);
        writer.Finish();
        return path;
    }

    QTemporaryDir FDir;
};

TEST_F(PdfWriter, RenderedPageMatchesTheReplay) {
    TMetafile page;
    page.SetWidth(kWidth);
    page.SetHeight(kHeight);
    DrawEveryOp(page);
    const QString pdf = Write({&page});
    EXPECT_EQ(PdfCheckProblems(pdf), QString());
    const QImage rendered = RenderPdfPage(pdf, 1, kDpi).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(rendered.size(), QSize(kWidth, kHeight));
    const QImage replayed = PagePicture(page, 1);
    // Qt smooths the edges of lines that poppler snaps to whole pixels: some
    // replayed pixels find no match, while nearly every rendered one does.
    EXPECT_LT(DifferingShare(replayed, rendered, 64), 0.025);
    EXPECT_LT(DifferingShare(rendered, replayed, 64), 0.01);

    // The clipped cell shows ink inside its rectangle and nothing past it,
    // where the rest of its text would be.
    const auto ink = [&](const QRect& area) {
        int dark = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) dark += qGray(rendered.pixel(x, y)) < 128;
        return dark;
    };
    EXPECT_GT(ink(QRect(20, 110, 130, 30)), 50);
    EXPECT_EQ(ink(QRect(151, 110, 60, 30)), 0);
    // The run after the cell, in the cell's font, matches on its own.
    const QRect after(425, 205, 170, 35);
    EXPECT_LT(DifferingShare(replayed.copy(after), rendered.copy(after), 64), 0.05);
}

// A page recorded at twice the horizontal resolution, its text stretched
// along the page's x axis by the aspect: the PDF shows what the replay
// shows, level, justified and turned runs and their lines alike.
TEST_F(PdfWriter, StretchedTextMatchesTheReplay) {
    constexpr int kAspect = 2;
    TMetafile page;
    page.SetWidth(kWidth * kAspect);
    page.SetHeight(kHeight);
    {
        TMetafileCanvas canvas(page, RealFontEngine());
        canvas.SetBkMode(TBkMode::bmTransparent);
        const unsigned lined = unsigned(TFontStyle::fsUnderline) | unsigned(TFontStyle::fsStrikeOut);
        canvas.SetFont({SansFont(22, lined, 0, kAspect), Qt::black});
        canvas.SetTextJustification(57 * kAspect, 3);
        canvas.TextOut(20 * kAspect, 10, QStringLiteral("Justified over four words"));
        canvas.SetTextJustification(0, 0);
        canvas.SetFont({SansFont(18, lined, 900, kAspect), Qt::black});
        canvas.TextOut(560 * kAspect, 380, QStringLiteral("Turned up"));
        canvas.SetFont({SansFont(18, 0, 300, kAspect), QColor(0, 120, 0)});
        canvas.TextOut(250 * kAspect, 330, QStringLiteral("At thirty degrees"));
    }
    const QImage rendered =
        RenderPdfPage(Write({&page}, kDpi * kAspect), 1, kDpi).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(rendered.size(), QSize(kWidth, kHeight));
    QImage replayed(kWidth, kHeight, QImage::Format_RGB32);
    replayed.fill(Qt::white);
    {
        QPainter painter(&replayed);
        page.PlayScaled(painter, QRectF(0, 0, kWidth, kHeight));
    }
    EXPECT_LT(DifferingShare(replayed, rendered, 64), 0.025);
    EXPECT_LT(DifferingShare(rendered, replayed, 64), 0.01);

    // The widths put each glyph where the layout does: the only moves in the
    // text are the justification's, one after each of the three spaces.
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    TPdfDocument document(sink);
    TPdfResources resources(document);
    const QByteArray content = PdfPageContent(page.Content(), resources);
    static const QRegularExpression move(QStringLiteral(R"((?<!\\)\)-?[0-9.]+\()"));
    EXPECT_EQ(QString::fromLatin1(content).count(move), 3) << content.toStdString();
}

// Faces beyond the size Qt reports sound metrics for (past 16,384 pixels of
// ascent) or loads at all (an em past 65,535): the PDF shows the glyphs
// where the replay does, underline included, on a sheet that holds them.
TEST_F(PdfWriter, HugeTextMatchesTheReplay) {
    // Each sheet renders 400 pixels square at Dpi.
    for (const auto& [em, dpi] : {std::pair{20000, 8}, std::pair{83333, 2}}) {
        SCOPED_TRACE(em);
        const int side = 400 * 600 / dpi;
        TMetafile page;
        page.SetWidth(side);
        page.SetHeight(side);
        {
            TMetafileCanvas canvas(page, RealFontEngine());
            canvas.SetBkMode(TBkMode::bmTransparent);
            canvas.SetFont({SansFont(em, unsigned(TFontStyle::fsUnderline)), Qt::black});
            canvas.TextOut(em / 10, em / 10, QStringLiteral("Hg"));
        }
        const QString pdf = FDir.filePath("huge.pdf");
        {
            QFile file(pdf);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            TPdfWriter writer(file, QStringLiteral("Test"));
            writer.AddPage(page.Content(), QSizeF(side * 72.0 / 600, side * 72.0 / 600), 600, 600);
            writer.Finish();
        }
        EXPECT_EQ(PdfPageTexts(pdf), QStringList{"Hg"});
        const QImage rendered = RenderPdfPage(pdf, 1, dpi, true).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(rendered.size(), QSize(400, 400));
        QImage replayed(rendered.size(), QImage::Format_RGB32);
        replayed.fill(Qt::white);
        {
            QPainter painter(&replayed);
            page.PlayScaled(painter, QRectF(QPointF(0, 0), rendered.size()));
        }
        int ink = 0;
        for (int y = 0; y < replayed.height(); ++y)
            for (int x = 0; x < replayed.width(); ++x) ink += qGray(replayed.pixel(x, y)) < 128;
        EXPECT_GT(ink, replayed.width() * replayed.height() / 20);
        // Only edges that the two renderers smooth differently disagree.
        EXPECT_LT(DifferingShare(replayed, rendered, 64), 0.03);
        EXPECT_LT(DifferingShare(rendered, replayed, 64), 0.03);
    }
}

// Text keeps its order and word gaps, justified or turned; each page holds its own.
TEST_F(PdfWriter, TextComesBackWithItsSpaces) {
    const struct {
        QString Text;
        int Escapement, JustifyExtra, JustifyCount;
    } runs[] = {
        {QStringLiteral("Justified over four words"), 0, 121, 3},
        {QStringLiteral("Turned up a quarter"), 900, 0, 0},
        {QStringLiteral("Turned down"), 2700, 0, 0},
    };
    std::vector<TMetafile> pages(std::size(runs));
    for (size_t i = 0; i < pages.size(); ++i) {
        TMetafileCanvas canvas(pages[i], RealFontEngine());
        canvas.SetFont({SansFont(20, 0, runs[i].Escapement), Qt::black});
        canvas.SetTextJustification(runs[i].JustifyExtra, runs[i].JustifyCount);
        canvas.TextOut(100, 200, runs[i].Text);
    }
    const QString pdf = Write({&pages[0], &pages[1], &pages[2]});
    EXPECT_EQ(PdfPageTexts(pdf), QStringList({runs[0].Text, runs[1].Text, runs[2].Text}));
}

// Three processes write the same document, its faces and images loaded in a
// different order each time (so at other addresses): the files are the same
// to the byte. One face at two sizes has two widths tables, and so two names.
TEST_F(PdfWriter, SameDocumentGivesTheSameBytesInEveryProcess) {
    QByteArray files[3];
    const char* orders[] = {"0123", "3210", "2031"};
    for (size_t i = 0; i < std::size(orders); ++i) {
        const QString pdf = FDir.filePath(QStringLiteral("sample%1.pdf").arg(i));
        QProcess program;
        program.start(QStringLiteral(LEAVES_SAMPLE_PDF_PROGRAM), {pdf, QString::fromLatin1(orders[i])});
        ASSERT_TRUE(program.waitForFinished(60000));
        ASSERT_EQ(program.exitStatus(), QProcess::NormalExit) << program.readAllStandardError().toStdString();
        ASSERT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        files[i] = file.readAll();
        SCOPED_TRACE(orders[i]);
        EXPECT_TRUE(files[i] == files[0]);
    }
    const QString pdf = FDir.filePath(QStringLiteral("sample0.pdf"));
    EXPECT_EQ(PdfCheckProblems(pdf), QString());
    EXPECT_EQ(PdfPageTexts(pdf)[0], "Font 0 on page 1 Font 1 on page 1 Font 2 on page 1 Font 3 on page 1");
    // Each picture shown on both pages, stored once.
    QStringList imageObjects;
    for (const QString& row : PdfImages(pdf))
        if (row.section(' ', 2, 2, QString::SectionSkipEmpty) == "image")
            imageObjects << row.section(' ', 10, 10, QString::SectionSkipEmpty);
    EXPECT_EQ(imageObjects.size(), 4);
    EXPECT_EQ(QSet<QString>(imageObjects.begin(), imageObjects.end()).size(), 2)
        << imageObjects.join(' ').toStdString();
    QStringList names;
    for (const QString& row : PdfFonts(pdf)) names << row.section(' ', 0, 0);
    ASSERT_EQ(names.size(), 4) << names.join(' ').toStdString();
    EXPECT_EQ(names.filter(QStringLiteral("+LiberationSans")).size(), 2) << names.join(' ').toStdString();
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 4) << names.join(' ').toStdString();
}

// Streams are deflated on other threads while the document goes on: large
// ones take longer than the small ones begun after them, and more objects
// are begun than may wait. Each object still lands in the order begun, at
// the offset the cross-reference table gives, with its own data.
TEST_F(PdfWriter, StreamsDeflatedMeanwhileKeepTheirPlace) {
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    std::vector<QByteArray> data;
    {
        TPdfDocument document(sink);
        for (int i = 0; i < 60; ++i) {
            const int number = document.ReserveObject();
            if (i % 3 == 2) {
                document.BeginObject(number).append("<< /Plain " + QByteArray::number(i) + " >>");
                document.EndObject();
                data.emplace_back();
                continue;
            }
            QByteArray stream;
            const int lines = i % 6 == 0 ? 20000 : 3;  // some a megabyte, most a few bytes
            for (int line = 0; line < lines; ++line) stream += QByteArray::number(i * 7919 + line * 31) + " 0 l\n";
            document.WriteStream(number, QByteArray(), stream);
            data.push_back(stream);
        }
        const int catalog = document.ReserveObject(), info = document.ReserveObject();
        document.BeginObject(catalog).append("<< /Type /Catalog >>");
        document.EndObject();
        document.BeginObject(info).append("<< >>");
        document.EndObject();
        document.Finish(catalog, info);
    }
    const QByteArray file = sink.data();
    const qsizetype xref = file.mid(file.lastIndexOf("startxref\n") + 10).split('\n')[0].toLongLong();
    ASSERT_TRUE(file.mid(xref).startsWith("xref\n0 63\n")) << file.mid(xref, 20).toStdString();
    qint64 previous = 0;
    for (int number = 1; number <= 60; ++number) {
        SCOPED_TRACE(number);
        const qint64 offset = file.mid(xref + 11 + 20 * number, 10).toLongLong();
        EXPECT_GT(offset, previous);
        previous = offset;
        const QByteArray head = QByteArray::number(number) + " 0 obj\n";
        ASSERT_EQ(file.mid(offset, head.size()), head);
        const QByteArray& expected = data[static_cast<size_t>(number - 1)];
        if (expected.isEmpty()) {
            EXPECT_TRUE(file.mid(offset + head.size()).startsWith("<< /Plain " + QByteArray::number(number - 1)));
            continue;
        }
        const qsizetype lengthAt = file.indexOf("/Length ", offset) + 8;
        const qsizetype length = file.mid(lengthAt, 12).split('>')[0].toLongLong();
        const qsizetype start = file.indexOf(">>\nstream\n", offset) + 10;
        ASSERT_EQ(file.mid(start + length, 10), "\nendstream");
        // qUncompress takes the zlib stream behind its length, big-endian.
        QByteArray packed(4, '\0');
        for (int b = 0; b < 4; ++b) packed[b] = static_cast<char>(expected.size() >> (24 - 8 * b));
        EXPECT_TRUE(qUncompress(packed + file.mid(start, length)) == expected);
    }
}

// A device that refuses to take the document.
class TFullDevice : public QIODevice {
public:
    TFullDevice() {
        open(QIODevice::WriteOnly);
        setErrorString(QStringLiteral("No space left on device"));
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override { return -1; }
};

TEST_F(PdfWriter, DeviceThatRefusesIsAnError) {
    TMetafile page;
    DrawEveryOp(page);
    TFullDevice device;
    try {
        TPdfWriter writer(device, QStringLiteral("Test"));
        writer.AddPage(page.Content(), QSizeF(288, 192), kDpi, kDpi);
        writer.Finish();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "No space left on device");
    }
}

}  // namespace
