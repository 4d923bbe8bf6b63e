#pragma once
// The component's one error type: a fixed English message, raised and not caught
// by the component itself.
#include <leaves/Export.h>
#include <QString>
#include <stdexcept>

namespace leaves {

class LEAVES_EXPORT Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message)
        : std::runtime_error(message.toStdString()), FMessage(message) {}
    const QString& Message() const { return FMessage; }

private:
    QString FMessage;
};

}  // namespace leaves
