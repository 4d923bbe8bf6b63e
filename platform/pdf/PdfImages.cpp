// SPDX-License-Identifier: MIT
#include "pdf/PdfImages.h"

#include "pdf/JpegFrame.h"
#include "pdf/PdfDocument.h"
#include "pdf/PdfSyntax.h"
#include <leaves/PictureBytes.h>
#include <algorithm>
#include <vector>

namespace leaves {

namespace {

// Where an image object goes, and how readers are to scale it.
struct TImageObject {
    TPdfDocument& Document;
    int Number;
    bool Interpolate;
};

QByteArray ImageDictionary(const QImage& image, const char* colorSpace, const TImageObject& to, int bits = 8) {
    QByteArray d(" /Type /XObject /Subtype /Image /Width ");
    AppendInt(d, image.width());
    d.append(" /Height ");
    AppendInt(d, image.height());
    d.append(" /ColorSpace ");
    d.append(colorSpace);
    d.append(" /BitsPerComponent ");
    AppendInt(d, bits);
    // Replay scales bitmaps smoothly; readers are asked to do the same.
    if (to.Interpolate) d.append(" /Interpolate true");
    return d;
}

// Gives each fully transparent pixel the colour of the nearest visible one in
// its row (rows with none copy the nearest row that has some). A reader
// interpolates colour and mask apart; replay scales premultiplied pixels, so
// what cannot be seen must not darken the edges it blends into.
void BleedIntoTransparent(QByteArray& rgb, const QByteArray& alpha, int width, int height) {
    std::vector<int> visibleRows;
    for (int y = 0; y < height; ++y) {
        char* row = rgb.data() + qsizetype{y} * width * 3;
        const char* mask = alpha.constData() + qsizetype{y} * width;
        int last = -1;
        // In a row with the alpha values 0, 255, 0, 0 this pass copies pixel 1 into pixels 2 and
        // 3. Pixel 0 has nothing visible before it and is filled after the loop from the first
        // visible pixel.
        for (int x = 0; x < width; ++x) {
            if (mask[x] != 0)
                last = x;
            else if (last >= 0)
                std::copy_n(row + last * 3, 3, row + x * 3);
        }
        // A row with nothing visible is left for the second pass, which needs the complete list of
        // visible rows.
        if (last < 0) continue;
        visibleRows.push_back(y);
        const int first = static_cast<int>(std::find_if(mask, mask + width, [](char a) { return a != 0; }) - mask);
        for (int x = 0; x < first; ++x) std::copy_n(row + first * 3, 3, row + x * 3);
    }
    // An image with no visible pixel keeps its colours, and there would be no row to index below.
    if (visibleRows.empty()) return;
    size_t next = 0;
    for (int y = 0; y < height; ++y) {
        // The index only moves forward as y grows, so the whole pass stays linear in the height.
        // On a tie the lower row wins: with visible rows 2 and 6, row 4 copies row 6. A visible
        // row finds itself and is left alone, so it can serve as a source for later rows.
        while (next + 1 < visibleRows.size() && std::abs(visibleRows[next + 1] - y) <= std::abs(visibleRows[next] - y))
            ++next;
        const int from = visibleRows[next];
        if (from != y)
            std::copy_n(rgb.constData() + qsizetype{from} * width * 3, qsizetype{width} * 3,
                        rgb.data() + qsizetype{y} * width * 3);
    }
}

// The file a JPEG picture was decoded from, as it is, when every reader can
// decode it to the same pixels; false when the picture has no such file.
bool WriteJpegFile(const QImage& image, const TImageObject& to) {
    const QByteArray file = PictureFileBytes(image);
    const std::optional<TJpegFrame> frame = EmbeddableJpegFrame(file);
    if (!frame || frame->Width != image.width() || frame->Height != image.height()) return false;
    QByteArray dictionary = ImageDictionary(image, frame->Components == 1 ? "/DeviceGray" : "/DeviceRGB", to);
    dictionary.append(" /Filter /DCTDecode");
    to.Document.WriteEncodedStream(to.Number, dictionary, file);
    return true;
}

// The grey level of an opaque grey colour, or -1.
int OpaqueGrey(QRgb color) {
    const bool grey = qAlpha(color) == 255 && qRed(color) == qGreen(color) && qGreen(color) == qBlue(color);
    return grey ? qRed(color) : -1;
}

// Rows of Image (Format_Mono or Format_Grayscale8) without the padding at their ends.
QByteArray PackedRows(const QImage& image, qsizetype rowBytes) {
    QByteArray rows(rowBytes * image.height(), Qt::Uninitialized);
    for (int y = 0; y < image.height(); ++y) std::copy_n(image.constScanLine(y), rowBytes, rows.data() + rowBytes * y);
    return rows;
}

// A two-colour picture of opaque greys as one bit a pixel, its two levels as
// the decode range: a page-sized scan stays an eighth of a byte a pixel.
bool WriteBilevelImage(const QImage& image, const TImageObject& to) {
    if ((image.format() != QImage::Format_Mono && image.format() != QImage::Format_MonoLSB) || image.colorCount() != 2)
        return false;
    const int zero = OpaqueGrey(image.color(0)), one = OpaqueGrey(image.color(1));
    if (zero < 0 || one < 0) return false;
    const QImage mono = image.format() == QImage::Format_Mono ? image : image.convertToFormat(QImage::Format_Mono);
    QByteArray dictionary = ImageDictionary(mono, "/DeviceGray", to, 1);
    if (zero != 0 || one != 255) {
        dictionary.append(" /Decode [");
        AppendNumberSp(dictionary, zero / 255.0);
        AppendNumber(dictionary, one / 255.0);
        dictionary.append(']');
    }
    to.Document.WriteStream(to.Number, dictionary, PackedRows(mono, (qsizetype{mono.width()} + 7) / 8));
    return true;
}

// An opaque grey picture as one grey byte a pixel.
bool WriteGreyImage(const QImage& image, const TImageObject& to) {
    bool grey = image.format() == QImage::Format_Grayscale8 || image.format() == QImage::Format_Grayscale16;
    if (image.format() == QImage::Format_Indexed8) {
        const QList<QRgb> colors = image.colorTable();
        grey = !colors.empty() && std::all_of(colors.begin(), colors.end(), [](QRgb c) { return OpaqueGrey(c) >= 0; });
    }
    if (!grey) return false;
    const QImage grey8 = image.convertToFormat(QImage::Format_Grayscale8);
    to.Document.WriteStream(to.Number, ImageDictionary(grey8, "/DeviceGray", to), PackedRows(grey8, grey8.width()));
    return true;
}

void WriteRgbImage(const QImage& image, const TImageObject& to) {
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
    QByteArray dictionary = ImageDictionary(rgba, "/DeviceRGB", to);
    if (!opaque) {
        BleedIntoTransparent(rgb, alpha, rgba.width(), rgba.height());
        const int mask = to.Document.ReserveObject();
        to.Document.WriteStream(mask, ImageDictionary(rgba, "/DeviceGray", to), alpha);
        dictionary.append(" /SMask ");
        AppendRef(dictionary, mask);
    }
    to.Document.WriteStream(to.Number, dictionary, rgb);
}

// A picture in the fewest bytes that keep every pixel: a JPEG file as it came,
// grey and two-level pictures as such, any other as RGB.
void WriteImage(const QImage& image, const TImageObject& to) {
    if (WriteJpegFile(image, to) || WriteBilevelImage(image, to) || WriteGreyImage(image, to)) return;
    WriteRgbImage(image, to);
}

}  // namespace

QByteArray TPdfImages::For(const QImage& image, TPdfDocument& document) {
    const auto found = FIndexOfKey.find(image.cacheKey());
    if (found != FIndexOfKey.end()) return FImages[found->second].Name;
    QByteArray name("Im");
    AppendInt(name, static_cast<int64_t>(FImages.size()) + 1);
    const int object = document.ReserveObject();
    WriteImage(image, {document, object, FInterpolate});
    FIndexOfKey.emplace(image.cacheKey(), FImages.size());
    return FImages.emplace_back(TEntry{std::move(name), object}).Name;
}

// Each entry ends in a space, so further entries can be appended directly after it.
void TPdfImages::AppendResources(QByteArray& out) const {
    for (const TEntry& entry : FImages) {
        out.append('/');
        out.append(entry.Name);
        out.append(' ');
        AppendRef(out, entry.Object);
        out.append(' ');
    }
}

}  // namespace leaves
