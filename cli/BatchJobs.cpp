// SPDX-License-Identifier: MIT
#include "BatchJobs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace leaves {

namespace {

// Plans the jobs of a batch and carries jobs and results as text, one JSON object to a line. The
// writers go through Line and the readers through Object, which turns away text that does not
// parse to an object. Compact JSON escapes line breaks inside strings, so the newline added here
// is the only one and a reader can split the stream on it.
QByteArray Line(const QJsonObject& object) { return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n'; }

std::optional<QJsonObject> Object(const QByteArray& line) {
    const QJsonDocument document = QJsonDocument::fromJson(line);
    if (!document.isObject()) return std::nullopt;
    return document.object();
}

}  // namespace

std::vector<TBatchJob> ProgramFileJobs(const TCommandLine& line, QString& error) {
    const QDir folder(line.OutputDir);
    const QString suffix = line.Command == TCommand::Pdf ? QStringLiteral(".pdf") : QString();
    std::vector<TBatchJob> jobs;
    std::map<QString, QString> programByOutput;
    for (const QString& program : line.Programs) {
        // Only the last suffix goes: "q1.final.txt" becomes "q1.final.pdf" for the Pdf command and
        // the folder "q1.final" otherwise.
        const QString output = folder.filePath(QFileInfo(program).completeBaseName() + suffix);
        // A failed emplace leaves the earlier entry in place, so taken->second names the program
        // that claimed the output first, as when a/x.txt and b/x.txt both map to x.pdf.
        const auto [taken, isNew] = programByOutput.emplace(output, program);
        if (!isNew) {
            error = QCoreApplication::translate("LeavesCommand", "%1 and %2 would both write %3; rename one")
                        .arg(taken->second, program, output);
            return {};
        }
        jobs.push_back({program, output, {}});
    }
    return jobs;
}

QByteArray JobLine(const TBatchJob& job) {
    QJsonObject parameters;
    for (const auto& [name, value] : job.Parameters) parameters[name] = value;
    return Line({{QStringLiteral("program"), job.Program},
                 {QStringLiteral("output"), job.Output},
                 {QStringLiteral("parameters"), parameters}});
}

std::optional<TBatchJob> ReadJobLine(const QByteArray& line) {
    const auto object = Object(line);
    if (!object) return std::nullopt;
    TBatchJob job{
        object->value(QStringLiteral("program")).toString(), object->value(QStringLiteral("output")).toString(), {}};
    const QJsonObject parameters = object->value(QStringLiteral("parameters")).toObject();
    // A value that is not a JSON string, such as the number 5, becomes an empty text.
    for (auto it = parameters.begin(); it != parameters.end(); ++it) job.Parameters[it.key()] = it->toString();
    // toString gives an empty string for a missing key or a value of another type, so this one
    // test covers those cases too.
    if (job.Program.isEmpty() || job.Output.isEmpty()) return std::nullopt;
    return job;
}

QByteArray ResultLine(const TBatchResult& result) {
    return Line({{QStringLiteral("status"), result.Status},
                 {QStringLiteral("messages"), QJsonArray::fromStringList(result.Messages)}});
}

std::optional<TBatchResult> ReadResultLine(const QByteArray& line) {
    const auto object = Object(line);
    // The type is checked first because toInt would turn a missing status into 0, which could not
    // be told from a real 0.
    if (!object || !object->value(QStringLiteral("status")).isDouble()) return std::nullopt;
    TBatchResult result{object->value(QStringLiteral("status")).toInt(), {}};
    for (const QJsonValue message : object->value(QStringLiteral("messages")).toArray())
        result.Messages.append(message.toString());
    return result;
}

}  // namespace leaves
