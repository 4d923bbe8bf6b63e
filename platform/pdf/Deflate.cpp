// SPDX-License-Identifier: MIT
#include "pdf/Deflate.h"

#include <leaves/Exception.h>
#include <QCoreApplication>
#include <libdeflate.h>
#include <system_error>

namespace leaves {

// Deflates whole buffers, either straight onto the end of the caller's array or as tasks for
// worker threads. Compress wraps the data in a packaged task, queues it and hands back its future;
// Work takes tasks from the front and runs them with its own thread's compressors, so only the
// queue and the stop flag are shared under the mutex. With no thread running, the task runs inside
// Compress and its future is ready on return.
void TDeflater::TFree::operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }

TDeflater::TDeflater(int level) : FCompressor(libdeflate_alloc_compressor(level)) {
    if (!FCompressor)
        throw Exception(QCoreApplication::translate("LeavesPlatform", "no memory for the PDF stream compressor"));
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

TDeflateWorkers::TDeflateWorkers(int level, int threads) {
    // The compressors are had here, so that a lack of memory is reported now.
    FDeflaters.push_back({std::make_unique<TDeflater>(level), nullptr});
    // Counts from 1 because the first entry exists even for zero threads. All entries are made
    // before a thread starts: workers hold references into the vector, which growth would
    // invalidate.
    for (int i = 1; i < threads; ++i) FDeflaters.push_back({std::make_unique<TDeflater>(level), nullptr});
    for (int i = 0; i < threads; ++i) {
        try {
            FThreads.emplace_back([this, i] { Work(FDeflaters[static_cast<size_t>(i)]); });
        } catch (const std::system_error&) {
            break;  // the workers started so far share the work
        }
    }
}

TDeflateWorkers::~TDeflateWorkers() {
    {
        // Set under the lock, or a worker between testing the condition and sleeping could miss
        // the wake-up.
        const std::lock_guard lock(FMutex);
        FStopping = true;
    }
    FQueued.notify_all();
    FThreads.clear();  // joins each
}

std::future<QByteArray> TDeflateWorkers::Compress(QByteArray data, bool fast) {
    TTask task([data = std::move(data), fast](TCompressors& compressors) {
        // No lock is needed, as one thread uses these compressors. An exception here reaches the
        // caller through the future.
        if (fast && !compressors.Fast) compressors.Fast = std::make_unique<TDeflater>(1);
        QByteArray out;
        (fast ? *compressors.Fast : *compressors.Level).AppendCompressed(out, data);
        return out;
    });
    std::future<QByteArray> result = task.get_future();
    if (FThreads.empty()) {
        task(FDeflaters.front());
        return result;
    }
    {
        const std::lock_guard lock(FMutex);
        FTasks.push_back(std::move(task));
    }
    FQueued.notify_one();
    return result;
}

void TDeflateWorkers::Work(TCompressors& compressors) {
    for (;;) {
        TTask task;
        {
            std::unique_lock lock(FMutex);
            FQueued.wait(lock, [this] { return FStopping || !FTasks.empty(); });
            // Stopping alone does not end a worker: the queue is emptied first.
            if (FTasks.empty()) return;
            task = std::move(FTasks.front());
            FTasks.pop_front();
        }
        // Run with the mutex released, so that others can queue and take tasks meanwhile.
        task(compressors);
    }
}

}  // namespace leaves
