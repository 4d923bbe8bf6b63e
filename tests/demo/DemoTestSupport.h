// SPDX-License-Identifier: MIT
#pragma once
// Helpers for the demo's tests: a private current folder with its own
// "words.txt", the application-wide printer replaced by a test printer, and
// ways to act on a modal window while the code under test waits in it.
#include <leaves/testing/TestPrinter.h>
#include <QAction>
#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

class DemoTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Installs a test printer; an empty name list means no printer installed.
    void UsePrinter(leaves::TTestPrinterSetup setup = {});
    leaves::TTestPrinter& TestPrinterNow();
    // Writes "words.txt" into the current folder with these lines.
    void WriteWords(const QStringList& words);

    QTemporaryDir Folder;

private:
    QString FOldFolder;
};

// Clicks the tool button that shows Action.
void ClickButton(QAction* action);
// Expects the tool button that shows Action to be up and to repaint as it
// goes down and up again, as a button does that no error has left half-updated.
void ExpectButtonRepaints(QAction* action);

// Runs Action on the modal window of type T as soon as it is the active modal
// window, i.e. while the code under test waits in its exec(). A window that
// does not appear within the time-out fails the test; a window still open
// after Action is closed, so that the test never hangs.
template <class T>
void WhenModal(std::function<void(T&)> action) {
    auto* timer = new QTimer;
    auto* waited = new int(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, waited, action] {
        QWidget* modal = QApplication::activeModalWidget();
        T* window = dynamic_cast<T*>(modal);
        if (!window && ++*waited < 1000) return;
        timer->stop();
        timer->deleteLater();
        delete waited;
        if (!window) {
            ADD_FAILURE() << "the expected modal window did not appear";
            if (modal) modal->close();
            return;
        }
        action(*window);
        if (window->isVisible()) window->close();
    });
    timer->start();
}

// Readable strings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
