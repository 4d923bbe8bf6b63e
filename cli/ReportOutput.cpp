// SPDX-License-Identifier: MIT
#include "ReportOutput.h"

#include "DevicePixels.h"
#include "PageStaging.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <set>
#include <sys/stat.h>

namespace leaves {

namespace {

// Writes a laid-out report as a PDF or as PNG pages, to files or, for the name "-", to standard
// output. PngRefusal is to be asked before WritePngs: it works out the same names and image sizes
// and returns the reason not to start, or an empty string. WritePngs then renders, encodes and
// stages one page after another and moves them into the target once all are written. Failures
// while writing are thrown as Exception.
void WriteStandardOutput(const QByteArray& data) {
    // Flushed here so that an error the buffer has hidden, such as a full disk, is still reported.
    if (std::fwrite(data.constData(), 1, static_cast<size_t>(data.size()), stdout) !=
            static_cast<size_t>(data.size()) ||
        std::fflush(stdout) != 0)
        throw Exception(QCoreApplication::translate("LeavesCommand", "Cannot write to standard output: %1")
                            .arg(qt_error_string(errno)));
}

// Writes Data to the unbuffered File whole. A write the system takes only in
// part is followed by another for the rest, whose failure gives the system's
// reason ("File too large"); Qt reports the short write itself without one.
bool WriteWhole(QFile& file, const QByteArray& data) {
    for (qint64 done = 0; done < data.size();) {
        const qint64 written = file.write(data.constData() + done, data.size() - done);
        // Zero counts as a failure too, or the loop might never end.
        if (written <= 0) return false;
        done += written;
    }
    return true;
}

// A page's image at Dpi, in pixels; either side may be beyond what an int holds.
struct TImageSize {
    double Width, Height;
};

// Page sizes are in layout dots: 2480 dots laid out at 300 dpi make 1240 pixels at 150 dpi.
// Doubles keep the product from overflowing, and the minimum of 1 keeps a tiny page from an image
// with no side.
TImageSize ImageSize(const TMetafile& page, int layoutDpiX, int layoutDpiY, int dpi) {
    return {std::max(1.0, std::nearbyint(static_cast<double>(page.Width()) * dpi / layoutDpiX)),
            std::max(1.0, std::nearbyint(static_cast<double>(page.Height()) * dpi / layoutDpiY))};
}

// The most pixels a page's image may have: 4 GiB at 32 bits a pixel, more
// than A4 at 2400 dpi needs.
constexpr double MaxImagePixels = double(qint64{1} << 30);

QString TooLarge(int number, int dpi, TImageSize size) {
    return QCoreApplication::translate("LeavesCommand", "page %1 is too large at %2 dpi (%3 x %4 pixels)")
        .arg(number)
        .arg(dpi)
        .arg(size.Width, 0, 'f', 0)
        .arg(size.Height, 0, 'f', 0);
}

// Encodes in memory, so that an encoder's failure is told apart from a failed write and files and
// standard output take the same bytes.
QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        throw Exception(
            QCoreApplication::translate("LeavesCommand", "Cannot encode a PNG: %1").arg(writer.errorString()));
    return bytes;
}

// The file of page Page in a report of PageCount pages: page-N.png, N
// zero-padded to the width of the page count.
QString PngName(int page, int pageCount) {
    // The width comes from the whole report, not the selection: of 12 pages, page 3 is page-03.png
    // whichever others are chosen, and the names sort in page order.
    const int width = static_cast<int>(QString::number(pageCount).size());
    return QStringLiteral("page-%1.png").arg(page, width, 10, QChar(u'0'));
}

}  // namespace

