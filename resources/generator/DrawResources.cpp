// SPDX-License-Identifier: MIT
// Draws the demo program's pictures: tool-bar glyphs (enabled and disabled, at
// 1x and 2x), the magnifier cursor, the application icon and the sample
// picture. Every picture is drawn in its own unit grid (16 units for a glyph)
// and scaled, so both sizes come from one drawing and edges fall on whole
// pixels. The icon is rendered from the scalable icon that is installed too.
//
// Usage: DrawResources OUTPUT_FOLDER ICON_SVG
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSvgRenderer>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Drawing = std::function<void(QPainter&, bool enabled)>;

const QColor Ink(40, 40, 40);
const QColor Blue(31, 78, 154);
const QColor Grey(150, 150, 150);
const QColor Paper(250, 250, 250);

// Turns whatever colour it is given into the same grey when disabled, so a disabled glyph shows
// its parts by shape and outline alone. Paper is used without it and stays light.
QColor Tint(bool enabled, const QColor& c) { return enabled ? c : Grey; }

// A 1-unit outline that stays on the pixel grid at every scale.
QPen Outline(const QColor& c, double width = 1.0) {
    QPen pen(c, width);
    // Mitred joins and square caps keep corners sharp and filled; Qt's default bevel would cut
    // them off.
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

void Sheet(QPainter& p, const QRectF& r, bool enabled) {
    p.setPen(Outline(Tint(enabled, Ink)));
    p.setBrush(Paper);
    // Moves the edges in by half a unit so that the 1-unit outline lies inside R. For R from 4 to
    // 12 the line runs at 4.5 and 11.5 and covers 4 to 5 and 11 to 12, whole pixels at both sizes.
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

// Draws the handle before the glass, so the rim covers the handle's inner end.
void Lens(QPainter& p, QPointF centre, double radius, bool enabled) {
    QPen handle(Tint(enabled, QColor(120, 70, 20)), 2.5);
    handle.setCapStyle(Qt::RoundCap);
    p.setPen(handle);
    // The offset on each axis of a point at 45 degrees, a little beyond the rim: radius 5 gives
    // 3.6, which is 5.09 from the centre.
    const double d = radius * 0.72;
    p.drawLine(centre + QPointF(d, d), centre + QPointF(d + 3.5, d + 3.5));
    p.setPen(Outline(Tint(enabled, Ink), 1.2));
    p.setBrush(enabled ? QColor(200, 225, 250) : QColor(235, 235, 235));
    p.drawEllipse(centre, radius, radius);
}

// Points towards tipX: left when it is smaller than baseX, right when it is larger. The height is
// fixed, 3 to 13 around the grid's middle at 8.
void Triangle(QPainter& p, double tipX, double baseX, bool enabled) {
    p.setPen(Qt::NoPen);
    p.setBrush(Tint(enabled, Blue));
    p.drawPolygon(QPolygonF({QPointF(tipX, 8), QPointF(baseX, 3), QPointF(baseX, 13)}));
}

// Two units wide from X, and as high as Triangle so that the two line up.
void Bar(QPainter& p, double x, bool enabled) { p.fillRect(QRectF(x, 3, 2, 10), Tint(enabled, Blue)); }

// The square caps of the 1.5-unit pen add 0.75 at both ends, so the sign reaches further than HALF
// says.
void PlusOrMinus(QPainter& p, QPointF c, double half, bool plus, bool enabled) {
    p.setPen(Outline(Tint(enabled, Ink), 1.5));
    p.drawLine(c - QPointF(half, 0), c + QPointF(half, 0));
    if (plus) p.drawLine(c - QPointF(0, half), c + QPointF(0, half));
}

void PrinterBody(QPainter& p, bool enabled) {
    // Drawn before the body, which hides the sheet's lower edge and makes it look pushed in.
    Sheet(p, QRectF(4, 1, 8, 6), enabled);  // paper going in
    p.setPen(Outline(Tint(enabled, Ink)));
    p.setBrush(Tint(enabled, QColor(170, 175, 185)));
    p.drawRect(QRectF(1.5, 6.5, 13, 6));                                  // body
    p.fillRect(QRectF(11, 8, 2, 1), Tint(enabled, QColor(40, 170, 60)));  // lamp
}

void PrintGlyph(QPainter& p, bool enabled) {
    PrinterBody(p, enabled);
    // Drawn after the body and over its lower part, so this sheet appears in front.
    Sheet(p, QRectF(4, 10, 8, 6), enabled);  // paper coming out
    p.fillRect(QRectF(5, 12, 6, 1), Tint(enabled, Ink));
}

void PrinterSetupGlyph(QPainter& p, bool enabled) {
    PrinterBody(p, enabled);
    // A cog in front of the printer: the settings.
    const QPointF c(11.5, 11.5);
    const QColor cog = Tint(enabled, QColor(230, 160, 30));
    QPen tooth(cog, 1.6);
    tooth.setCapStyle(Qt::FlatCap);
    p.setPen(tooth);
    // Four lines through the centre, 45 degrees apart, make eight teeth.
    for (int i = 0; i < 4; ++i) {
        QTransform t;
        // QTransform applies the last call first: a point is turned about the origin, then moved
        // to the cog's centre. The other order would swing the teeth around the grid's corner.
        t.translate(c.x(), c.y()).rotate(45.0 * i);
        p.drawLine(t.map(QPointF(0, -4.2)), t.map(QPointF(0, 4.2)));
    }
    p.setPen(Outline(Tint(enabled, Ink), 0.8));
    p.setBrush(cog);
    // The disc covers the crossing lines up to radius 3 and leaves their ends, up to 4.2, as
    // teeth.
    p.drawEllipse(c, 3, 3);
    // The hole is painted in the paper colour, not cut out, so it must come after the disc.
    p.setBrush(Paper);
    p.drawEllipse(c, 1.1, 1.1);
}

void PreviewReportGlyph(QPainter& p, bool enabled) {
    Sheet(p, QRectF(1, 0, 11, 14), enabled);
    // Four lines of text, at 3, 5, 7 and 9; the lens drawn next covers the ends of the lower ones.
    for (int y = 3; y <= 9; y += 2) p.fillRect(QRectF(3, y, 7, 1), Tint(enabled, Ink));
    Lens(p, QPointF(9.5, 9.5), 3.2, enabled);
}

void CloseGlyph(QPainter& p, bool enabled) {
    // A door standing open with an arrow leaving through it.
    p.setPen(Outline(Tint(enabled, Ink)));
    p.setBrush(Tint(enabled, QColor(150, 95, 50)));
    p.drawRect(QRectF(2.5, 1.5, 8, 13));
    p.setBrush(Tint(enabled, QColor(60, 35, 20)));
    // The open leaf: its free edge is set 2 units lower than the hinge at the left, top and
    // bottom, which gives the slant.
    p.drawPolygon(QPolygonF({QPointF(2.5, 1.5), QPointF(7.5, 3.5), QPointF(7.5, 15.5), QPointF(2.5, 14.5)}));
    p.setPen(Qt::NoPen);
    p.setBrush(Tint(enabled, QColor(200, 30, 30)));
    p.drawPolygon(QPolygonF({QPointF(9, 7), QPointF(12, 7), QPointF(12, 4.5), QPointF(16, 8.5), QPointF(12, 12.5),
                             QPointF(12, 10), QPointF(9, 10)}));
}

void SavePdfGlyph(QPainter& p, bool enabled) {
    Sheet(p, QRectF(2, 0, 11, 15), enabled);
    // As wide as the sheet and drawn after it, so the band runs over the outline at both sides.
    p.fillRect(QRectF(2, 3, 11, 4), Tint(enabled, QColor(200, 30, 30)));  // a red band
    p.fillRect(QRectF(4, 9, 7, 1), Tint(enabled, Ink));
    p.fillRect(QRectF(4, 11, 7, 1), Tint(enabled, Ink));
    p.setPen(Qt::NoPen);
    p.setBrush(Tint(enabled, Blue));
    p.drawPolygon(QPolygonF({QPointF(10, 10), QPointF(16, 10), QPointF(13, 16)}));  // down: save
}

// One tool-bar picture: main turns NAME into the file names and calls DRAW for every size and
// state.
struct Glyph {
    const char* Name;
    Drawing Draw;
    // When set, main also writes the "-disabled" pair; when not, DRAW is never called with enabled
    // false.
    bool HasDisabled;
};

const std::vector<Glyph>& Glyphs() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<Glyph> glyphs = {
        {"preview-report", PreviewReportGlyph, false},
        {"printer-setup", PrinterSetupGlyph, false},
        {"close", CloseGlyph, false},
        {"first",
         [](QPainter& p, bool e) {
             // The bar spans 2 to 4 and the tip starts at 4, so they touch. "last" mirrors this
             // with its tip at 12 and the bar from 12 to 14.
             Bar(p, 2, e);
             Triangle(p, 4, 12, e);
         },
         true},
        {"prev", [](QPainter& p, bool e) { Triangle(p, 4, 12, e); }, true},
        {"next", [](QPainter& p, bool e) { Triangle(p, 12, 4, e); }, true},
        {"last",
         [](QPainter& p, bool e) {
             Triangle(p, 12, 4, e);
             Bar(p, 12, e);
         },
         true},
        {"zoom-in",
         [](QPainter& p, bool e) {
             Lens(p, {6.5, 6.5}, 5, e);
             PlusOrMinus(p, {6.5, 6.5}, 2.5, true, e);
         },
         false},
        {"zoom-out",
         [](QPainter& p, bool e) {
             Lens(p, {6.5, 6.5}, 5, e);
             PlusOrMinus(p, {6.5, 6.5}, 2.5, false, e);
         },
         false},
        {"print", PrintGlyph, false},
        {"save-pdf", SavePdfGlyph, false},
    };
    return glyphs;
}

// A square picture of Pixels pixels from a drawing made in a grid of Units.
QImage Render(int units, int pixels, const Drawing& draw, bool enabled) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before anything is drawn on it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the unit grid to the pixels: 16 units on 32 pixels scale by 2, so a 1-unit line becomes
    // 2 pixels wide.
    p.scale(double(pixels) / units, double(pixels) / units);
    draw(p, enabled);
    return image;
}

