// SPDX-License-Identifier: MIT
#pragma once
// A progress line on standard error for long jobs: shown only when standard
// error is a terminal and the job has run for half a second, redrawn at most
// ten times a second, and cleared when done.
#include <QElapsedTimer>
#include <QString>

namespace leaves {

class TProgress {
public:
    explicit TProgress(bool enabled);
    ~TProgress();
    TProgress(const TProgress&) = delete;
    TProgress& operator=(const TProgress&) = delete;

    void Show(const QString& text);
    // Clears the line, so that a message can follow.
    void Clear();

private:
    bool FEnabled;
    bool FShown = false;
    qint64 FLastShown = 0;
    QElapsedTimer FClock;
};

}  // namespace leaves
