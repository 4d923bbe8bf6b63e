// SPDX-License-Identifier: MIT
#pragma once
// The application object of `leaves`. An error that escapes an event handler
// of the preview ends the run with its message and exit status 1 rather than
// unwinding through Qt; running out of memory, there or anywhere else, ends
// it with "out of memory" (ExitOutOfMemory).
#include <QApplication>

namespace leaves {

class TCommandApplication : public QApplication {
public:
    TCommandApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// Writes "leaves: out of memory" to standard error and ends the process at
// once with exit status 1. Called once the work that ran out has unwound, so
// that its partial output is gone; it allocates nothing, as more memory is
// unlikely to be had.
[[noreturn]] void ExitOutOfMemory();

}  // namespace leaves
