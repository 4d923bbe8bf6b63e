// SPDX-License-Identifier: MIT
#include "ReportOutput.h"

#include "DevicePixels.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <set>

namespace leaves {

namespace {

void WriteStandardOutput(const QByteArray& data) {
    if (std::fwrite(data.constData(), 1, static_cast<size_t>(data.size()), stdout) !=
            static_cast<size_t>(data.size()) ||
        std::fflush(stdout) != 0)
        throw Exception(QStringLiteral("Cannot write to standard output."));
}

QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) throw Exception(QStringLiteral("Cannot encode a PNG: %1").arg(writer.errorString()));
    return bytes;
}

}  // namespace

void WritePdf(TLeaves& leaves, const std::vector<int>& pages, const QString& fileName) {
    if (fileName != QStringLiteral("-")) return leaves.ExportPdf(fileName, pages);
    QTemporaryDir dir;
    if (!dir.isValid()) throw Exception(QStringLiteral("Cannot make a temporary folder: %1").arg(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    leaves.ExportPdf(path, pages);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw Exception(QStringLiteral("Cannot read back %1").arg(path));
    WriteStandardOutput(file.readAll());
}

QImage RenderPage(const TMetafile& page, int layoutDpiX, int layoutDpiY, int dpi) {
    const int width = std::max(1, RoundToPixels(static_cast<double>(page.Width()) * dpi / layoutDpiX));
    const int height = std::max(1, RoundToPixels(static_cast<double>(page.Height()) * dpi / layoutDpiY));
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int dotsPerMetre = RoundToPixels(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    page.PlayScaled(painter, QRectF(0, 0, width, height));
    return image;
}

QStringList WritePngs(const TLeaves& leaves, const std::vector<int>& pages, int layoutDpiX, int layoutDpiY, int dpi,
                      const QString& folder, const TPageProgress& progress) {
    const auto render = [&](int number) {
        return Png(RenderPage(leaves.Page(number - 1), layoutDpiX, layoutDpiY, dpi));
    };
    if (folder == QStringLiteral("-")) {
        if (pages.size() != 1)
            throw Exception(QStringLiteral("Standard output takes one PNG; choose its page with --pages."));
        WriteStandardOutput(render(pages.front()));
        return {QStringLiteral("-")};
    }
    QDir target(folder);
    if (!target.mkpath(QStringLiteral(".")))
        throw Exception(QStringLiteral("Cannot write %1: the folder cannot be made.").arg(folder));
    // Written into a hidden folder beside the pages and moved in only when
    // every page is written.
    QTemporaryDir staging(target.filePath(QStringLiteral(".leaves-XXXXXX")));
    if (!staging.isValid()) throw Exception(QStringLiteral("Cannot write %1: %2").arg(folder, staging.errorString()));
    const int width = static_cast<int>(QString::number(leaves.PageCount()).size());
    QStringList names;
    for (size_t i = 0; i < pages.size(); ++i) {
        const QString name = QStringLiteral("page-%1.png").arg(pages[i], width, 10, QChar(u'0'));
        QFile file(staging.filePath(name));
        const QByteArray png = render(pages[i]);
        if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.flush())
            throw Exception(QStringLiteral("Cannot write %1: %2").arg(target.filePath(name), file.errorString()));
        names.append(name);
        if (progress) progress(static_cast<int>(i) + 1, static_cast<int>(pages.size()));
    }
    QStringList files;
    for (const QString& name : names) {
        const QString path = target.filePath(name);
        QFile::remove(path);
        if (!QFile::rename(staging.filePath(name), path))
            throw Exception(QStringLiteral("Cannot write %1: the page could not be moved in.").arg(path));
        files.append(path);
    }
    return files;
}

QStringList UnknownWordLines(const TStringList& unknownWords, const std::vector<int>& pages) {
    const std::set<int> chosen(pages.begin(), pages.end());
    QStringList lines;
    for (qsizetype i = 0; i < unknownWords.Count(); ++i) {
        const int page = static_cast<int>(unknownWords.Objects(i));
        if (chosen.count(page)) lines.append(QStringLiteral("%1\t%2").arg(unknownWords.Strings(i)).arg(page));
    }
    return lines;
}

}  // namespace leaves