void WritePdf(TLeaves& leaves, const std::vector<int>& pages, const QString& fileName) {
    if (fileName != QStringLiteral("-")) return leaves.ExportPdf(fileName, pages);
    // ExportPdf is given a file name, so the PDF for standard output is made in a temporary folder
    // and copied. Nothing is sent if the export throws, and the folder goes with dir.
    QTemporaryDir dir;
    if (!dir.isValid())
        throw Exception(
            QCoreApplication::translate("LeavesCommand", "Cannot make a temporary folder: %1").arg(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    leaves.ExportPdf(path, pages);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QCoreApplication::translate("LeavesCommand", "Cannot read back %1").arg(path));
    WriteStandardOutput(file.readAll());
}

bool SameFile(const QString& a, const QString& b) {
    if (a == QStringLiteral("-") || b == QStringLiteral("-")) return false;
    struct stat first {
    }, second{};
    // Device and inode identify the file itself, so links and other spellings of a path are
    // recognised. A file that does not exist yet matches nothing.
    return ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

QString OverwritesProgram(const QString& output) {
    return QCoreApplication::translate("LeavesCommand", "%1 is the report program itself; choose another output")
        .arg(output);
}

QString PngRefusal(const TLeaves& leaves, const std::vector<int>& pages, int layoutDpiX, int layoutDpiY, int dpi,
                   const QString& folder, const QString& program) {
    if (folder == QStringLiteral("-")) {
        if (pages.size() != 1)
            return QCoreApplication::translate("LeavesCommand",
                                               "Standard output takes one PNG; choose its page with --pages.");
    } else {
        const QDir target(folder);
        for (const int number : pages) {
            // Built exactly as WritePngs builds it; the two must stay alike for this check to
            // protect the program.
            const QString path = target.filePath(PngName(number, leaves.PageCount()));
            if (SameFile(path, program)) return OverwritesProgram(path);
        }
    }
    for (const int number : pages) {
        const TImageSize size = ImageSize(leaves.Page(number - 1), layoutDpiX, layoutDpiY, dpi);
        if (size.Width * size.Height > MaxImagePixels) return TooLarge(number, dpi, size);
    }
    return {};
}

// Returns a null image both for a page over the limit and for one there is no memory for;
// WritePngs reports either as too large.
QImage RenderPage(const TMetafile& page, int layoutDpiX, int layoutDpiY, int dpi) {
    const TImageSize size = ImageSize(page, layoutDpiX, layoutDpiY, dpi);
    // Must precede the casts below. As each side is at least 1, a product within the limit also
    // keeps each side within 2^30, which an int holds.
    if (size.Width * size.Height > MaxImagePixels) return {};
    QImage image(static_cast<int>(size.Width), static_cast<int>(size.Height), QImage::Format_RGB32);
    if (image.isNull()) return image;  // no memory for it
    image.fill(Qt::white);
    // An inch is 0.0254 m, so 300 dpi is about 11811 dots a metre, the unit in which a PNG records
    // its resolution.
    const int dotsPerMetre = RoundToPixels(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Scaled to the rounded image size and not by dpi, so that the page reaches the edges exactly.
    page.PlayScaled(painter, QRectF(0, 0, image.width(), image.height()));
    return image;
}

QStringList WritePngs(const TLeaves& leaves, const std::vector<int>& pages, int layoutDpiX, int layoutDpiY, int dpi,
                      const QString& folder, const TPageProgress& progress) {
    const auto render = [&](int number) {
        // Page numbers count from 1, the component's pages from 0.
        const TMetafile& page = leaves.Page(number - 1);
        const QImage image = RenderPage(page, layoutDpiX, layoutDpiY, dpi);
        if (image.isNull()) throw Exception(TooLarge(number, dpi, ImageSize(page, layoutDpiX, layoutDpiY, dpi)));
        return Png(image);
    };
    if (folder == QStringLiteral("-")) {
        // Takes the first page only and needs one to be there; PngRefusal turns away any other
        // count.
        WriteStandardOutput(render(pages.front()));
        return {QStringLiteral("-")};
    }
    QDir target(folder);
    if (!target.mkpath(QStringLiteral(".")))
        throw Exception(
            QCoreApplication::translate("LeavesCommand", "Cannot write %1: the folder cannot be made.").arg(folder));
    RemoveStaleStaging(target);
    QStringList names;
    for (const int page : pages) names.append(PngName(page, leaves.PageCount()));
    // Written into a hidden folder beside the pages and moved in only when
    // every page is written.
    const TPageStaging staging(target, names);
    for (qsizetype i = 0; i < names.size(); ++i) {
        QFile file(staging.FilePath(names[i]));
        const QByteArray png = render(pages[static_cast<size_t>(i)]);
        // Without a buffer, a failed write shows in WriteWhole and not first at closing, where
        // nobody would look.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !WriteWhole(file, png))
            throw Exception(QCoreApplication::translate("LeavesCommand", "Cannot write %1: %2")
                                .arg(target.filePath(names[i]), file.errorString()));
        if (progress) progress(static_cast<int>(i) + 1, static_cast<int>(names.size()));
    }
    QStringList files;
    // Declared after staging and so destroyed before it: a signal held back meanwhile arrives
    // while the staging folder's handler is still installed.
    const TSignalsHeld whole;  // the pages move in together, or none does
    for (const QString& name : names) {
        const QString path = target.filePath(name);
        // QFile::rename does not replace an existing file, so a page from an earlier run has to go
        // first.
        QFile::remove(path);
        if (!QFile::rename(staging.FilePath(name), path))
            throw Exception(
                QCoreApplication::translate("LeavesCommand", "Cannot write %1: the page could not be moved in.")
                    .arg(path));
        files.append(path);
    }
    return files;
}

QStringList UnknownWordLines(const TStringList& unknownWords, const std::vector<int>& pages) {
    const std::set<int> chosen(pages.begin(), pages.end());
    QStringList lines;
    for (qsizetype i = 0; i < unknownWords.Count(); ++i) {
        // The number stored with each word is its page, counted from 1 like the selection.
        const int page = static_cast<int>(unknownWords.Objects(i));
        // Keeps the list's order and repeats: a word on page 3 gives the word, a tab and 3, once
        // for each entry.
        if (chosen.count(page)) lines.append(QStringLiteral("%1\t%2").arg(unknownWords.Strings(i)).arg(page));
    }
    return lines;
}

}  // namespace leaves
