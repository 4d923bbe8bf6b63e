#include "Glyphs.h"

#include <QFile>
#include <QPixmap>

namespace {
QString ArtPath(const QString& file) { return QStringLiteral(":/art/") + file; }
}  // namespace

QIcon Glyph(const QString& name) {
    // QIcon picks the @2x file itself on a high-density screen.
    QIcon icon(ArtPath(name + QStringLiteral(".png")));
    const QString disabled = ArtPath(name + QStringLiteral("-disabled.png"));
    if (QFile::exists(disabled)) icon.addFile(disabled, QSize(16, 16), QIcon::Disabled);
    return icon;
}

// The hot spot is the centre of the lens.
QCursor MagnifierCursor() { return QCursor(QPixmap(ArtPath(QStringLiteral("mglass.png"))), 12, 12); }

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : {16, 32, 64}) icon.addFile(ArtPath(QStringLiteral("icon-%1.png").arg(size)), QSize(size, size));
    return icon;
}

QImage SamplePicture() { return QImage(ArtPath(QStringLiteral("sample.png"))); }
