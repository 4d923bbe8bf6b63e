// SPDX-License-Identifier: MIT
// The program as a user meets it: started on a private X server, driven by
// real clicks and keys through the window system. Saves a screenshot of each
// window in the build folder's screenshots/.
#include "DemoTestSupport.h"
#include "XvfbSession.h"
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QThread>

using namespace leaves;

namespace {

class EndToEndTest : public DemoTest {
protected:
    void Click(const QString& window, int x, int y) {
        X.Tool(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x), QString::number(y),
                QStringLiteral("click"), QStringLiteral("1")});
    }
    // Without a window manager a window has the keyboard only when given it.
    void Keys(const QString& window, const QStringList& keys) {
        X.Tool(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        X.Tool(QStringLiteral("xdotool"),
               QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("100")} + keys);
    }
    // A screenshot saved for the README; it must show more than a blank window.
    void Screenshot(const QString& window, const QString& name) {
        const QString file = QDir(QStringLiteral(LEAVES_SCREENSHOT_DIR)).filePath(name);
        QDir().mkpath(QStringLiteral(LEAVES_SCREENSHOT_DIR));
        X.Screenshot(window, file);
        const QImage shot(file);
        ASSERT_FALSE(shot.isNull()) << file.toStdString();
        EXPECT_GT(shot.width(), 300);
        EXPECT_GT(
            shot.colorCount() == 0 ? shot.convertToFormat(QImage::Format_Indexed8).colorCount() : shot.colorCount(), 8);
    }

    // Starts the program and opens its preview with "Preview Report". The
    // current folder has no words.txt: the copy beside the program serves.
    void StartAndPreview(QString& main, QString& preview) {
        ASSERT_TRUE(X.Error().isEmpty()) << X.Error().toStdString();
        Program.setProcessEnvironment(X.Environment());
        Program.setWorkingDirectory(Folder.path());
        Program.setProcessChannelMode(QProcess::ForwardedChannels);
        Program.start(QStringLiteral(LEAVES_DEMO_PROGRAM), QStringList());
        ASSERT_TRUE(Program.waitForStarted());
        main = X.WaitForWindow(QStringLiteral("^TLeaves Demo$"));
        ASSERT_FALSE(main.isEmpty()) << "the main window did not appear";
        // A window just mapped may not take the first click yet.
        for (int attempt = 0; attempt < 3 && preview.isEmpty(); ++attempt) {
            Click(main, 53, 22);
            preview = X.WaitForWindow(QStringLiteral("^Preview$"), 20000);
        }
        ASSERT_FALSE(preview.isEmpty()) << "the preview window did not appear";
    }

    TXvfbSession X;
    QProcess Program;  // after X: it ends before the server does
};

