// SPDX-License-Identifier: MIT
#include "ProgramRun.h"

#include <QProcess>
#include <QRegularExpression>

// Runs the demo as a separate process and gathers its exit status and both output streams into one
// record. The headless environment builds on the plain one and takes away the displays as well.
// Page counts of the PDF files come from a second external tool.
QProcessEnvironment ProgramEnvironment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return env;
}

QProcessEnvironment HeadlessEnvironment() {
    QProcessEnvironment env = ProgramEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("CUPS_SERVER"), QStringLiteral("/nonexistent/cups.sock"));
    return env;
}

TProgramRun RunProgram(const QStringList& arguments, const QString& folder, const QProcessEnvironment& environment,
                       int timeoutMs) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(LEAVES_DEMO_PROGRAM), arguments);
    TProgramRun run;
    // Also false when the program could not be started, which therefore counts as crashed. After a
    // kill, the second wait lets the process end before its status and output are read.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        run.Crashed = true;
    }
    // Adds to the flag rather than setting it, so a time-out stays recorded.
    run.Crashed |= process.exitStatus() != QProcess::NormalExit;
    run.ExitCode = process.exitCode();
    run.Out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.Err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

int PdfPageCount(const QString& file) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    // A missing tool, a time-out and an unreadable file all end in 0.
    if (!info.waitForFinished(60000) || info.exitCode() != 0) return 0;
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                              .match(QString::fromLocal8Bit(info.readAllStandardOutput()));
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}
