// SPDX-License-Identifier: MIT
#pragma once
// Errors shown to the user: the message of an exception, and the error box
// of the windows.
#include <QString>
#include <exception>

class QWidget;

// The message of E: the component's own message, else the library's text.
QString ErrorMessage(const std::exception& e);
// Shows Message in an error box over Parent, titled with the program's name.
void ShowErrorMessage(QWidget* parent, const QString& message);