TEST_F(EndToEndTest, PreviewTheReportAndReadTheUnknownWords) {
    QString main, preview;
    ASSERT_NO_FATAL_FAILURE(StartAndPreview(main, preview));
    Keys(preview, {QStringLiteral("Next")});  // Page Down: the whole page is in view, so page 2
    Click(preview, 290, 160);                 // a left click on the page zooms in one step
    QThread::msleep(500);
    Screenshot(preview, QStringLiteral("preview-window.png"));
    Keys(preview, {QStringLiteral("Escape")});
    ASSERT_TRUE(X.WaitForNoWindow(QStringLiteral("^Preview$"))) << "Escape did not close the preview";

    QThread::msleep(300);
    Screenshot(main, QStringLiteral("main-window.png"));  // the memo as the preview left it
    // The memo's text, copied through the clipboard as a user would.
    Click(main, 200, 300);
    Keys(main, {QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")});
    const QString memo = X.Tool(QStringLiteral("xclip"),
                                {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    EXPECT_TRUE(
        memo.startsWith(QStringLiteral("The following words weren't found in the \"words.txt\" dictionary ...")))
        << memo.toStdString();
    EXPECT_TRUE(memo.contains(QStringLiteral("\nsettabstops on page 1"))) << memo.toStdString();

    Keys(main, {QStringLiteral("alt+c")});  // "Close"
    ASSERT_TRUE(Program.waitForFinished(30000)) << "Close did not end the program";
    EXPECT_EQ(Program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(Program.exitCode(), 0);
}

// The find bar with a match marked, and the page pictures, as a user opens
// them with the keyboard; saved for the README.
TEST_F(EndToEndTest, FindBarAndPagePictures) {
    QString main, preview;
    ASSERT_NO_FATAL_FAILURE(StartAndPreview(main, preview));
    for (int step = 0; step < 3; ++step) {  // zoom in about the page's upper left
        Click(preview, 200, 150);
        QThread::msleep(150);
    }
    Keys(preview, {QStringLiteral("ctrl+f")});
    X.Tool(QStringLiteral("xdotool"),
           {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("mouse button")});
    Keys(preview, {QStringLiteral("Return")});  // the second match
    QThread::msleep(500);
    Screenshot(preview, QStringLiteral("find-bar.png"));
    Keys(preview, {QStringLiteral("Escape"), QStringLiteral("F4")});  // the bar closes, the pictures show
    QThread::msleep(500);
    Screenshot(preview, QStringLiteral("page-pictures.png"));
    Keys(preview, {QStringLiteral("Escape")});
    ASSERT_TRUE(X.WaitForNoWindow(QStringLiteral("^Preview$"))) << "Escape did not close the preview";
    Keys(main, {QStringLiteral("alt+c")});
    ASSERT_TRUE(Program.waitForFinished(30000)) << "Close did not end the program";
    EXPECT_EQ(Program.exitCode(), 0);
}

// The command's preview is the library's dialog as it comes, with no demo
// around it: its buttons and keys through the window system, and closing it
// ends the command. Saved for the README.
TEST_F(EndToEndTest, CommandPreviewDialog) {
    ASSERT_TRUE(X.Error().isEmpty()) << X.Error().toStdString();
    Program.setProcessEnvironment(X.Environment());
    Program.setWorkingDirectory(QStringLiteral(LEAVES_EXAMPLES));
    Program.setProcessChannelMode(QProcess::ForwardedChannels);
    Program.start(QStringLiteral(LEAVES_COMMAND_PROGRAM),
                  {QStringLiteral("preview"), QStringLiteral("--quiet"), QStringLiteral("sample-report.json")});
    ASSERT_TRUE(Program.waitForStarted());
    const QString dialog = X.WaitForWindow(QStringLiteral("^sample-report.json - leaves$"));
    ASSERT_FALSE(dialog.isEmpty()) << "the preview dialog did not appear";
    QThread::msleep(500);
    // Last, First, Next, then a step in: the second page at a zoom step.
    Keys(dialog, {QStringLiteral("alt+l"), QStringLiteral("alt+f"), QStringLiteral("alt+n"), QStringLiteral("alt+i"),
                  QStringLiteral("F4"), QStringLiteral("ctrl+f")});
    X.Tool(QStringLiteral("xdotool"),
           {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("page")});
    QThread::msleep(500);
    Screenshot(dialog, QStringLiteral("preview-dialog.png"));
    Keys(dialog, {QStringLiteral("Escape")});  // closes the find bar only
    QThread::msleep(300);
    EXPECT_FALSE(X.WaitForWindow(QStringLiteral("^sample-report.json - leaves$"), 1000).isEmpty());
    Keys(dialog, {QStringLiteral("alt+c")});  // "Close"
    ASSERT_TRUE(Program.waitForFinished(30000)) << "Close did not end the command";
    EXPECT_EQ(Program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(Program.exitCode(), 0);
}

// On a German desktop (LANG alone; Qt reads the name, so the machine needs no
// German locale) the window speaks German, and its buttons' German access
// keys work: Alt+S is "Schließen", where in English it is "Printer Setup".
TEST_F(EndToEndTest, AGermanDesktopGetsGermanButtons) {
    ASSERT_TRUE(X.Error().isEmpty()) << X.Error().toStdString();
    QProcessEnvironment german = X.Environment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) german.remove(QString::fromLatin1(name));
    german.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    Program.setProcessEnvironment(german);
    Program.setWorkingDirectory(Folder.path());
    Program.setProcessChannelMode(QProcess::ForwardedChannels);
    Program.start(QStringLiteral(LEAVES_DEMO_PROGRAM), QStringList());
    ASSERT_TRUE(Program.waitForStarted());
    const QString main = X.WaitForWindow(QStringLiteral("^TLeaves-Demo$"));
    ASSERT_FALSE(main.isEmpty()) << "the German main window did not appear";
    QThread::msleep(300);
    Screenshot(main, QStringLiteral("main-window-de.png"));
    Keys(main, {QStringLiteral("alt+s")});
    ASSERT_TRUE(Program.waitForFinished(30000)) << "Alt+S did not end the program";
    EXPECT_EQ(Program.exitCode(), 0);
}

}  // namespace
