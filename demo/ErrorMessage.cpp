// SPDX-License-Identifier: MIT
#include "ErrorMessage.h"

#include <leaves/Exception.h>
#include <QApplication>
#include <QMessageBox>

using namespace leaves;

// Gives an exception's text, decoding what() from the local 8-bit encoding unless the component's
// own type carries a QString.
QString ErrorMessage(const std::exception& e) {
    if (const auto* own = dynamic_cast<const Exception*>(&e)) return own->Message();
    return QString::fromLocal8Bit(e.what());
}

void ShowErrorMessage(QWidget* parent, const QString& message) {
    QMessageBox::critical(parent, QApplication::applicationName(), message);
}
