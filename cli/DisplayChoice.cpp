// SPDX-License-Identifier: MIT
#include "DisplayChoice.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace leaves {

namespace {

const char* const Offscreen = "offscreen";

bool UserChosePlatform() { return qEnvironmentVariableIsSet("QT_QPA_PLATFORM"); }

bool DisplayNamed() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Set by ChoosePlatform: the preview asked for a window system of its own choosing.
bool FallbackChosen = false;

}  // namespace

void ChoosePlatform(TCommand command) {
    if (UserChosePlatform()) return;
    if (command != TCommand::Preview) {
        qputenv("QT_QPA_PLATFORM", Offscreen);
        return;
    }
    if (!DisplayNamed()) return;
    // Qt tries the platforms in turn; the last one always starts.
    qputenv("QT_QPA_PLATFORM",
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb;offscreen" : "wayland;xcb;offscreen");
    FallbackChosen = true;
}

bool PreviewLacksDisplay() {
    if (!UserChosePlatform() && !DisplayNamed()) return true;
    return FallbackChosen && QGuiApplication::platformName() == QLatin1String(Offscreen);
}

QString NoDisplayMessage() {
    return QCoreApplication::translate(
        "LeavesCommand",
        "no display is available (set DISPLAY), or write the pages with \"leaves pdf\" or "
        "\"leaves png\"");
}

}  // namespace leaves
