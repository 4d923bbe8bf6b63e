// SPDX-License-Identifier: MIT
// Barcodes: what is drawn decodes to its text (zbarimg reads QR Code, Code 128
// and EAN-13, dmtxread Data Matrix), the symbol is placed in its rectangle,
// refused data draws nothing, and a PDF holds the bars as vectors.
#include "PdfTools.h"
#include "TestSupport.h"
#include <leaves/Exception.h>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace leaves;

namespace {

// The text a decoder reads from a picture, or an empty string.
QString Decode(TBarcodeType type, const QImage& picture, const QTemporaryDir& folder) {
    // Each call overwrites the same file, so one folder serves a whole test.
    const QString file = folder.filePath(QStringLiteral("symbol.png"));
    EXPECT_TRUE(picture.save(file));
    QProcess decoder;
    if (type == TBarcodeType::btDataMatrix)
        decoder.start(QStringLiteral("dmtxread"), {file});
    else
        decoder.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    EXPECT_TRUE(decoder.waitForFinished(60000));
    // The decoders may end their output with a line break, which is not part of the symbol's text.
    // A symbol that can't be read gives an empty string, which then fails the caller's comparison.
    return QString::fromUtf8(decoder.readAllStandardOutput()).trimmed();
}

bool DecodersInstalled() {
    return !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("dmtxread")).isEmpty();
}

// The bounding box of a recording's filled rectangles.
TRect FilledBounds(const TRecording& rec) {
    // Starts inside out, so the first rectangle replaces all four edges. A recording without
    // filled rectangles returns it unchanged, with Left greater than Right.
    TRect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const TDrawOp& op : rec.Ops)
        if (const auto* f = std::get_if<TFillRectOp>(&op)) {
            box.Left = std::min(box.Left, f->Rect.Left);
            box.Top = std::min(box.Top, f->Rect.Top);
            box.Right = std::max(box.Right, f->Rect.Right);
            box.Bottom = std::max(box.Bottom, f->Rect.Bottom);
        }
    return box;
}

// Text is what is drawn and Decoded what the decoder must return. They differ where the symbol
// completes its data: for 400638133393 the weighted digit sum is 20 + 3 * 23 = 89, so the check
// digit that reaches the next ten is 1. RectMm is in millimetres.
struct TBarcodeCase {
    TBarcodeType Type;
    QString Text;
    QString Decoded;
    TRect RectMm;
};

const TBarcodeCase kDecodable[] = {
    {TBarcodeType::btQrCode,
     QStringLiteral("Zahlung an Grüne Blätter, Rechnung 4711: 12,50 €"),
     QStringLiteral("Zahlung an Grüne Blätter, Rechnung 4711: 12,50 €"),
     {20, 20, 70, 70}},
    {TBarcodeType::btCode128, QStringLiteral("Leaves-2027 abc"), QStringLiteral("Leaves-2027 abc"), {20, 20, 120, 45}},
    {TBarcodeType::btEan13, QStringLiteral("400638133393"), QStringLiteral("4006381333931"), {20, 20, 70, 45}},
    {TBarcodeType::btEan13, QStringLiteral("4006381333931"), QStringLiteral("4006381333931"), {20, 20, 70, 45}},
    {TBarcodeType::btDataMatrix,
     QStringLiteral("Leaves Data Matrix 0123456789"),
     QStringLiteral("Leaves Data Matrix 0123456789"),
     {20, 20, 50, 50}},
};

class BarcodeTest : public LeavesTest {};

TEST_F(BarcodeTest, WhatIsDrawnDecodesToItsText) {
    // The table mixes symbols for both decoders, so the test is skipped when either one is
    // missing.
    if (!DecodersInstalled()) GTEST_SKIP() << "zbarimg or dmtxread is missing";
    QTemporaryDir folder;
    for (const TBarcodeCase& c : kDecodable) {
        // A fresh component for each case, so its symbol is alone on page 0.
        Create(At254Dpi());
        Leaves->BeginDoc();
        Leaves->DrawBarcode(c.Type, c.Text, c.RectMm);
        Leaves->EndDoc();
        // The symbol's rectangle and a margin, played at the page's resolution.
        const QImage page = PagePicture(Leaves->Page(0), 1);
        // Ten pixels a millimetre, with 50 pixels more on each side as white space around the
        // symbol. The rectangle {20, 20, 70, 70} is cut out from (150, 150) at 600 by 600 pixels.
        const QImage symbol =
            page.copy(c.RectMm.Left * 10 - 50, c.RectMm.Top * 10 - 50, (c.RectMm.Right - c.RectMm.Left) * 10 + 100,
                      (c.RectMm.Bottom - c.RectMm.Top) * 10 + 100);
        EXPECT_EQ(Decode(c.Type, symbol, folder), c.Decoded) << c.Text.toStdString();
    }
}

