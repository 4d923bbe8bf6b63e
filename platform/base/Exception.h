// SPDX-License-Identifier: MIT
#pragma once
// The component's one error type: a message for the user, raised and not caught
// by the component itself.
#include <leaves/Export.h>
#include <QString>
#include <stdexcept>

namespace leaves {

/// The component's one error type: a message for the user, in English or in
/// the language whose catalogue InstallTranslations installed when it was
/// raised. Everything the library raises for a reason it can name is an
/// Exception.
class LEAVES_EXPORT Exception : public std::runtime_error {
public:
    /// An error with Message as its text (also what() in UTF-8).
    explicit Exception(const QString& message) : std::runtime_error(message.toStdString()), FMessage(message) {}
    /// The message as given.
    const QString& Message() const { return FMessage; }

private:
    QString FMessage;
};

}  // namespace leaves
