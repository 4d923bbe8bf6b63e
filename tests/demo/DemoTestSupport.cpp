// SPDX-License-Identifier: MIT
#include "DemoTestSupport.h"

#include "PaintCounter.h"
#include "PrinterChoice.h"
#include <leaves/Screen.h>
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QTest>

using namespace leaves;

void DemoTest::SetUp() {
    ASSERT_TRUE(Folder.isValid());
    // Remembered before the change of folder, so that TearDown can go back.
    FOldFolder = QDir::currentPath();
    QDir::setCurrent(Folder.path());
    // A fixed resolution keeps sizes independent of the machine's screen.
    Screen::SetPixelsPerInch(96);
    UsePrinter();
    SetChosenPdfSheet({});  // no choice left by an earlier test
}

void DemoTest::TearDown() {
    SetPrinter(nullptr);
    Screen::SetPixelsPerInch(0);
    // The temporary folder is deleted with the fixture, after this; the process must have left it
    // by then.
    QDir::setCurrent(FOldFolder);
}

void DemoTest::UsePrinter(TTestPrinterSetup setup) { SetPrinter(std::make_unique<TTestPrinter>(std::move(setup))); }

// Throws std::bad_cast when the current printer is not a test printer.
TTestPrinter& DemoTest::TestPrinterNow() { return dynamic_cast<TTestPrinter&>(Printer()); }

void DemoTest::WriteWords(const QStringList& words) {
    QFile file(QStringLiteral("words.txt"));
    // Truncate replaces the words of an earlier call instead of mixing with them.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QString& w : words) file.write((w + u'\n').toUtf8());
}

namespace {

// Null when the action's parent is no tool bar or the bar shows no widget for it; callers check
// this.
QWidget* ButtonOf(QAction* action) {
    auto* toolBar = qobject_cast<QToolBar*>(action->parent());
    return toolBar ? toolBar->widgetForAction(action) : nullptr;
}

}  // namespace

void ClickButton(QAction* action) {
    QWidget* button = ButtonOf(action);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

void ExpectButtonRepaints(QAction* action) {
    auto* button = qobject_cast<QAbstractButton*>(ButtonOf(action));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isDown());
    TPaintCounter paints(button);
    for (const bool down : {true, false}) {
        const int before = paints.Count;
        button->setDown(down);
        // Repaints are queued as events, so they must be delivered before the count is compared.
        QCoreApplication::processEvents();
        EXPECT_GT(paints.Count, before) << (down ? "pressed" : "released");
    }
}
