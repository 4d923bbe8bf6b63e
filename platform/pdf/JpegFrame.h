// SPDX-License-Identifier: MIT
#pragma once
// What a JPEG file's frame header says of its picture, enough to embed the
// file as it is in a PDF (DCTDecode): size and colour components.
#include <QByteArray>
#include <optional>

namespace leaves {

struct TJpegFrame {
    int Width = 0;
    int Height = 0;
    int Components = 0;  // 1 grey, 3 colour
};

// The frame of File when it is a JPEG every PDF reader decodes: Huffman-coded,
// baseline, extended or progressive, 8 bits, grey or colour; nothing otherwise
// (CMYK, arithmetic coding, 12 bits, a damaged header).
std::optional<TJpegFrame> EmbeddableJpegFrame(const QByteArray& file);

}  // namespace leaves
