// SPDX-License-Identifier: MIT
#pragma once
// The demo program's application object. An exception that escapes an event
// handler is shown in a message box instead of ending the program. The tool
// buttons catch their own errors (see ToolBar.h): this is the last resort for
// any other handler. Running out of memory is the exception: the program
// says so and ends (ExitOutOfMemory), as it does wherever it runs out.
#include <QApplication>

class TDemoApplication : public QApplication {
public:
    TDemoApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// Writes "LeavesDemo: out of memory" to standard error and ends the program
// at once with ExitFailed. Called once the work that ran out has unwound, so
// that its partial output is gone; it allocates nothing, as more memory is
// unlikely to be had.
[[noreturn]] void ExitOutOfMemory();
