// SPDX-License-Identifier: MIT
// The recording canvas and page image: recording rules, replay, and agreement
// between measured and drawn text on the real fonts.
#include <leaves/Metafile.h>
#include <leaves/MetafileCanvas.h>
#include <leaves/testing/TestFontEngine.h>

#include "text/FontFacePrivate.h"
#include <QImage>
#include <QPainter>
#include <climits>
#include <gtest/gtest.h>

using namespace leaves;

namespace {
TCanvasFont Arial(int em, double aspect = 1, int escapement = 0) {
    TCanvasFont f;
    f.Log.FaceName = "Arial";
    f.Log.Height = -em;
    f.Log.Aspect = aspect;
    f.Log.Escapement = escapement;
    return f;
}

// The smallest rectangle holding every dark pixel of the image.
QRect InkBox(const QImage& img) {
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
    return box;
}

// Columns of the image that hold any dark pixel, as [first, last].
std::pair<int, int> InkExtent(const QImage& img) {
    int first = -1, last = -1;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            if (qGray(img.pixel(x, y)) < 128) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}
}  // namespace

TEST(MetafileCanvas, ClosingStoresTheRecordingAndReplacesOldContent) {
    TTestFontEngine engine;
    TMetafile page;
    {
        TMetafileCanvas c(page, engine);
        c.TextOut(10, 20, "first");
        EXPECT_TRUE(page.Ops().empty());  // recorded, not yet stored
    }
    ASSERT_EQ(page.Ops().size(), 1u);
    {
        TMetafileCanvas c(page, engine);  // a new recording starts empty
        c.Draw(0, 0, page);               // ...so the old content is drawn back first
        c.TextOut(10, 40, "second");
    }
    ASSERT_EQ(page.Ops().size(), 2u);
    EXPECT_EQ(page.TextOf(std::get<TTextOp>(page.Ops()[0])), "first");
    { TMetafileCanvas c(page, engine); }
    EXPECT_TRUE(page.Ops().empty());
}

// The page keeps the text as written: a leading U+FEFF (a zero-width no-break
// space, also the byte order mark) is a character of the text like any other,
// and a lone surrogate is kept as U+FFFD.
TEST(MetafileCanvas, RecordedTextComesBackAsWritten) {
    TTestFontEngine engine;
    TMetafile page;
    const QString texts[] = {QString(QChar(0xfeff)) + "word", QString(QChar(0xfeff)), "a" + QString(QChar(0xd800))};
    {
        TMetafileCanvas c(page, engine);
        for (const QString& t : texts) c.TextOut(0, 0, t);
        c.TextRect({0, 0, 50, 50}, 0, 0, texts[0]);
    }
    ASSERT_EQ(page.Ops().size(), 4u);
    EXPECT_EQ(page.TextOf(std::get<TTextOp>(page.Ops()[0])), texts[0]);
    EXPECT_EQ(page.TextOf(std::get<TTextOp>(page.Ops()[1])), texts[1]);
    EXPECT_EQ(page.TextOf(std::get<TTextOp>(page.Ops()[2])), "a" + QString(QChar(0xfffd)));
    EXPECT_EQ(page.TextOf(std::get<TTextRectOp>(page.Ops()[3])), texts[0]);
}