// Measures the bars in the page's own recording while the page is still open, so no rendering or
// decoder is involved. At ten pixels a millimetre the rectangle runs from (200, 300) to (1200,
// 500).
TEST_F(BarcodeTest, ALinearCodeFillsItsRectangleAndASquareOneIsCentred) {
    Create(At254Dpi());
    Leaves->BeginDoc();
    Leaves->DrawBarcode(TBarcodeType::btCode128, "12345", TRect{20, 30, 120, 50});
    const TRect bars = FilledBounds(Leaves->PageCanvas()->Recording());
    // The bars from top to bottom; the quiet zones, ten modules each, at the sides.
    EXPECT_EQ(bars.Top, 300);
    EXPECT_EQ(bars.Bottom, 500);
    EXPECT_GT(bars.Left, 200);
    EXPECT_LT(bars.Right, 1200);
    // The free space on both sides is equal, with one pixel allowed for rounding.
    EXPECT_NEAR(bars.Left - 200, 1200 - bars.Right, 1);

    // A new page gives a new recording; otherwise the bounds would take in the bars of the first
    // symbol as well.
    Leaves->NewPage();
    Leaves->DrawBarcode(TBarcodeType::btQrCode, "Leaves", TRect{20, 30, 120, 50});
    const TRect modules = FilledBounds(Leaves->PageCanvas()->Recording());
    // The rectangle is 1000 by 200 pixels, so its height limits the square and the spare width is
    // shared out at the sides.
    EXPECT_EQ(modules.Right - modules.Left, modules.Bottom - modules.Top);  // square modules
    EXPECT_LT(modules.Bottom - modules.Top, 200);                           // inside its quiet zone
    // Left plus Right is twice the centre: the rectangle's centre is 700, which gives 1400. A
    // tolerance of 1 on the sum allows the centre half a pixel.
    EXPECT_NEAR(modules.Left + modules.Right, 200 + 1200, 1);
    EXPECT_NEAR(modules.Top + modules.Bottom, 300 + 500, 1);
}

// Covers data refused for its characters, check digit, length or absence, then a rectangle of no
// width and one whose bottom lies above its top. Messages are compared whole, error numbers
// included, so a change in their wording fails the test.
TEST_F(BarcodeTest, RefusedDataOrAnEmptyRectangleDrawsNothing) {
    const struct {
        TBarcodeType Type;
        QString Text;
        TRect RectMm;
        QString Message;
    } cases[] = {
        {TBarcodeType::btEan13,
         "40063813339x",
         {10, 10, 60, 30},
         "The barcode data is refused: Error 284: Invalid character in data (digits and \"+\" only)"},
        {TBarcodeType::btEan13,
         "4006381333932",
         {10, 10, 60, 30},
         "The barcode data is refused: Error 275: Invalid check digit '2', expecting '1'"},
        {TBarcodeType::btEan13, "40063813", {10, 10, 60, 30}, "An EAN-13 barcode needs 12 or 13 digits"},
        {TBarcodeType::btCode128,
         "5 €",
         {10, 10, 60, 30},
         "The barcode data is refused: Error 204: Invalid character in input data (ISO/IEC 8859-1 only)"},
        {TBarcodeType::btQrCode,
         "",
         {10, 10, 60, 60},
         "The barcode data is refused: Error 778: No input data (segment 0 empty)"},
        {TBarcodeType::btQrCode, "x", {10, 10, 10, 60}, "The barcode's rectangle is empty"},
        {TBarcodeType::btDataMatrix, "x", {10, 60, 60, 10}, "The barcode's rectangle is empty"},
    };
    // One open document serves all the cases, so the checks after the loop cover every refusal
    // together.
    Create(At254Dpi());
    Leaves->BeginDoc();
    for (const auto& c : cases) {
        try {
            Leaves->DrawBarcode(c.Type, c.Text, c.RectMm);
            // Not a fatal failure, so the remaining cases still run. An exception of a type other
            // than Exception isn't caught here and ends the test.
            ADD_FAILURE() << "accepted " << c.Text.toStdString();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.Message) << c.Text.toStdString();
        }
    }
    EXPECT_TRUE(Leaves->PageCanvas()->Recording().Ops.empty());
    // The refusal has to come before the page is begun, or a refused barcode would leave a page
    // header behind.
    EXPECT_FALSE(Probe->PageBegun()) << "not even the page header";
}

// The bars go to the PDF as filled paths: no picture, and what a PDF renderer
// makes of them still decodes.
TEST_F(BarcodeTest, APdfHoldsTheBarsAsVectors) {
    if (!PdfToolsInstalled() || !DecodersInstalled()) GTEST_SKIP() << "poppler's tools or a decoder is missing";
    QTemporaryDir folder;
    Create(At254Dpi());
    Leaves->BeginDoc();
    Leaves->DrawBarcode(TBarcodeType::btQrCode, "https://example.com/pay/4711", TRect{20, 20, 60, 60});
    // The second symbol starts 20 mm to the right of the first, so the two crops below, each with
    // a 5 mm margin, don't overlap.
    Leaves->DrawBarcode(TBarcodeType::btCode128, "LEAVES 2027", TRect{80, 20, 180, 45});
    Leaves->EndDoc();
    const QString pdf = folder.filePath("barcodes.pdf");
    Leaves->ExportPdf(pdf, 1, 0);
    EXPECT_EQ(PdfCheckProblems(pdf), "");
    // Bars stored as a picture would show up here as a row.
    EXPECT_EQ(PdfImages(pdf), QStringList());
    // Rendered at the sheet's own 254 dpi, so ten pixels are again one millimetre and the crops
    // follow from the rectangles: 20 to 60 mm with its margin becomes 150 to 650.
    const QImage page = RenderPdfPage(pdf, 1, 254);
    // Fatal, since crops of a null image would only add misleading decoder failures.
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(Decode(TBarcodeType::btQrCode, page.copy(150, 150, 500, 500), folder), "https://example.com/pay/4711");
    EXPECT_EQ(Decode(TBarcodeType::btCode128, page.copy(750, 150, 1100, 350), folder), "LEAVES 2027");
}

}  // namespace
