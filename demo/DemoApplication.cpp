// SPDX-License-Identifier: MIT
#include "DemoApplication.h"

#include "ErrorMessage.h"
#include <exception>

TDemoApplication::TDemoApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationVersion(QStringLiteral(LEAVES_DEMO_VERSION));
}

bool TDemoApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowErrorMessage(activeWindow(), ErrorMessage(e));
    }
    return false;
}