// Positions at the ends of the int range (saturated graphics far off the
// sheet) replay moved by the printer's offset without overflowing.
TEST(MetafileCanvas, PositionsAtTheEndsOfTheIntRangeReplayWithAnOffset) {
    TTestFontEngine engine;
    TMetafile page;
    {
        TMetafileCanvas c(page, engine);
        c.Polygon({{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {INT_MAX, INT_MAX}});
        c.MoveTo(INT_MIN, INT_MAX);
        c.LineTo(INT_MAX, INT_MIN);
        c.SetBkMode(TBkMode::bmOpaque);
        c.TextOut(INT_MIN, INT_MIN, "far");
        c.TextOut(INT_MAX, INT_MAX, "far");
    }
    QImage image(20, 20, QImage::Format_RGB32);
    QPainter painter(&image);
    for (const int offset : {-100, 100}) page.Play(painter, offset, offset);  // UBSan: no overflow
    painter.end();
    EXPECT_EQ(page.Ops().size(), 4u);
}

TEST(MetafileCanvas, PoolKeepsEveryRunWhereverItsFirstNonAsciiUnitIs) {
    // Runs of every length to past two blocks of sixteen units, ASCII or
    // with one wider unit anywhere, recorded one after another into the same
    // pool.
    TTestFontEngine engine;
    TMetafile page;
    std::vector<QString> runs;
    for (int length = 1; length <= 34; ++length) {
        const QString ascii = QString(length, u'x');
        runs.push_back(ascii);
        for (int at = 0; at < length; ++at)
            for (const char16_t wide : {u'\u00e9', u'\u20ac', u'\u0080'}) {
                QString run = ascii;
                run[at] = QChar(wide);
                runs.push_back(run);
            }
    }
    {
        TMetafileCanvas c(page, engine);
        for (const QString& run : runs) c.TextOut(0, 0, run);
    }
    ASSERT_EQ(page.Ops().size(), runs.size());
    for (size_t i = 0; i < runs.size(); ++i) EXPECT_EQ(page.TextOf(std::get<TTextOp>(page.Ops()[i])), runs[i]);
}

TEST(MetafileCanvas, PageCountTokenIsMarkedWhereverItStandsInTheRun) {
    // The token after every count of units to past two blocks of sixteen, in
    // ASCII and in text that is not; a '<' alone or a cut token is no token.
    TTestFontEngine engine;
    TMetafile page;
    std::vector<std::pair<QString, bool>> runs;
    for (int pad = 0; pad <= 33; ++pad) {
        const QString before(pad, u'x');
        runs.emplace_back(before + QStringLiteral("<<PageCount>>"), true);
        runs.emplace_back(QChar(u'\u00e9') + before + QStringLiteral("<<pagecount>> left"), true);
        runs.emplace_back(before + QStringLiteral("<"), false);
        runs.emplace_back(before + QStringLiteral("<<pagecount"), false);
        runs.emplace_back(before + QStringLiteral("\u20ac<x"), false);
    }
    {
        TMetafileCanvas c(page, engine);
        c.SetCountAnchor(TCountAnchor::caRight);
        for (const auto& run : runs) c.TextOut(0, 0, run.first);
    }
    ASSERT_EQ(page.Ops().size(), runs.size());
    for (size_t i = 0; i < runs.size(); ++i)
        EXPECT_EQ(std::get<TTextOp>(page.Ops()[i]).CountAnchor,
                  runs[i].second ? TCountAnchor::caRight : TCountAnchor::caNone)
            << runs[i].first.toStdString();
}

TEST(MetafileCanvas, FitOnAFreshFaceTakesEveryCharacterAtItsAdvance) {
    // Characters not measured before, with no width limit or with one: what
    // fits is measured as the width says, whatever the face saw before.
    for (const int maxWidth : {INT_MAX, INT_MAX - 1, 1000}) {
        TTestFontEngine engine;  // its faces have measured nothing yet
        TMetafile page;
        TMetafileCanvas c(page, engine);
        const TFit fit = FitText(c.Face(), u"ab c", maxWidth);
        EXPECT_EQ(fit.Count, 4) << maxWidth;
        EXPECT_EQ(fit.Width, c.TextWidth(u"ab c")) << maxWidth;
        EXPECT_EQ(fit.Spaces, 1) << maxWidth;
    }
}

TEST(MetafileCanvas, FitStopsAtEveryCharacterWhateverItsPlaceInTheWalk) {
    // Each prefix's own width fits exactly that prefix and one unit less fits
    // one character fewer, wherever the cut falls: inside or at the end of a
    // run of Latin-1, or next to a Cyrillic letter.
    TMetafile page;
    TMetafileCanvas c(page, RealFontEngine());
    c.SetFont(Arial(83));
    const QString text = QString::fromUtf16(u"Quick \u0416brown fox jumps over");
    for (qsizetype n = 1; n <= text.size(); ++n) {
        const int width = c.TextExtent(text, n);
        const TFit fit = FitText(c.Face(), text, width);
        EXPECT_EQ(fit.Count, n) << n;
        EXPECT_EQ(fit.Width, width) << n;
        qsizetype less = 0;
        ASSERT_TRUE(c.FitCount(text, width - 1, less));
        EXPECT_EQ(less, n - 1) << n;
    }
}

TEST(MetafileCanvas, DrawingAnImageAppendsItsOperationsAtAnOffset) {
    TTestFontEngine engine;
    TMetafile group, page;
    {
        TMetafileCanvas c(group, engine);
        c.TextOut(5, 6, "grouped");
        c.MoveTo(1, 2);
        c.LineTo(30, 2);
        c.FillRect({0, 0, 4, 4});
    }
    {
        TMetafileCanvas c(page, engine);
        c.TextOut(0, 0, "before");
        c.Draw(100, 200, group);
    }
    ASSERT_EQ(page.Ops().size(), 4u);
    const auto& t = std::get<TTextOp>(page.Ops()[1]);
    EXPECT_EQ(page.TextOf(t), "grouped");
    EXPECT_EQ(t.X, 105);
    EXPECT_EQ(t.Y, 206);
    const auto& l = std::get<TLineOp>(page.Ops()[2]);
    EXPECT_EQ(l.X1, 101);
    EXPECT_EQ(l.Y2, 202);
    EXPECT_EQ(std::get<TFillRectOp>(page.Ops()[3]).Rect, (TRect{100, 200, 104, 204}));
}

TEST(MetafileCanvas, RealFontMeasurementIsAdditiveAndCached) {
    TMetafile page;
    TMetafileCanvas c(page, RealFontEngine());
    c.SetFont(Arial(83));
    const QString text = "The quick brown fox jumps over the lazy dog";
    int sum = 0;
    for (QChar ch : text) sum += c.TextWidth(QString(ch));
    EXPECT_EQ(c.TextWidth(text), sum);
    qsizetype fit = 0;
    ASSERT_TRUE(c.FitCount(text, c.TextExtent(text, 9), fit));
    EXPECT_EQ(fit, 9);
    ASSERT_TRUE(c.FitCount(text, c.TextExtent(text, 9) - 1, fit));
    EXPECT_EQ(fit, 8);
    const TTextMetrics& m = c.TextMetrics();
    EXPECT_EQ(m.Height, m.Ascent + m.Descent);
    EXPECT_EQ(m.InternalLeading, m.Height - 83);
    EXPECT_GT(m.Ascent, 60);
}

// On a device whose pixels are twice as tall as wide, a face of the same em
// advances as a square face of twice the em, keeps the square face's
// heights, and draws what the square face draws stretched along the
// device's x axis, for a turned run too.
TEST(MetafileCanvas, AspectStretchesWidthsAndInkAlongTheDeviceXAxis) {
    const QString text = "The quick brown fox";
    TFontEngine& engine = RealFontEngine();
    const auto wide = engine.Face(Arial(40, 2).Log), square = engine.Face(Arial(40).Log),
               twice = engine.Face(Arial(80).Log);
    for (const QChar ch : text) EXPECT_EQ(wide->Advance(ch.unicode()), twice->Advance(ch.unicode())) << ch.toLatin1();
    EXPECT_EQ(wide->Metrics().AveCharWidth, twice->Metrics().AveCharWidth);
    EXPECT_EQ(wide->Metrics().Height, square->Metrics().Height);
    EXPECT_EQ(wide->Metrics().Ascent, square->Metrics().Ascent);

    const auto inkOf = [&](double aspect, int escapement) {
        TMetafile page;
        {
            TMetafileCanvas c(page, engine);
            c.SetFont(Arial(40, aspect, escapement));
            c.SetBkMode(TBkMode::bmTransparent);
            c.TextOut(static_cast<int>(100 * aspect), 500, text);
        }
        QImage img(static_cast<int>(800 * aspect), 600, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        page.Play(p);
        return InkBox(img);
    };
    for (const int escapement : {0, 900}) {
        SCOPED_TRACE(escapement);
        const QRect s = inkOf(1, escapement), w = inkOf(2, escapement);
        ASSERT_FALSE(s.isEmpty());
        EXPECT_NEAR(w.left(), 2 * s.left(), 3);
        EXPECT_NEAR(w.right(), 2 * s.right(), 3);
        EXPECT_NEAR(w.top(), s.top(), 1);
        EXPECT_NEAR(w.bottom(), s.bottom(), 1);
    }
}

TEST(MetafileCanvas, JustifiedTextEndsWhereMeasured) {
    // Drawn on an image: the ink of a justified run must end at X + natural
    // width + extra, within the side bearing of its last glyph.
    TMetafile page;
    page.SetWidth(1600);
    page.SetHeight(120);
    const QString text = "Justified text ends here";
    int natural = 0;
    {
        TMetafileCanvas c(page, RealFontEngine());
        c.SetFont(Arial(60));
        c.SetBkMode(TBkMode::bmTransparent);
        natural = c.TextWidth(text);
        c.SetTextJustification(1400 - natural, 3);
        c.TextOut(100, 10, text);
        c.SetTextJustification(0, 0);
        c.TextOut(100, 60, "x");
    }
    const auto& justified = std::get<TTextOp>(page.Ops()[0]);
    EXPECT_EQ(justified.JustifyExtra, 1400 - natural);
    EXPECT_EQ(std::get<TTextOp>(page.Ops()[1]).JustifyCount, 0);  // the effect ended

    QImage img(1600, 60, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        page.Play(p);
    }
    const auto [first, last] = InkExtent(img);
    EXPECT_NEAR(first, 100, 8);
    EXPECT_NEAR(last, 1500, 8);
}

TEST(MetafileCanvas, TextRectFillsItsRectangleAndClipsTheTextWhereverItIsPlayed) {
    TMetafile cells, page;
    page.SetWidth(400);
    page.SetHeight(200);
    {
        TMetafileCanvas c(cells, RealFontEngine());
        c.SetFont(Arial(60));
        c.Brush().Color = qRgb(255, 255, 0);
        c.TextRect({20, 0, 120, 70}, 0, 0, "WWWWWWWW");  // starts left of its rectangle
        c.Brush().Style = TBrushStyle::bsClear;
        c.TextRect({20, 100, 120, 170}, 20, 100, "WWWWWWWW");  // runs past its right
        c.TextRect({300, 0, 250, 70}, 250, 0, "WWW");          // inverted: nothing
    }
    {
        TMetafileCanvas c(page, RealFontEngine());
        c.Draw(50, 10, cells);  // the clip moves with the text
    }
    QImage img(400, 200, QImage::Format_RGB32);
    img.fill(Qt::gray);
    {
        QPainter p(&img);
        page.Play(p);
    }
    const QRect first(70, 10, 100, 70), second(70, 110, 100, 70);
    int inkInside = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb px = img.pixel(x, y);
            const bool inside = first.contains(x, y) || second.contains(x, y);
            if (!inside) {
                ASSERT_EQ(px, QColor(Qt::gray).rgb()) << x << "," << y;
            } else if (qGray(px) < 64) {
                ++inkInside;
            }
        }
    EXPECT_GT(inkInside, 500);
    EXPECT_EQ(img.pixel(first.left() + 1, first.top() + 1), qRgb(255, 255, 0));         // filled first
    EXPECT_EQ(img.pixel(second.left() + 1, second.top() + 1), QColor(Qt::gray).rgb());  // clear brush
}
