// SPDX-License-Identifier: MIT
#include "PdfTools.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <cstdlib>

namespace {

// The tool's standard output; its standard error in Errors where given.
QString Run(const QString& tool, const QStringList& args, QString* errors = nullptr) {
    // A tool that can't be started or runs past ten seconds gives an empty string and leaves
    // Errors as it was. The exit code isn't looked at, so callers learn of a failure only from
    // missing output.
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(1000);
        return {};
    }
    if (errors) *errors = QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The largest of the three channel differences, alpha ignored: (255, 0, 0) against (250, 20, 0)
// gives 20.
int ColourDistance(QRgb p, QRgb q) {
    return std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
}

// Both tools print two heading lines above their rows.
QStringList Rows(const QString& output) { return output.split('\n', Qt::SkipEmptyParts).mid(2); }

}  // namespace

bool PdfToolsInstalled() {
    for (const char* tool : {"pdfinfo", "pdftotext", "pdffonts", "pdfimages", "pdftoppm", "pdftocairo", "qpdf"})
        if (QStandardPaths::findExecutable(tool).isEmpty()) return false;
    return true;
}

// Doesn't go through Run, which drops the exit code and keeps the two output channels apart; the
// verdict needs the code, and the report needs both channels in one text. A qpdf that can't be
// started also ends in "did not finish", never in the empty string that means no problems.
QString PdfCheckProblems(const QString& pdf) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(1000);
        return QStringLiteral("qpdf did not finish");
    }
    // 0: no errors or warnings; 2 errors, 3 warnings.
    const QString report = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? QString() : report;
}

QStringList PdfPageTexts(const QString& pdf) {
    // pdftotext ends each page with a form feed, so "A\fB\f" splits into "A", "B" and an empty
    // part. Only that one part is dropped: a blank last page keeps its entry, and the count still
    // matches the document's.
    QStringList pages = Run("pdftotext", {pdf, "-"}).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();  // after the last page
    for (QString& page : pages) page = page.simplified();
    return pages;
}

QString PdfInfo(const QString& pdf, const QString& key) {
    // The key is escaped to match literally, and the colon must follow it directly, so "Page"
    // doesn't pick up the "Pages:" line. Without a match the result is an empty string.
    const QRegularExpression line("^" + QRegularExpression::escape(key) + R"(:\s*(.*)$)",
                                  QRegularExpression::MultilineOption);
    return line.match(Run("pdfinfo", {pdf})).captured(1).trimmed();
}

QString PdfStructText(const QString& pdf) { return Run("pdfinfo", {"-struct-text", pdf}); }

QString PdfJson(const QString& pdf) { return Run("qpdf", {"--json", pdf}); }

QStringList PdfFonts(const QString& pdf) { return Rows(Run("pdffonts", {pdf})); }

QStringList PdfImages(const QString& pdf) { return Rows(Run("pdfimages", {"-list", pdf})); }

QList<qint64> EmbeddedFontSizes(const QString& pdf) {
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // Searches the raw bytes, so it finds only entries that stand uncompressed in the file.
    // Latin-1 turns each byte into one character, which lets binary streams pass through unharmed.
    static const QRegularExpression length1(R"(/Length1 (\d+))");
    QList<qint64> sizes;
    for (const QRegularExpressionMatch& m : length1.globalMatch(QString::fromLatin1(file.readAll())))
        sizes << m.captured(1).toLongLong();
    return sizes;
}

QImage RenderPdfPage(const QString& pdf, int page, int dpi, bool cairo, QString* errors) {
    const QString number = QString::number(page);
    // With -singlefile the tool adds only ".png" to this name: page 2 of "x.pdf" lands beside it
    // as "x.pdf.page2.png". If nothing was written, the load gives a null image.
    const QString png = pdf + ".page" + number;
    Run(cairo ? "pdftocairo" : "pdftoppm",
        {"-png", "-r", QString::number(dpi), "-f", number, "-l", number, "-singlefile", pdf, png}, errors);
    return QImage(png + ".png");
}

double DifferingShare(const QImage& a, const QImage& b, int threshold) {
    qint64 marked = 0, differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            // White in both images is background and would dilute the share. White in A but marked
            // in B still counts. B must be at least as large as A, since this pixel is read
            // without a range check.
            if (p == 0xffffffff && b.pixel(x, y) == 0xffffffff) continue;
            ++marked;
            // The greatest distance possible, kept when no neighbour lies inside B.
            int nearest = 255;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (b.valid(x + dx, y + dy))
                        nearest = std::min(nearest, ColourDistance(p, b.pixel(x + dx, y + dy)));
            differing += nearest > threshold;
        }
    // With 200 marked pixels of which 10 differ this is 0.05; two blank images give 0 instead of a
    // division by zero.
    return marked ? static_cast<double>(differing) / static_cast<double>(marked) : 0;
}
