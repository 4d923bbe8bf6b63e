// SPDX-License-Identifier: MIT
#pragma once
// How far the process's resident memory rose above a starting point: the
// kernel's high-water mark (VmHWM in /proc/self/status), reset when the
// measurement starts, so that what earlier work held and freed is not counted.
#include <QString>

class TMemoryGrowth {
public:
    // Hands freed heap back to the system first, so that the start is the
    // memory in use, and resets the high-water mark to it.
    TMemoryGrowth();
    // Why no figure can be had (the kernel would not reset the mark); empty
    // when the figures hold.
    const QString& Failure() const { return FFailure; }
    // KB from the start to the highest resident size since.
    double PeakKB() const;
    // KB from the start to the resident size now.
    double CurrentKB() const;

private:
    double FStartKB = 0;
    QString FFailure;
};
