#include "pdf/Deflate.h"

#include <leaves/Exception.h>
#include <libdeflate.h>

namespace leaves {

void TDeflater::TFree::operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }

TDeflater::TDeflater(int level) : FCompressor(libdeflate_alloc_compressor(level)) {
    if (!FCompressor) throw Exception(QStringLiteral("no memory for the PDF stream compressor"));
}

TDeflater::~TDeflater() = default;

qsizetype TDeflater::AppendCompressed(QByteArray& out, QByteArrayView data) {
    const qsizetype start = out.size();
    const size_t bound = libdeflate_zlib_compress_bound(FCompressor.get(), static_cast<size_t>(data.size()));
    // Compressed in place at the buffer's end, then cut to what it took.
    out.resize(start + static_cast<qsizetype>(bound));
    const size_t written = libdeflate_zlib_compress(FCompressor.get(), data.data(), static_cast<size_t>(data.size()),
                                                    out.data() + start, bound);
    // The bound holds any input: nothing is left out.
    out.resize(start + static_cast<qsizetype>(written));
    return static_cast<qsizetype>(written);
}

}  // namespace leaves
