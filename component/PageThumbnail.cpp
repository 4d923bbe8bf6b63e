// SPDX-License-Identifier: MIT
#include <leaves/PageThumbnail.h>
#include <QPainter>
#include <cmath>

namespace leaves {

// Sizes and paints a small picture of a page. Whole-number scaling can bring a side to 0, so each
// is kept at 1 or more: a 10 by 1000 page in a 50 by 50 box gives 1 by 50.
QSize ThumbnailSize(const TMetafile& page, QSize box) {
    if (page.Width() <= 0 || page.Height() <= 0 || box.isEmpty()) return box;
    return QSize(page.Width(), page.Height()).scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage DrawPageThumbnail(const TMetafile& page, QSize size, double ratio) {
    const QSize pixels(std::max(1, static_cast<int>(std::lround(size.width() * ratio))),
                       std::max(1, static_cast<int>(std::lround(size.height() * ratio))));
    QImage image(pixels, QImage::Format_RGB32);
    // Set before the painter opens, so that drawing is measured in Size units while the image
    // holds Size times ratio pixels.
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    page.PlayScaled(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

}  // namespace leaves
