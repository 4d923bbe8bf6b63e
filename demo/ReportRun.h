// SPDX-License-Identifier: MIT
#pragma once
// One run of the sample report: its dictionary and unknown-word lists, and
// the orientation (and, without a printer, the paper) chosen in printer
// set-up. Create it before the component that the report is written into:
// creating a component puts the printer back to the component's own
// orientation.
#include <leaves/Printer.h>
#include <leaves/StringList.h>
#include <QPageSize>

class QImage;
namespace leaves {
class TLeaves;
}

class TReportRun {
public:
    // Loads "words.txt"; throws Exception naming the file when it cannot be read.
    TReportRun();

    // Hands Leaves both word lists and the chosen sheet, then writes the
    // sample report into it. The lists must outlive Leaves' use of them.
    void Write(leaves::TLeaves& leaves, const QImage& picture);
    const leaves::TStringList& UnknownWords() const { return FUnknownWords; }

private:
    leaves::TStringList FDictionary;
    leaves::TStringList FUnknownWords;
    leaves::TPrinterOrientation FOrientation;
    QPageSize FPdfPaper;
};
