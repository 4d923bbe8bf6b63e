// SPDX-License-Identifier: MIT
#include "FontWarmup.h"

#include <QFontDatabase>
#include <QStringList>
#include <fontconfig/fontconfig.h>
#include <system_error>

namespace leaves {

TFontWarmup::TFontWarmup() {
    try {
        FThread = std::jthread([application = FApplication.get_future()]() mutable {
            FcInit();
            if (application.get()) QFontDatabase::families();  // thread-safe, fills the database once
        });
    } catch (const std::system_error&) {
        // No thread to be had: the fonts start on first use instead.
    }
}

TFontWarmup::~TFontWarmup() { Wait(); }

void TFontWarmup::ApplicationStarted() { SetApplication(true); }

void TFontWarmup::Wait() {
    SetApplication(false);  // no database to fill when there is no application by now
    if (FThread.joinable()) FThread.join();
}

void TFontWarmup::SetApplication(bool started) {
    if (FApplicationSet) return;
    FApplicationSet = true;
    FApplication.set_value(started);
}

}  // namespace leaves
