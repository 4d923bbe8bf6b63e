// SPDX-License-Identifier: MIT
#pragma once
// A barcode encoded into the dark boxes it is drawn with, in module units
// (the width of the narrowest bar or of one square of a 2-D symbol), with the
// symbology's quiet zones around it.
#include <leaves/BarcodeType.h>
#include <QString>
#include <vector>

namespace leaves {

/// One dark box of a symbol, from its top-left corner, in module units.
struct TBarcodeBox {
    double X = 0, Y = 0, Width = 0, Height = 0;
};

/// A symbol: its size and its dark boxes, in module units.
struct TBarcodeSymbol {
    double Width = 0, Height = 0;
    std::vector<TBarcodeBox> Boxes;
    /// Whether the symbol is two-dimensional, so its modules stay square.
    bool Square = false;
};

/// Encodes Data as Type; data the symbology refuses throws an Exception
/// with the encoder's reason.
TBarcodeSymbol EncodeBarcode(TBarcodeType type, const QString& data);

}  // namespace leaves
