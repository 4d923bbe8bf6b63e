// SPDX-License-Identifier: MIT
#include "Progress.h"

#include <cstdio>
#include <unistd.h>

namespace leaves {

// Redraws one line of standard error in place: Show skips calls that come too early or too soon
// after the last drawing, and Clear, also run by the destructor, wipes the line only if one is up.
TProgress::TProgress(bool enabled) : FEnabled(enabled && isatty(STDERR_FILENO)) { FClock.start(); }

TProgress::~TProgress() { Clear(); }

void TProgress::Show(const QString& text) {
    if (!FEnabled) return;
    const qint64 now = FClock.elapsed();
    // A text drawn at 620 ms holds back others until 720 ms, unless Clear comes between.
    if (now < 500 || (FShown && now - FLastShown < 100)) return;
    FLastShown = now;
    FShown = true;
    std::fprintf(stderr, "\r\033[Kleaves: %s", qPrintable(text));
    std::fflush(stderr);
}

void TProgress::Clear() {
    if (!FShown) return;
    FShown = false;
    std::fprintf(stderr, "\r\033[K");
    std::fflush(stderr);
}

}  // namespace leaves
