// SPDX-License-Identifier: MIT
#pragma once
// A private X server (Xvfb) for one test, on a display number no one uses,
// with the X tools that drive it: xdotool for clicks and keys, xclip for the
// clipboard, ImageMagick's import for screenshots.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class TXvfbSession {
public:
    TXvfbSession();
    ~TXvfbSession();
    TXvfbSession(const TXvfbSession&) = delete;
    TXvfbSession& operator=(const TXvfbSession&) = delete;

    // Empty when the server runs; otherwise why it does not.
    const QString& Error() const { return FError; }
    // The tests' environment with DISPLAY set to this server.
    QProcessEnvironment Environment() const;

    // Runs an X tool on this display; its standard output, trimmed. Fails
    // the current test when the tool fails.
    QString Tool(const QString& program, const QStringList& arguments) const;
    // The id of the first window whose name matches Pattern, waiting up to
    // TimeoutMs for it to appear; empty when none does.
    QString WaitForWindow(const QString& pattern, int timeoutMs = 60000) const;
    // Waits until no window's name matches Pattern.
    bool WaitForNoWindow(const QString& pattern, int timeoutMs = 30000) const;
    // Saves the window as a PNG file.
    void Screenshot(const QString& windowId, const QString& file) const;

private:
    QString FDisplay;
    QProcess FServer;
    QString FError;
};
