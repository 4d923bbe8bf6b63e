// SPDX-License-Identifier: MIT
// `leaves preview` shows the report in the library's preview dialog.
#include "FontWarmup.h"
#include "ProgramTestSupport.h"
#include "RunCommand.h"
#include "TestSupport.h"
#include <leaves/Leaves.h>
#include <leaves/PreviewDialog.h>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace leaves;

namespace {

// Runs the preview command on a three-page program and looks at the modal dialog it opens.
// RunCommand blocks until that dialog closes, so a timer started beforehand reads the title, page
// count and page text into local variables and then triggers the close action. The checks follow
// once the command has returned.
TEST(PreviewCommand, ShowsTheReportInThePreviewDialogAtTheChosenPage) {
    const TPrivateSettings settings;  // where the dialog keeps its size and zoom
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("three.json"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ProgramText(R"({"call": "WriteText", "text": "one"}, {"call": "NewPage"},
        {"call": "WriteText", "text": "two"}, {"call": "NewPage"}, {"call": "WriteText", "text": "three"})"));
    file.close();
    TCommandLine line;
    line.Command = TCommand::Preview;
    line.Program = path;
    line.Quiet = true;
    // The range starts at 2, so the dialog must open on page 2 while the report still holds all
    // three pages.
    line.Pages = {{2, 3}};

    QString title, page;
    int pageCount = 0;
    // The dialog is modal: it is looked at, and closed, from inside its exec().
    QTimer timer;
    timer.setInterval(10);
    int waited = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<TPreviewDialog*>(QApplication::activeModalWidget());
        // With a tick of 10 ms, the 1000th tick without a dialog, after about ten seconds, falls
        // through to the assertion instead of waiting on.
        if (!dialog && ++waited < 1000) return;
        timer.stop();
        ASSERT_NE(dialog, nullptr) << "no preview dialog appeared";
        title = dialog->windowTitle();
        pageCount = dialog->Leaves()->PageCount();
        page = dialog->PanelText(TPreviewPanel::ppPage);
        dialog->Action(TPreviewAction::paClose)->trigger();
    });
    timer.start();
    {
        TFontWarmup fonts;
        TRun run;
        EXPECT_EQ(RunCommand(line, fonts, run), 0);
    }
    SetPrinter(nullptr);
    EXPECT_EQ(title.toStdString(), (path + QStringLiteral(" - leaves")).toStdString());
    EXPECT_EQ(pageCount, 3);
    EXPECT_EQ(page, QStringLiteral("  Page 2 of 3"));
}

}  // namespace
