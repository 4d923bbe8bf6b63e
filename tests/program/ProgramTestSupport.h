// SPDX-License-Identifier: MIT
#pragma once
// Helpers for the report-program tests: programs from text, the recorded
// pages as comparable lines, and the `leaves` command run as a process.
#include "ReportProgram.h"
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace leaves {
class TLeaves;
}

// A program's calls wrapped into a document: {"calls": [Calls]}.
QByteArray ProgramText(const QString& calls);
// Reads Text as "r.json" with images relative to BaseFolder. Every program
// read through these helpers without Given parameter values is kept for the
// check against the schema.
leaves::TLoadedProgram ReadProgram(const QByteArray& text, const QString& baseFolder = QString(),
                                   const leaves::TGivenParameters& given = {});
// The same, its loops running over Sources.
leaves::TLoadedProgram ReadProgram(const QByteArray& text, std::map<QString, leaves::TDataTable> sources);
// The message of the error reading Text with Sources raises; empty when it reads.
QString ReadError(const QByteArray& text, std::map<QString, leaves::TDataTable> sources);
// Reads the program file at Path, as ReadReportProgramFile does.
leaves::TLoadedProgram ReadProgramFile(const QString& path);
// The message of the error reading Text raises; empty when it reads.
QString ReadError(const QByteArray& text, const QString& baseFolder = QString(),
                  const leaves::TGivenParameters& given = {});

// Every drawing operation of every page, one line each with all its fields
// (images by their pixels), so two documents compare line by line.
QStringList DescribePages(const leaves::TLeaves& leaves);

struct TCommandRun {
    int Exit = -1;
    QByteArray Out;
    QString Err;
};
// Runs the built `leaves` with Arguments in Folder, Input on standard input;
// through Launcher when one is given (its program and arguments, followed by
// the command's path and Arguments).
TCommandRun RunLeaves(const QStringList& arguments, const QString& folder, const QByteArray& input = {},
                      const QStringList& launcher = {});
// The folder of the example programs.
QString ExamplesFolder();
