#include "ReportRun.h"

#include "Dictionary.h"
#include "Leaves.h"
#include "PrinterChoice.h"
#include "SampleReport.h"

using namespace leaves;

TReportRun::TReportRun() : FOrientation(ChosenPrinterOrientation()) { LoadDictionary(FDictionary); }

void TReportRun::Write(TLeaves& leaves, const QImage& picture) {
    leaves.SetDictionary(&FDictionary);
    leaves.SetUnknownWords(&FUnknownWords);
    leaves.SetOrientation(FOrientation);
    WriteSampleReport(leaves, picture);
}
