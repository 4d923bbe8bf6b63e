// SPDX-License-Identifier: MIT
#include "ReportRun.h"

#include "Dictionary.h"
#include "PrinterChoice.h"
#include "SampleReport.h"
#include <leaves/Leaves.h>

using namespace leaves;

TReportRun::TReportRun() : FOrientation(ChosenPrinterOrientation()) { LoadDictionary(FDictionary); }

void TReportRun::Write(TLeaves& leaves, const QImage& picture) {
    leaves.SetDictionary(&FDictionary);
    leaves.SetUnknownWords(&FUnknownWords);
    leaves.SetOrientation(FOrientation);
    WriteSampleReport(leaves, picture);
}
