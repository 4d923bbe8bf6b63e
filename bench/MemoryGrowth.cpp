// SPDX-License-Identifier: MIT
#include "MemoryGrowth.h"

#include <QFile>
#include <malloc.h>

namespace {

// A "Name:   1234 kB" line of /proc/self/status, in KB; -1 when missing.
double StatusKB(const char* name) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    const QByteArray prefix = QByteArray(name) + ':';
    // "VmRSS:" followed by blanks and "1234 kB" is cut to "1234 kB", and its first word gives
    // 1234.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix)) return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble();
    return -1;
}

}  // namespace

TMemoryGrowth::TMemoryGrowth() {
    malloc_trim(0);
    // Writing 5 resets the high-water mark to the current resident size.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // QFile buffers the write, so a refusal by the kernel may show only at the flush.
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1 || !clear.flush())
        FFailure = QStringLiteral("cannot reset the peak resident size: ") + clear.errorString();
    FStartKB = StatusKB("VmRSS");
    if (FStartKB < 0) FFailure = QStringLiteral("/proc/self/status holds no VmRSS");
}

double TMemoryGrowth::PeakKB() const { return StatusKB("VmHWM") - FStartKB; }

double TMemoryGrowth::CurrentKB() const { return StatusKB("VmRSS") - FStartKB; }