// The magnifier cursor: black and white only, drawn pixel-exact (no
// antialiasing), the lens centred on the hot spot (12, 12).
QImage MagnifierCursor() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    QPen handle(Qt::black, 4);
    handle.setCapStyle(Qt::FlatCap);
    p.setPen(handle);
    p.drawLine(QPointF(18, 18), QPointF(29, 29));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    // Drawn over the handle, whose inner end disappears under the white glass.
    p.drawEllipse(QPoint(12, 12), 9, 9);
    // Nine pixels from 8 to 16 and three from 11 to 13, odd counts, so that pixel 12 is the exact
    // middle both ways.
    p.fillRect(QRect(8, 11, 9, 3), Qt::black);  // the plus sign, centred on (12, 12)
    p.fillRect(QRect(11, 8, 3, 9), Qt::black);
    return image;
}

// The application icon at Size pixels, rendered from its scalable drawing.
QImage RenderIcon(QSvgRenderer& icon, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Without a target rectangle the drawing is stretched over the whole image, whatever its own
    // size.
    icon.render(&p);
    return image;
}

// The sample picture: a landscape under a sun, reduced to a 256-colour palette.
QImage SamplePicture() {
    QImage image(64, 64, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient ends at 40; below that its last colour continues down to the bottom edge.
    QLinearGradient sky(0, 0, 0, 40);
    sky.setColorAt(0, QColor(40, 110, 210));
    sky.setColorAt(1, QColor(190, 225, 250));
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 40));
    p.drawEllipse(QPointF(46, 16), 9, 9);
    p.setBrush(QColor(70, 150, 60));
    // Centred on the bottom edge, so just the upper half shows, a hill whose top is at 38. The
    // painting runs from back to front: sky, sun, hills, tree, frame.
    p.drawEllipse(QPointF(16, 64), 40, 26);
    p.setBrush(QColor(40, 110, 45));
    p.drawEllipse(QPointF(58, 70), 34, 26);
    p.setBrush(QColor(110, 70, 35));
    p.drawRect(QRectF(12, 30, 4, 12));
    p.setBrush(QColor(30, 120, 40));
    p.drawEllipse(QPointF(14, 28), 8, 8);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 63, 63));
    // Ends the painting before the image is read for the conversion.
    p.end();
    // Threshold dithering takes the nearest palette colour without spreading the error, so flat
    // areas stay free of speckles.
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
}

