// SPDX-License-Identifier: MIT
#pragma once
// The barcode symbologies the component draws.

namespace leaves {

/// A barcode symbology: Code 128 (any Latin-1 text), EAN-13 (12 digits, or 13
/// with their check digit), QR Code and Data Matrix (any text, as UTF-8).
enum class TBarcodeType : unsigned char { btCode128, btEan13, btQrCode, btDataMatrix };

}  // namespace leaves
