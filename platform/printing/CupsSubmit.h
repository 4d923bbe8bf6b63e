// SPDX-License-Identifier: MIT
#pragma once
// Hands a finished PDF file to a CUPS queue as one job, and tells whether
// the scheduler answers at all.
#include <leaves/Printer.h>
#include <QString>

namespace leaves {

struct TCupsJob {
    QString Queue;
    QString Title;
    QString Media;  // the paper's keyword (e.g. "A4"); empty leaves the queue's default
    TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
    TJobOptions Options;
};

// Submits the PDF at FileName and returns the job's id; throws Exception with
// the scheduler's reason when the queue refuses it, or when libcups cannot be
// loaded. The file may be removed as
// soon as this returns: its content has been sent.
int SubmitPdfJob(const QString& fileName, const TCupsJob& job);

// Whether the CUPS scheduler takes connections at all: without it, libcups
// says that no queue exists, or gives the reason of the failed connection.
bool PrintServiceAnswers();
// The message when it does not, naming Queue unless it is empty: "Cannot
// print on Office: the print service does not answer".
QString PrintServiceSilence(const QString& queue);

}  // namespace leaves
