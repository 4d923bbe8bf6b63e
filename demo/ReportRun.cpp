// SPDX-License-Identifier: MIT
#include "ReportRun.h"

#include "Dictionary.h"
#include "PrinterChoice.h"
#include "SampleReport.h"
#include <leaves/Leaves.h>

using namespace leaves;

// Fixes the orientation and PDF paper at construction and hands them over in Write before the
// report starts, so a later change in printer set-up does not affect this run.
TReportRun::TReportRun() : FOrientation(ChosenPrinterOrientation()), FPdfPaper(ChosenPdfSheet().Paper) {
    LoadDictionary(FDictionary);
}

void TReportRun::Write(TLeaves& leaves, const QImage& picture) {
    leaves.SetDictionary(&FDictionary);
    leaves.SetUnknownWords(&FUnknownWords);
    leaves.SetOrientation(FOrientation);
    leaves.SetScreenPaper(FPdfPaper);  // used only without a printer
    WriteSampleReport(leaves, picture);
}
