#include "PdfImages.h"

#include "PdfDocument.h"
#include "PdfSyntax.h"

namespace {

QByteArray ImageDictionary(const QImage& image, const char* colorSpace) {
    QByteArray d(" /Type /XObject /Subtype /Image /Width ");
    AppendInt(d, image.width());
    d.append(" /Height ");
    AppendInt(d, image.height());
    d.append(" /ColorSpace ");
    d.append(colorSpace);
    // Replay scales bitmaps smoothly; readers are asked to do the same.
    d.append(" /BitsPerComponent 8");
    return d;
}

void WriteImage(const QImage& image, int object, TPdfDocument& document) {
    // Straight (not premultiplied) components in R, G, B, A byte order.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    const qsizetype pixels = qsizetype{rgba.width()} * rgba.height();
    QByteArray rgb(pixels * 3, Qt::Uninitialized), alpha(pixels, Qt::Uninitialized);
    bool opaque = true;
    char* c = rgb.data();
    char* a = alpha.data();
    for (int y = 0; y < rgba.height(); ++y) {
        const uchar* p = rgba.constScanLine(y);
        for (int x = 0; x < rgba.width(); ++x, p += 4) {
            *c++ = static_cast<char>(p[0]);
            *c++ = static_cast<char>(p[1]);
            *c++ = static_cast<char>(p[2]);
            *a++ = static_cast<char>(p[3]);
            opaque = opaque && p[3] == 255;
        }
    }
    QByteArray dictionary = ImageDictionary(rgba, "/DeviceRGB");
    if (!opaque) {
        const int mask = document.ReserveObject();
        document.WriteStream(mask, ImageDictionary(rgba, "/DeviceGray"), alpha);
        dictionary.append(" /SMask ");
        AppendRef(dictionary, mask);
    }
    document.WriteStream(object, dictionary, rgb);
}

}  // namespace

const QByteArray& TPdfImages::For(const QImage& image, TPdfDocument& document) {
    auto found = FImages.find(image.cacheKey());
    if (found != FImages.end()) return found->second.Name;
    QByteArray name("Im");
    AppendInt(name, static_cast<int64_t>(FImages.size()) + 1);
    const int object = document.ReserveObject();
    WriteImage(image, object, document);
    return FImages.emplace(image.cacheKey(), TEntry{std::move(name), object}).first->second.Name;
}

void TPdfImages::AppendResources(QByteArray& out) const {
    for (const auto& [key, entry] : FImages) {
        out.append('/');
        out.append(entry.Name);
        out.append(' ');
        AppendRef(out, entry.Object);
        out.append(' ');
    }
}
