// SPDX-License-Identifier: MIT
// Barcodes through zint: its vector output is a list of dark rectangles for
// the symbologies offered here (MaxiCode's hexagons and circles, and dotted
// modes, are never asked for).
#include "barcode/BarcodeSymbol.h"
#include <leaves/Exception.h>
#include <QCoreApplication>
#include <memory>
#include <zint.h>

namespace leaves {

namespace {
int Symbology(TBarcodeType type) {
    switch (type) {
        case TBarcodeType::btCode128: return BARCODE_CODE128;
        case TBarcodeType::btEan13: return BARCODE_EANX;
        case TBarcodeType::btQrCode: return BARCODE_QRCODE;
        case TBarcodeType::btDataMatrix: return BARCODE_DATAMATRIX;
    }
    return BARCODE_CODE128;
}

struct TSymbolDeleter {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};
}  // namespace

TBarcodeSymbol EncodeBarcode(TBarcodeType type, const QString& data) {
    const std::unique_ptr<zint_symbol, TSymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol) throw std::bad_alloc();
    symbol->symbology = Symbology(type);
    symbol->input_mode = UNICODE_MODE;
    // The text under linear codes is left to the caller, in the report's own
    // font; the quiet zones belong to the symbol, so a code drawn into a
    // rectangle scans whatever stands around it.
    symbol->show_hrt = 0;
    symbol->output_options = BARCODE_QUIET_ZONES;
    if (type == TBarcodeType::btEan13) {
        // A 13-digit EAN holds its check digit, which zint checks; 12 digits get one.
        if (data.size() == 13) symbol->symbology = BARCODE_EANX_CHK;
        // Anything but a whole EAN-13 (an EAN-8, an add-on) is refused.
        if (data.size() != 12 && data.size() != 13)
            throw Exception(QCoreApplication::translate("Leaves", "An EAN-13 barcode needs 12 or 13 digits"));
    }
    // Data Matrix, like QR Code, in its square sizes only: a rectangle keeps
    // a 2-D symbol's modules square, and a square symbol fills it best.
    if (type == TBarcodeType::btDataMatrix) symbol->option_3 = DM_SQUARE;
    const QByteArray utf8 = data.toUtf8();
    const int result = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char*>(utf8.constData()), static_cast<int>(utf8.size()), 0);
    if (result >= ZINT_ERROR)
        throw Exception(QCoreApplication::translate("Leaves", "The barcode data is refused: %1")
                            .arg(QString::fromUtf8(symbol->errtxt)));
    TBarcodeSymbol out;
    out.Width = symbol->vector->width;
    out.Height = symbol->vector->height;
    out.Square = type == TBarcodeType::btQrCode || type == TBarcodeType::btDataMatrix;
    for (const zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next)
        out.Boxes.push_back({r->x, r->y, r->width, r->height});
    return out;
}

}  // namespace leaves
