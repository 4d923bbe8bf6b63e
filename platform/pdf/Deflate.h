#pragma once
// Whole-buffer zlib compression (libdeflate) for the streams of a PDF file.
#include <QByteArray>
#include <QByteArrayView>
#include <memory>

struct libdeflate_compressor;

namespace leaves {

class TDeflater {
public:
    // Level 1 (fastest) to 12 (smallest); throws Exception when the
    // compressor cannot be had.
    explicit TDeflater(int level);
    ~TDeflater();
    TDeflater(const TDeflater&) = delete;
    TDeflater& operator=(const TDeflater&) = delete;

    // Appends Data as a zlib stream to Out; returns the stream's length.
    qsizetype AppendCompressed(QByteArray& out, QByteArrayView data);

private:
    struct TFree {
        void operator()(libdeflate_compressor* c) const;
    };
    std::unique_ptr<libdeflate_compressor, TFree> FCompressor;
};

}  // namespace leaves
