// SPDX-License-Identifier: MIT
// Writes one fixed document of two pages, four fonts (one face at two sizes)
// and two images, to the file named first. The faces and images are loaded
// in the order the second argument gives ("0123" and its reorderings), so
// that runs place them differently in memory; the file must not change.
#include "pdf/PdfWriter.h"
#include <leaves/MetafileCanvas.h>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <memory>
#include <vector>

using namespace leaves;

namespace {

TLogFont Font(const char* face, int em, TFontStyles style = 0) {
    TLogFont font;
    font.FaceName = QString::fromLatin1(face);
    font.Height = -em;
    font.Style = style;
    return font;
}

QImage Picture(int which) {
    QImage image(24, 16, QImage::Format_ARGB32);
    image.fill(which == 0 ? 0xff2060c0 : 0x80c02020);  // the second one half transparent
    for (int x = 0; x < 24; ++x) image.setPixel(x, x * 16 / 24, 0xff000000);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QByteArray order = argc == 3 ? QByteArray(argv[2]) : QByteArray();
    if (order.size() != 4) {
        std::fprintf(stderr, "usage: %s FILE ORDER (a reordering of 0123)\n", argv[0]);
        return 2;
    }
    const TLogFont fonts[] = {Font("Liberation Sans", 40), Font("Liberation Sans", 28),
                              Font("Liberation Serif", 32, unsigned(TFontStyle::fsBold)), Font("Liberation Mono", 30)};
    std::vector<std::shared_ptr<const TFontFace>> faces;  // held, so the engine keeps them where they were made
    QImage pictures[2];
    for (const char which : order) {
        const int i = which - '0';
        if (i < 0 || i > 3) return 2;
        faces.push_back(RealFontEngine().Face(fonts[i]));
        if (i < 2) pictures[i] = Picture(i);
    }

    std::vector<TMetafile> pages(2);
    for (size_t p = 0; p < pages.size(); ++p) {
        TMetafileCanvas canvas(pages[p], RealFontEngine());
        canvas.SetBkMode(TBkMode::bmTransparent);
        canvas.StretchDraw({40, 40, 160, 120}, pictures[p]);
        canvas.StretchDraw({200, 40, 320, 120}, pictures[1 - p]);
        for (int f = 0; f < 4; ++f) {
            const int i = p == 0 ? f : 3 - f;  // the second page shows them the other way round
            canvas.SetFont({fonts[i], Qt::black});
            canvas.TextOut(40, 160 + f * 60, QStringLiteral("Font %1 on page %2").arg(i).arg(p + 1));
        }
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "%s\n", qPrintable(file.errorString()));
        return 1;
    }
    TPdfWriter writer(file, QStringLiteral("Sample"));
    for (const TMetafile& page : pages) writer.AddPage(page.Content(), QSizeF(288, 288), 150, 150);
    writer.Finish();
    return file.flush() ? 0 : 1;
}
