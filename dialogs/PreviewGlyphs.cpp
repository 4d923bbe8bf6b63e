// SPDX-License-Identifier: MIT
#include "dialogs/PreviewGlyphs.h"
#include <QPainter>
#include <functional>

namespace leaves {
namespace {
// A square picture drawn in a 16-unit grid, at 1x and 2x.
QIcon Draw(const std::function<void(QPainter&)>& draw) {
    // The icon holds one drawing at two sizes, so Qt can take the 32-pixel picture on a dense
    // screen instead of stretching the small one.
    QIcon icon;
    for (const int pixels : {16, 32}) {
        QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // The scale is 1 for 16 pixels and 2 for 32, so the callbacks can use the same coordinates
        // for both.
        p.scale(pixels / 16.0, pixels / 16.0);
        draw(p);
        // Painting has to end before the image is read into a pixmap.
        p.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

// With a pen 1 unit wide, an edge at 1.5 covers 1 to 2, a whole pixel at 1x; hence the callers'
// half-unit corners.
void Sheet(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
}
}  // namespace

QIcon FindGlyph() {
    static const QIcon icon = Draw([](QPainter& p) {
        Sheet(p, QRectF(1.5, 0.5, 10, 13));
        for (double y = 3.5; y <= 9.5; y += 2) p.fillRect(QRectF(3.5, y, 6, 1), QColor(90, 90, 90));
        p.setPen(QPen(QColor(200, 120, 0), 2));
        p.setBrush(QColor(255, 220, 0, 160));
        p.drawEllipse(QPointF(10, 9), 3.5, 3.5);
        p.drawLine(QPointF(12.5, 11.5), QPointF(15.5, 14.5));
    });
    return icon;
}

QIcon ThumbnailsGlyph() {
    static const QIcon icon = Draw([](QPainter& p) {
        // The sheets start at 0.5, 5.5 and 10.5; the blue frame below lies half a unit outside the
        // middle one.
        for (int i = 0; i < 3; ++i) Sheet(p, QRectF(1.5, 0.5 + 5 * i, 5, 4));
        p.fillRect(QRectF(8.5, 0.5, 7, 15), QColor(200, 200, 200));
        p.setPen(QPen(QColor(40, 90, 200), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1, 5, 6, 5));
    });
    return icon;
}

}  // namespace leaves
