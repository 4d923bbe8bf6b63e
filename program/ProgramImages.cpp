// SPDX-License-Identifier: MIT
#include "ProgramImages.h"

#include "ReportProgram.h"
#include "SvgDrawing.h"
#include <leaves/BoundedRead.h>
#include <leaves/Leaves.h>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace leaves {

namespace {

// An image file is read whole up to 256 MB, more than any picture a report
// draws; a named pipe or a device is refused at once.
TReadBounds ImageBounds() {
    //: What a file too large is more than: "the file is larger than 256 MB, more than any image".
    const QString content = QCoreApplication::translate("ReportProgram", "image");
    return {qint64{256} << 20, content, false};
}

// Whether Data is XML whose first element is <svg>, whatever comes before it:
// an XML declaration, comments, a document type, blanks.
bool LooksLikeSvg(const QByteArray& data) {
    QXmlStreamReader xml(data);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement) return xml.name() == QStringLiteral("svg");
    return false;
}

// Decodes Data as PNG, JPEG or SVG, telling by content.
QString Decode(const QByteArray& data, TProgramImage& image) {
    if (LooksLikeSvg(data)) {
        auto svg = std::make_shared<QSvgRenderer>(data);
        if (!svg->isValid()) return QCoreApplication::translate("ReportProgram", "not a valid SVG drawing");
        image.Svg = std::move(svg);
        return {};
    }
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg" && format != "jpg")
        return QCoreApplication::translate("ReportProgram", "not a PNG, JPEG or SVG image");
    image.Picture = reader.read();
    if (image.Picture.isNull()) return reader.errorString();
    return {};
}

}  // namespace

TImageRead ReadProgramImage(const QString& spec, const QString& baseFolder) {
    TImageRead read;
    if (spec.startsWith(QStringLiteral("data:"))) {
        const qsizetype comma = spec.indexOf(u',');
        if (comma < 0 || !spec.left(comma).endsWith(QStringLiteral(";base64"))) {
            read.Error = QCoreApplication::translate(
                "ReportProgram", "inline image data must be a base64 data URI (\"data:image/png;base64,...\")");
            return read;
        }
        const auto decoded =
            QByteArray::fromBase64Encoding(spec.mid(comma + 1).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) {
            read.Error = QCoreApplication::translate("ReportProgram", "the inline image data is not valid base64");
            return read;
        }
        read.Key = spec;
        if (const QString error = Decode(*decoded, read.Image); !error.isEmpty())
            read.Error = QCoreApplication::translate("ReportProgram", "cannot read the inline image: %1").arg(error);
        return read;
    }
    // A scheme of two letters or more ("https:", "file:"): a URL, never fetched.
    static const QRegularExpression url(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (url.match(spec).hasMatch()) {
        read.Error = QCoreApplication::translate("ReportProgram",
                                                 "\"%1\" is a URL; images are read only from files or inline data")
                         .arg(spec);
        return read;
    }
    read.Key = QDir::cleanPath(QDir(baseFolder).absoluteFilePath(spec));
    QString error;
    try {
        error = Decode(ReadBoundedFile(read.Key, ImageBounds()), read.Image);
    } catch (const TReadError& e) {
        error = e.Message();
    }
    if (!error.isEmpty())
        read.Error = QCoreApplication::translate("ReportProgram", "cannot read image \"%1\": %2").arg(spec, error);
    return read;
}

void DrawProgramImage(TLeaves& leaves, const TRect& rectMm, const TProgramImage& image, const QString& altText) {
    if (!image.Svg) return leaves.DrawBitmap(rectMm, image.Picture, altText);
    // The drawing goes to the page canvas in device pixels, as one picture.
    leaves.DrawPicture(rectMm, altText,
                       [&](TMetafileCanvas& canvas, const TRect& rect) { DrawSvgOnCanvas(canvas, rect, *image.Svg); });
}

}  // namespace leaves
