// SPDX-License-Identifier: MIT
#pragma once
// A PDF document whose pages are painted in device pixels: every page is the
// whole sheet, with the painter's origin at its top-left corner. The print
// spool paints here, as it may stretch pages (export writes recorded pages
// with TPdfWriter instead); text painted as glyph runs stays text (fonts
// embedded as subsets), lines and shapes stay vectors, and an image drawn on
// several pages is stored once.
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <memory>

class QIODevice;

namespace leaves {

// The paper and the pixel grid pages are painted in.
struct TPdfSheet {
    QPageLayout Layout;  // paper and orientation; margins are ignored
    int DpiX = 72;
    int DpiY = 72;
};

// A sheet of Width by Height device pixels at DpiX by DpiY; a standard paper
// size when the sheet is one to within a pixel.
TPdfSheet PdfSheetForPixels(int width, int height, int dpiX, int dpiY);

class TPdfPageWriter {
public:
    // Starts the document on Out, which must stay open while the writer lives;
    // throws Exception when painting cannot start.
    TPdfPageWriter(QIODevice& out, const TPdfSheet& sheet, const QString& title);
    // Stops painting; a document not finished is incomplete.
    ~TPdfPageWriter();
    TPdfPageWriter(const TPdfPageWriter&) = delete;
    TPdfPageWriter& operator=(const TPdfPageWriter&) = delete;

    QPainter& Painter() { return FPainter; }
    // Ends the current page and starts the next; the painter keeps its state.
    void NewPage();
    // Writes the end of the document; throws Exception when Qt cannot.
    void Finish();

private:
    QPdfWriter FWriter;
    QPainter FPainter;
};

}  // namespace leaves