// Reports a failure and returns false instead of stopping, so main can go on with the remaining
// pictures.
bool Save(const QImage& image, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "DrawResources: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Usage: %s OUTPUT_FOLDER ICON_SVG\n", argv[0]);
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    // Creates the folder itself with its missing parents, and also succeeds when it already
    // exists.
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "DrawResources: cannot create %s\n", argv[1]);
        return 1;
    }
    QSvgRenderer icon(QString::fromLocal8Bit(argv[2]));
    if (!icon.isValid()) {
        std::fprintf(stderr, "DrawResources: cannot read the icon %s\n", argv[2]);
        return 1;
    }
    // Gathered with &=, which still runs every Save: one failed picture does not keep the others
    // from being written, but the program then exits with 1.
    bool ok = true;
    for (const Glyph& g : Glyphs()) {
        const QString name = QString::fromLatin1(g.Name);
        for (const bool enabled : {true, false}) {
            if (!enabled && !g.HasDisabled) continue;
            const QString base = enabled ? name : name + QStringLiteral("-disabled");
            ok &= Save(Render(16, 16, g.Draw, enabled), dir, base + QStringLiteral(".png"));
            ok &= Save(Render(16, 32, g.Draw, enabled), dir, base + QStringLiteral("@2x.png"));
        }
    }
    ok &= Save(MagnifierCursor(), dir, QStringLiteral("mglass.png"));
    for (const int size : {16, 32, 48, 64})
        ok &= Save(RenderIcon(icon, size), dir, QStringLiteral("icon-%1.png").arg(size));
    ok &= Save(SamplePicture(), dir, QStringLiteral("sample.png"));
    return ok ? 0 : 1;
}
