// SPDX-License-Identifier: MIT
#include "DemoApplication.h"

#include "CommandLine.h"
#include "ErrorMessage.h"
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

// Sets the names Qt files the settings under and guards event delivery. In notify the handler for
// bad_alloc must stay ahead of the one for std::exception, its base class; after a message box the
// event counts as not handled.
TDemoApplication::TDemoApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationVersion(QStringLiteral(LEAVES_DEMO_VERSION));
    // Where the preview keeps its size and zoom between runs.
    setOrganizationName(QStringLiteral("Leaves"));
    setApplicationName(QStringLiteral("LeavesDemo"));
}

bool TDemoApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        ExitOutOfMemory();
    } catch (const std::exception& e) {
        ShowErrorMessage(activeWindow(), ErrorMessage(e));
    }
    return false;
}

void ExitOutOfMemory() {
    // _Exit need not flush streams, so lines already printed could be lost without this.
    std::fflush(stdout);
    std::fputs("LeavesDemo: out of memory\n", stderr);
    std::_Exit(ExitFailed);
}
