// SPDX-License-Identifier: MIT
#include "TextDocumentPeers.h"
#include "BenchSupport.h"
#include "base/Rounding.h"
#include <leaves/testing/TestPrinter.h>
#include <QTextBlockFormat>

using namespace leaves;

// Registers two contenders whose timed step builds a document through Make and forces its layout
// with pageCount(), and whose second step frees it. The page counts are copied out before that
// release, so SetPageCounters can still report them after the measuring. The steps capture this
// object, so it must outlive every run of the contenders.
TTextDocumentPeers::TTextDocumentPeers(TInterleaved& contenders, TInsert insert) : FInsert(std::move(insert)) {
    contenders.Add(
        "qtextdocument",
        [this] {
            FPeer = Make(FInsert, true);
            FPeerPages = FPeer->pageCount();
        },
        [this] { FPeer.reset(); });
    contenders.Add(
        "qtextdocument_qt",
        [this] {
            FDefaults = Make(FInsert, false);
            FDefaultPages = FDefaults->pageCount();
        },
        [this] { FDefaults.reset(); });
}

std::unique_ptr<QTextDocument> TTextDocumentPeers::Make(const TInsert& insert, bool peerTypography) {
    const TTestPrinterSetup sheet;
    const int margin = MmToDevice(10);
    auto text = std::make_unique<QTextDocument>();
    QFont font(QStringLiteral("Arial"));
    // Ten points in device pixels: at 600 dpi, 10 * 600 / 72 gives 83.
    font.setPixelSize(MulDiv(10, sheet.DpiY, 72));
    QTextBlockFormat justified;
    justified.setAlignment(Qt::AlignJustify);
    if (peerTypography) {
        text->setUndoRedoEnabled(false);
        text->setUseDesignMetrics(true);
        font = PeerFont(10);
        justified.setLineHeight(ComponentLineHeight(10), QTextBlockFormat::FixedHeight);
    }
    // The page size below already leaves out the sheet's margins; the document's own default
    // margin would narrow the lines further.
    text->setDocumentMargin(0);
    text->setDefaultFont(font);
    text->setPageSize(QSizeF(sheet.Width - 2 * margin, sheet.Height - 2 * margin));
    insert(*text, justified);
    return text;
}

void TTextDocumentPeers::SetPageCounters(benchmark::State& state) const {
    state.counters["qtextdocument_pages"] = FPeerPages;
    state.counters["qtextdocument_qt_pages"] = FDefaultPages;
}
