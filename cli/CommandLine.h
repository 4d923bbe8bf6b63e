// SPDX-License-Identifier: MIT
#pragma once
// The command line of `leaves`: a command, a report program and options.
#include "PageSelection.h"
#include "ProgramData.h"
#include <QPageSize>
#include <QStringList>
#include <optional>

namespace leaves {

enum class TCommand : unsigned char { Pdf, Png, Print, Preview, Words };

struct TCommandLine {
    TCommand Command = TCommand::Pdf;
    QString Program;               // "-": standard input; the first of Programs
    QStringList Programs;          // more than one only with OutputDir
    QString Output;                // "-": standard output; empty: the default
    std::vector<TPageSpan> Pages;  // empty: every page
    std::optional<QPageSize> Paper;
    bool Landscape = false;
    bool Quiet = false;
    int Dpi = 96;
    QString PrinterName;  // empty: the default queue
    int Copies = 1;
    bool Duplex = false;
    bool Tagged = false;  // a tagged PDF
    QString Dictionary;
    TGivenParameters Parameters;  // --param NAME=VALUE, each a text the program reads as its type
    QString OutputDir;            // --output-dir: each program's output goes into it (batch)
    int Jobs = 0;                 // --jobs: worker processes of a batch; 0: one a core
    bool BatchWorker = false;     // a worker started by a batch, taking its jobs on descriptor 3
};

// What reading the arguments came to: a command to run, text to print and
// leave with (help, version) or a usage error.
struct TParsedCommandLine {
    std::optional<TCommandLine> Line;
    QString Text;   // help or version, for standard output
    QString Error;  // for standard error, exit status 2
};

TParsedCommandLine ParseCommandLine(const QStringList& arguments);
QString HelpText();

}  // namespace leaves
