// SPDX-License-Identifier: MIT
// The pictures compiled into the program: every glyph at 1x and 2x, the
// disabled pictures of the paging buttons, the cursor and the sample picture.
#include "Glyphs.h"
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// Equal pixels, compared premultiplied so that the colour of a clear pixel does not count.
bool SamePixels(const QImage& a, const QImage& b) {
    const QImage pa = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage pb = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (pa.size() != pb.size()) return false;
    for (int y = 0; y < pa.height(); ++y)
        for (int x = 0; x < pa.width(); ++x)
            if (pa.pixel(x, y) != pb.pixel(x, y)) return false;
    return true;
}

TEST(ResourcesTest, EveryGlyphComesAtOneAndTwoTimesItsSize) {
    for (const char* name : {"preview-report", "printer-setup", "close", "first", "prev", "next", "last", "zoom-in",
                             "zoom-out", "print", "save-pdf"}) {
        SCOPED_TRACE(name);
        const QIcon icon = Glyph(QString::fromLatin1(name));
        EXPECT_EQ(icon.pixmap(QSize(16, 16), 1.0).size(), QSize(16, 16));
        // On a high-density screen the icon takes its own 32-pixel drawing.
        const QImage sharp(QStringLiteral(":/art/%1@2x.png").arg(QLatin1String(name)));
        EXPECT_EQ(sharp.size(), QSize(32, 32));
        EXPECT_TRUE(SamePixels(icon.pixmap(QSize(16, 16), 2.0).toImage(), sharp));
        // Drawn, not blank.
        const QImage image = icon.pixmap(QSize(16, 16), 1.0).toImage();
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) opaque += qAlpha(image.pixel(x, y)) > 128;
        EXPECT_GT(opaque, 20);
    }
}

TEST(ResourcesTest, PagingGlyphsHaveTheirOwnDisabledPicture) {
    for (const char* name : {"first", "prev", "next", "last"}) {
        SCOPED_TRACE(name);
        const QIcon icon = Glyph(QString::fromLatin1(name));
        for (const qreal ratio : {1.0, 2.0}) {
            const QImage enabled = icon.pixmap(QSize(16, 16), ratio, QIcon::Normal).toImage();
            const QImage disabled = icon.pixmap(QSize(16, 16), ratio, QIcon::Disabled).toImage();
            EXPECT_EQ(disabled.size(), enabled.size());
            EXPECT_NE(disabled, enabled);
            // Grey: no colour in the disabled picture.
            bool grey = true;
            for (int y = 0; y < disabled.height(); ++y)
                for (int x = 0; x < disabled.width(); ++x) {
                    const QColor c = disabled.pixelColor(x, y);
                    grey &= c.alpha() == 0 || (c.red() == c.green() && c.green() == c.blue());
                }
            EXPECT_TRUE(grey);
        }
    }
}

TEST(ResourcesTest, MagnifierCursorIsBlackAndWhiteWithItsHotSpotInTheLens) {
    const QCursor cursor = MagnifierCursor();
    EXPECT_EQ(cursor.hotSpot(), QPoint(12, 12));
    const QImage image = cursor.pixmap().toImage();
    ASSERT_EQ(image.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb p = image.pixel(x, y);
            EXPECT_TRUE(qAlpha(p) == 0 || p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255)) << x << ',' << y;
        }
    EXPECT_EQ(image.pixel(12, 12), qRgb(0, 0, 0));       // the plus sign's centre
    EXPECT_EQ(image.pixel(12, 5), qRgb(255, 255, 255));  // glass above it
    EXPECT_EQ(qAlpha(image.pixel(1, 30)), 0);            // clear outside the lens and handle
}

TEST(ResourcesTest, SamplePictureIs64PixelsSquareIn256Colours) {
    const QImage picture = SamplePicture();
    EXPECT_EQ(picture.size(), QSize(64, 64));
    EXPECT_EQ(picture.format(), QImage::Format_Indexed8);
    EXPECT_LE(picture.colorCount(), 256);
    EXPECT_FALSE(ApplicationIcon().availableSizes().isEmpty());
}

}  // namespace
