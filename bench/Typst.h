// SPDX-License-Identifier: MIT
#pragma once
// Typst as a benchmark peer: one warm compiler process (bench/typst-server.js
// on the npm package bench/run installs under the build folder) that turns
// a .typ file into a PDF on request, so that a timed run is compiling and
// writing alone, as a service that renders many reports would run it.
#include <QProcess>
#include <QString>
#include <memory>

class TTypst {
public:
    // Starts the compiler; Available says whether it runs.
    TTypst();
    ~TTypst();
    TTypst(const TTypst&) = delete;
    TTypst& operator=(const TTypst&) = delete;

    bool Available() const { return FAvailable; }
    // Compiles Main into Out; throws std::runtime_error with the compiler's
    // message when it fails.
    void Pdf(const QString& main, const QString& out);

private:
    QString Request(const QString& main, const QString& out);

    std::unique_ptr<QProcess> FNode;
    bool FAvailable = false;
};
