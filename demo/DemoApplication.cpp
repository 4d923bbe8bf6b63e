#include "DemoApplication.h"

#include <leaves/Exception.h>
#include <QMessageBox>
#include <exception>

using namespace leaves;

TDemoApplication::TDemoApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationVersion(QStringLiteral(LEAVES_DEMO_VERSION));
}

bool TDemoApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const Exception& e) {
        ShowErrorMessage(e.Message());
    } catch (const std::exception& e) {
        ShowErrorMessage(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

void ShowErrorMessage(const QString& message) {
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), message);
}
