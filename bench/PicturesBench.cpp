// SPDX-License-Identifier: MIT
// Pictures in exported PDFs: the bytes a page showing a JPEG photo takes
// beside the photo's own file, and the rise of the peak resident memory while
// a 20,000 by 20,000 one-bit bitmap (a large scan) is exported.
#include "BenchSupport.h"
#include "MemoryGrowth.h"
#include <leaves/PictureBytes.h>
#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace leaves;

namespace {

// A photo-like picture: smooth gradients under fine detail, as a camera's
// JPEG of 1600 by 1200 pixels at quality 90.
QByteArray PhotoFile() {
    QImage photo(1600, 1200, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            row[x] = qRgb((x * 255 / photo.width() + (x * y) % 17) & 0xff, (y * 255 / photo.height()) & 0xff,
                          ((x + y) / 13 + (x ^ y) % 23) & 0xff);
    }
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPG", 90);
    return file;
}

// Exports one page showing Picture across it to a file in Folder; its size in bytes.
qint64 ExportPicture(TBenchDocument& doc, const QImage& picture, const QTemporaryDir& folder) {
    TLeaves& l = doc.Leaves();
    l.BeginDoc();
    l.DrawBitmap({10, 10, 200, 287}, picture);
    l.EndDoc();
    const QString path = folder.filePath(QStringLiteral("picture.pdf"));
    l.ExportPdf(path, 1, 1);
    return QFileInfo(path).size();
}

void BM_JpegPdfBytes(benchmark::State& state) {
    const QByteArray file = PhotoFile();
    const QImage photo = PictureWithFileBytes(QImage::fromData(file), file);
    const QTemporaryDir folder;
    TBenchDocument doc;
    qint64 pdf = 0;
    for (auto _ : state) pdf = ExportPicture(doc, photo, folder);
    state.counters["jpeg_bytes"] = static_cast<double>(file.size());
    state.counters["pdf_bytes"] = static_cast<double>(pdf);
    state.counters["pdf_vs_jpeg"] = static_cast<double>(pdf) / static_cast<double>(file.size());
}
BENCHMARK(BM_JpegPdfBytes)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BilevelBitmapPdfPeak(benchmark::State& state) {
    QImage scan(20000, 20000, QImage::Format_Mono);
    scan.setColorTable({0xffffffff, 0xff000000});
    scan.fill(0);
    {
        QPainter painter(&scan);
        for (int y = 0; y < scan.height(); y += 40) painter.drawLine(0, y, scan.width(), y + 20);
    }
    const QTemporaryDir folder;
    TBenchDocument doc;
    for (auto _ : state) {
        const TMemoryGrowth memory;
        if (!memory.Failure().isEmpty()) {
            state.SkipWithError("cannot reset the peak resident size");
            return;
        }
        ExportPicture(doc, scan, folder);
        state.counters["peak_mb"] = memory.PeakKB() / 1024;
    }
    state.counters["bitmap_mb"] = static_cast<double>(scan.sizeInBytes()) / (1 << 20);
}
BENCHMARK(BM_BilevelBitmapPdfPeak)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
