// SPDX-License-Identifier: MIT
#include <leaves/Screen.h>

#include <QGuiApplication>
#include <QScreen>

namespace leaves {

namespace {
int Override = 0;
}

int Screen::PixelsPerInch() {
    if (Override > 0) return Override;
    // Without a GUI application (command-line tools) there is no screen to ask.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* screen = QGuiApplication::primaryScreen()) return qRound(screen->logicalDotsPerInchY());
    return 96;
}

void Screen::SetPixelsPerInch(int ppi) { Override = ppi; }

}  // namespace leaves
