// SPDX-License-Identifier: MIT
#include "Typst.h"
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <stdexcept>

// Keeps one node process alive and talks to it in lines: a JSON request goes to its input, one
// line of answer comes back, and Pdf turns any answer but "ok" into an exception. FNode stays null
// when node or the package folder is absent, so Pdf tests FAvailable before Request touches the
// process. Request blocks until its answer is read, so answers cannot be mixed up.
TTypst::TTypst() {
    const QString modules = QStringLiteral(LEAVES_TYPST_DIR "/node_modules");
    if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty() ||
        !QDir(modules + "/@myriaddreamin/typst-ts-node-compiler").exists())
        return;
    FNode = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("NODE_PATH"), modules);
    FNode->setProcessEnvironment(environment);
    FNode->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    FNode->start(QStringLiteral("node"), {QStringLiteral(LEAVES_BENCH_DIR "/typst-server.js")});
    FAvailable = FNode->waitForStarted();
}

TTypst::~TTypst() {
    if (!FNode) return;
    FNode->closeWriteChannel();  // the server ends with its input
    if (!FNode->waitForFinished(5000)) FNode->kill();
}

QString TTypst::Request(const QString& main, const QString& out) {
    const QJsonObject request{{"main", main}, {"out", out}};
    FNode->write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    // Data may arrive with only part of a line, so the wait repeats until a whole one is buffered.
    // Each wait may last five minutes.
    while (!FNode->canReadLine())
        if (!FNode->waitForReadyRead(300000)) return QStringLiteral("error: the Typst compiler stopped");
    return QString::fromUtf8(FNode->readLine()).trimmed();
}

void TTypst::Pdf(const QString& main, const QString& out) {
    if (!FAvailable) throw std::runtime_error("no Typst compiler");
    const QString answer = Request(main, out);
    if (answer != QLatin1String("ok")) throw std::runtime_error(answer.toStdString());
}
