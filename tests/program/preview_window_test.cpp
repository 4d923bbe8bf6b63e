// SPDX-License-Identifier: MIT
// The preview window of `leaves preview`: paging, zoom steps and the status bar.
#include "LayoutPrinter.h"
#include "PreviewWindow.h"
#include "ProgramTestSupport.h"
#include <leaves/Leaves.h>
#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <gtest/gtest.h>

using namespace leaves;

namespace {

// Drives the preview window through its own actions, found by their visible text, and reads the
// result back from the status bar labels and the window's report. The layout printer is set before
// the window is created and cleared after the window is gone. A missing action is recorded as a
// failure and gives null.
QAction* Action(TPreviewWindow& window, const QString& text) {
    for (QAction* action : window.findChildren<QAction*>())
        if (action->text() == text) return action;
    ADD_FAILURE() << "no action " << text.toStdString();
    return nullptr;
}

QString Status(TPreviewWindow& window) {
    QStringList texts;
    for (QLabel* label : window.statusBar()->findChildren<QLabel*>()) texts.append(label->text());
    return texts.join(" | ");
}

TEST(PreviewWindow, PagesAndZoomSteps) {
    const TReportProgram program = ReadProgram(ProgramText(R"({"call": "WriteText", "text": "one"}, {"call": "NewPage"},
        {"call": "WriteText", "text": "two"}, {"call": "NewPage"}, {"call": "WriteText", "text": "three"})"));
    SetPrinter(CreateLayoutPrinter(program.Page));
    {
        TPreviewWindow window;
        RunReportProgram(program, window.Leaves());
        window.ShowReport("r.json");
        EXPECT_EQ(Status(window), "Page 1 of 3 | Fit page");
        // On the first page there is nothing before it, so Previous must be disabled, as Next must
        // be on page 3.
        EXPECT_FALSE(Action(window, "Previous")->isEnabled());
        Action(window, "Next")->trigger();
        EXPECT_EQ(window.Leaves().PreviewPage(), 2);
        Action(window, "Last")->trigger();
        EXPECT_EQ(Status(window).left(11), "Page 3 of 3");
        EXPECT_FALSE(Action(window, "Next")->isEnabled());
        // Zoom steps go from whatever is shown to the next fixed step.
        window.Leaves().SetZoom(60);
        // From 60 the next fixed step up is 75. Two steps down from there reach 25, the lowest,
        // where a third step changes nothing.
        Action(window, "Zoom in")->trigger();
        EXPECT_EQ(window.Leaves().Zoom(), 75);
        Action(window, "Zoom out")->trigger();
        Action(window, "Zoom out")->trigger();
        EXPECT_EQ(window.Leaves().Zoom(), 25);
        Action(window, "Zoom out")->trigger();
        EXPECT_EQ(window.Leaves().Zoom(), 25);
        EXPECT_EQ(Status(window), "Page 3 of 3 | 25%");
        Action(window, "Fit width")->trigger();
        EXPECT_EQ(window.Leaves().ZoomStatus(), TZoomStatus::zsWidth);
    }
    SetPrinter(nullptr);
}

}  // namespace
