#pragma once
// The demo program's application object. An exception that escapes an event
// handler is shown in a message box instead of ending the program.
#include <QApplication>
#include <QString>

class TDemoApplication : public QApplication {
public:
    TDemoApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows an error message over the active window, titled with the program's name.
void ShowErrorMessage(const QString& message);
