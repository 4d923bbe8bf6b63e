// SPDX-License-Identifier: MIT
#pragma once
// Runs one `leaves` command: reads the program, lays it out, and writes,
// prints, previews or checks the pages. Returns the exit status: 0 done, 1 the
// run failed, 2 a bad program, dictionary or page selection.
#include "CommandLine.h"
#include "FontWarmup.h"
#include "ReportProgram.h"
#include <leaves/StringList.h>
#include <functional>
#include <memory>

class QWidget;

namespace leaves {

class TPreviewDialog;

// What a run builds, kept by the caller: the program can end the process
// once its output is closed without taking all of it apart first.
struct TRun {
    TRun();
    ~TRun();
    TLoadedProgram Program;
    TStringList Dictionary, UnknownWords;
    // The component's owner: the preview dialog, or a window never shown.
    std::unique_ptr<TPreviewDialog> Preview;
    std::unique_ptr<QWidget> Owner;
};

// Where a run's messages go: "leaves: " and the message on standard error,
// unless the caller collects them.
using TSay = std::function<void(const QString& message)>;
void SayOnStandardError(const QString& message);

// Fonts is waited for before the layout.
int RunCommand(const TCommandLine& line, TFontWarmup& fonts, TRun& run, const TSay& say = SayOnStandardError);

}  // namespace leaves
