// SPDX-License-Identifier: MIT
#include "Glyphs.h"

#include <QFile>
#include <QPixmap>

namespace {

QString ArtPath(const QString& file) { return QStringLiteral(":/art/") + file; }

// Both drawings of a picture, so that a high-density screen gets the 32-pixel
// one (the icon does not look for the @2x file by itself).
void AddBothSizes(QIcon& icon, const QString& base, QIcon::Mode mode) {
    icon.addFile(ArtPath(base + QStringLiteral(".png")), QSize(), mode);
    icon.addFile(ArtPath(base + QStringLiteral("@2x.png")), QSize(), mode);
}

}  // namespace

QIcon Glyph(const QString& name) {
    QIcon icon;
    AddBothSizes(icon, name, QIcon::Normal);
    const QString disabled = name + QStringLiteral("-disabled");
    if (QFile::exists(ArtPath(disabled + QStringLiteral(".png")))) AddBothSizes(icon, disabled, QIcon::Disabled);
    return icon;
}

// The hot spot is the centre of the lens.
QCursor MagnifierCursor() { return QCursor(QPixmap(ArtPath(QStringLiteral("mglass.png"))), 12, 12); }

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : {16, 32, 64})
        icon.addFile(ArtPath(QStringLiteral("icon-%1.png").arg(size)), QSize(size, size));
    return icon;
}

QImage SamplePicture() { return QImage(ArtPath(QStringLiteral("sample.png"))); }
