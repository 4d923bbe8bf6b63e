// SPDX-License-Identifier: MIT
#include "QtMessages.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstring>

namespace leaves {

namespace {

// Sorts Qt's messages in OnMessage: those of category "leaves" are printed directly, critical and
// fatal ones go to the earlier handler, which FilterQtMessages keeps here, and the rest are
// dropped.
QtMessageHandler QtHandler = nullptr;

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category && std::strcmp(context.category, "leaves") == 0)
        std::fprintf(stderr, "leaves: %s\n", qPrintable(message));
    else if (type == QtCriticalMsg || type == QtFatalMsg)
        QtHandler(type, context, message);
}

}  // namespace

void FilterQtMessages() {
    if (!qEnvironmentVariableIsSet("QT_LOGGING_RULES")) QtHandler = qInstallMessageHandler(OnMessage);
}

}  // namespace leaves
