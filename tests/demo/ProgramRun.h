// SPDX-License-Identifier: MIT
#pragma once
// Runs the demo program as its own process and collects what it said.
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct TProgramRun {
    int ExitCode = -1;
    bool Crashed = false;
    QString Out;
    QString Err;
};

// The environment of the tests less the platform choice, so that the program
// decides itself, as it does when a user starts it.
QProcessEnvironment ProgramEnvironment();
// The same without a display, and with a print server that does not exist:
// no printer, so a report is laid out on the screen's A4 whatever this
// machine has installed.
QProcessEnvironment HeadlessEnvironment();
TProgramRun RunProgram(const QStringList& arguments, const QString& folder,
                       const QProcessEnvironment& environment = ProgramEnvironment(), int timeoutMs = 120000);

// The number of pages of a PDF file, read with poppler's pdfinfo; 0 when it
// cannot be read.
int PdfPageCount(const QString& file);
