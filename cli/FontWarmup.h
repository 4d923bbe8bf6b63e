// SPDX-License-Identifier: MIT
#pragma once
// The font machinery's start costs a report's process more than its layout:
// fontconfig reads its configuration (some sixty XML files) and maps its
// caches, then Qt's font database lists and classifies every installed font.
// A thread does both while Qt starts and the program is read. Every font use
// works without it; waiting for it only keeps the first one from starting
// the machinery again.
#include <future>
#include <thread>

namespace leaves {

class TFontWarmup {
public:
    // Starts fontconfig at once, Qt's font database once ApplicationStarted.
    TFontWarmup();
    // Joins the thread (the application must outlive it).
    ~TFontWarmup();
    TFontWarmup(const TFontWarmup&) = delete;
    TFontWarmup& operator=(const TFontWarmup&) = delete;

    // The QGuiApplication exists: the font database can be filled.
    void ApplicationStarted();
    // Returns once the fonts are ready (at once when there was no thread).
    void Wait();

private:
    void SetApplication(bool started);

    std::promise<bool> FApplication;  // true: started; false: never will be
    bool FApplicationSet = false;
    std::jthread FThread;
};

}  // namespace leaves
