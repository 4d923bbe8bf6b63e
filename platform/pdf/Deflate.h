// SPDX-License-Identifier: MIT
#pragma once
// Whole-buffer zlib compression (libdeflate) for the streams of a PDF file,
// on the calling thread or on workers.
#include <QByteArray>
#include <QByteArrayView>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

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

// Streams compressed on worker threads, each with a compressor of its own, in
// the order submitted. A stream compresses to the same bytes on any thread.
// Where no worker thread can be started, Compress does the work itself.
class TDeflateWorkers {
public:
    // Up to Threads workers (none: all work on the calling thread); throws
    // Exception when the compressors cannot be had.
    TDeflateWorkers(int level, int threads);
    // Stops the workers once the streams already submitted are done.
    ~TDeflateWorkers();
    TDeflateWorkers(const TDeflateWorkers&) = delete;
    TDeflateWorkers& operator=(const TDeflateWorkers&) = delete;

    // Data as a zlib stream, once a worker has compressed it; Fast: at the
    // fastest level, for data that is much and packs well at any level.
    std::future<QByteArray> Compress(QByteArray data, bool fast = false);

private:
    // A worker's compressors: at the workers' level, and the fast one, made when first needed.
    struct TCompressors {
        std::unique_ptr<TDeflater> Level;
        std::unique_ptr<TDeflater> Fast;
    };
    using TTask = std::packaged_task<QByteArray(TCompressors&)>;
    void Work(TCompressors& compressors);

    std::vector<TCompressors> FDeflaters;  // one a worker, at least one
    std::mutex FMutex;
    std::condition_variable FQueued;
    std::deque<TTask> FTasks;
    bool FStopping = false;
    std::vector<std::jthread> FThreads;
};

}  // namespace leaves
