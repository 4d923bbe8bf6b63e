// SPDX-License-Identifier: MIT
#pragma once
// The reports of a batch run: each a job of one program, where its output
// goes and the parameter values it gets beside the command line's, so that
// one program may be run many times with other values.
#include "CommandLine.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

namespace leaves {

struct TBatchJob {
    QString Program;
    QString Output;                         // the PDF file, or the folder of the PNG pages
    std::map<QString, QString> Parameters;  // texts, read as --param's are
};

// What a worker says of a job: RunCommand's exit status and its messages.
struct TBatchResult {
    int Status = 0;
    QStringList Messages;
};

// One job for each of Line's programs, its output in Line's OutputDir named
// after the program's file without its last suffix. Empty, with Error set,
// when two programs would write the same output.
std::vector<TBatchJob> ProgramFileJobs(const TCommandLine& line, QString& error);

// A job and a result as one line of compact JSON each, and back; nullopt for
// a line that is not one.
QByteArray JobLine(const TBatchJob& job);
std::optional<TBatchJob> ReadJobLine(const QByteArray& line);
QByteArray ResultLine(const TBatchResult& result);
std::optional<TBatchResult> ReadResultLine(const QByteArray& line);

}  // namespace leaves
