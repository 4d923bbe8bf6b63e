// SPDX-License-Identifier: MIT
#include "CommandApplication.h"

#include <leaves/Exception.h>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace leaves {

// Catches std::bad_alloc and the engine's Exception around event delivery, and ends the process on
// either; other exception types pass on to the caller.
TCommandApplication::TCommandApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Where the preview keeps its size and zoom between runs.
    setOrganizationName(QStringLiteral("Leaves"));
}

bool TCommandApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        ExitOutOfMemory();
    } catch (const Exception& e) {
        std::fprintf(stderr, "leaves: %s\n", qPrintable(e.Message()));
        // _Exit runs no destructors or exit handlers and need not flush stdio, so buffered
        // standard output is written out first.
        std::fflush(stdout);
        std::_Exit(1);
    }
}

void ExitOutOfMemory() {
    std::fflush(stdout);
    std::fputs("leaves: out of memory\n", stderr);
    std::_Exit(1);
}

}  // namespace leaves
