// SPDX-License-Identifier: MIT
#include "XvfbSession.h"

#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

// Xvfb chooses a free display itself and writes its number to standard output
// once it accepts connections (-displayfd), so a client started after that
// always finds the server ready, however loaded the machine is.
TXvfbSession::TXvfbSession() {
    // The server's messages go to the test's own error output, leaving standard output to the
    // display number.
    FServer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The "1" after -displayfd is the file descriptor of standard output, which is read below.
    FServer.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                   QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!FServer.waitForStarted()) {
        FError = QStringLiteral("Xvfb cannot start (%1); tools/setup installs it").arg(FServer.errorString());
        return;
    }
    const QDeadlineTimer deadline(60000);
    QByteArray out;
    while (!out.contains('\n') && FServer.state() == QProcess::Running && !deadline.hasExpired()) {
        // Waits at most a second at a time, so that the loop soon notices a server that has died
        // or a deadline that has passed.
        FServer.waitForReadyRead(static_cast<int>(qMin<qint64>(deadline.remainingTime(), 1000)));
        // The number can arrive in pieces, so they are joined until the line break: "1" and then
        // "02\n" make display 102.
        out += FServer.readAllStandardOutput();
    }
    bool ok = false;
    const int n = out.trimmed().toInt(&ok);
    // Without the line break the number may be cut short, so it is refused even if it reads as an
    // integer.
    if (!out.contains('\n') || !ok) {
        FError = QStringLiteral("Xvfb did not open a display");
        return;
    }
    FDisplay = QStringLiteral(":%1").arg(n);
}

TXvfbSession::~TXvfbSession() {
    if (FServer.state() == QProcess::NotRunning) return;
    FServer.terminate();
    // Asks first and kills after five seconds; the last wait keeps the QProcess from being
    // destroyed while its program still runs.
    if (!FServer.waitForFinished(5000)) FServer.kill();
    FServer.waitForFinished();
}

// Useful once Error() is known to be empty, since the constructor sets the display in its last
// step.
QProcessEnvironment TXvfbSession::Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // With a Wayland display in sight, a program could open its windows there instead of on this
    // server.
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("DISPLAY"), FDisplay);
    return env;
}

QString TXvfbSession::Tool(const QString& program, const QStringList& arguments) const {
    QProcess tool;
    tool.setProcessEnvironment(Environment());
    tool.start(program, arguments);
    const bool finished = tool.waitForFinished(30000);
    const bool ok = finished && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    // Records the failure and goes on, so the caller still gets whatever output there was.
    EXPECT_TRUE(ok) << program.toStdString() << ' ' << arguments.join(u' ').toStdString() << ": "
                    << (tool.error() == QProcess::FailedToStart ? "not installed (tools/setup installs it)"
                                                                : tool.readAllStandardError().toStdString());
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

QString TXvfbSession::WaitForWindow(const QString& pattern, int timeoutMs) const {
    const QDeadlineTimer deadline(timeoutMs);
    // Searches at least once even with a time-out of 0, which WaitForNoWindow uses as a single
    // look.
    do {
        QProcess search;
        search.setProcessEnvironment(Environment());
        // Not run through Tool, because xdotool reports a search without a match as a failure, and
        // here that just means to try again.
        search.start(QStringLiteral("xdotool"),
                     {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern});
        search.waitForFinished(10000);
        const QString ids = QString::fromLocal8Bit(search.readAllStandardOutput()).trimmed();
        // The ids come one to a line; the first is taken.
        if (!ids.isEmpty()) return ids.section(u'\n', 0, 0);
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    return {};
}

bool TXvfbSession::WaitForNoWindow(const QString& pattern, int timeoutMs) const {
    const QDeadlineTimer deadline(timeoutMs);
    // The deadline is checked after a look that still found a window, so a window that is already
    // gone gives true even with a time-out of 0.
    while (!WaitForWindow(pattern, 0).isEmpty()) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(100);
    }
    return true;
}

void TXvfbSession::Screenshot(const QString& windowId, const QString& file) const {
    // ImageMagick takes the image format from the ending of the file name, so it should be .png.
    Tool(QStringLiteral("import"), {QStringLiteral("-window"), windowId, file});
}
