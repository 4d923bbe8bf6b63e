// SPDX-License-Identifier: MIT
#include "pdf/JpegFrame.h"

namespace leaves {

std::optional<TJpegFrame> EmbeddableJpegFrame(const QByteArray& file) {
    const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(file[at]); };
    const auto word = [&](qsizetype at) { return byte(at) << 8 | byte(at + 1); };
    if (file.size() < 4 || byte(0) != 0xff || byte(1) != 0xd8) return std::nullopt;
    qsizetype at = 2;
    // Marker segments up to the first frame header: each is FF, a code, and a
    // length that counts itself.
    while (at + 4 <= file.size()) {
        if (byte(at) != 0xff) return std::nullopt;
        const int marker = byte(at + 1);
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        const int length = word(at + 2);
        if (length < 2 || at + 2 + length > file.size()) return std::nullopt;
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
            // Only the Huffman-coded baseline, extended and progressive processes.
            if (marker > 0xc2 || length < 8) return std::nullopt;
            const TJpegFrame frame{word(at + 7), word(at + 5), byte(at + 9)};
            if (byte(at + 4) != 8 || frame.Width == 0 || frame.Height == 0) return std::nullopt;
            if (frame.Components != 1 && frame.Components != 3) return std::nullopt;
            return frame;
        }
        if (marker == 0xd9 || marker == 0xda) return std::nullopt;  // image data or the end before any frame
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace leaves
