// SPDX-License-Identifier: MIT
#pragma once
// The demo program's application object. An exception that escapes an event
// handler is shown in a message box instead of ending the program. The tool
// buttons catch their own errors (see ToolBar.h): this is the last resort for
// any other handler.
#include <QApplication>

class TDemoApplication : public QApplication {
public:
    TDemoApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
