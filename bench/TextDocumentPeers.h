// SPDX-License-Identifier: MIT
#pragma once
// QTextDocument as the layout peer of a justified document: the same
// paragraphs on the component's content area, in the peer font with the
// component's line height and undo off ("qtextdocument"), and with Qt's
// defaults as a first try sets it up ("qtextdocument_qt"). Each is made and
// laid out inside its timed run and dropped untimed.
#include "Interleaved.h"
#include <QTextDocument>
#include <functional>
#include <memory>

class QTextBlockFormat;

class TTextDocumentPeers {
public:
    // Inserts the paragraphs into an empty document, each a block in Format.
    using TInsert = std::function<void(QTextDocument& text, const QTextBlockFormat& format)>;

    TTextDocumentPeers(TInterleaved& contenders, TInsert insert);
    TTextDocumentPeers(const TTextDocumentPeers&) = delete;
    TTextDocumentPeers& operator=(const TTextDocumentPeers&) = delete;

    // The document, not yet laid out: the layout does not exist until asked
    // for, so the inserts are laid out once, at pageCount().
    static std::unique_ptr<QTextDocument> Make(const TInsert& insert, bool peerTypography);
    // The pages each peer laid out in its last run.
    void SetPageCounters(benchmark::State& state) const;

private:
    TInsert FInsert;
    std::unique_ptr<QTextDocument> FPeer, FDefaults;
    int FPeerPages = 0, FDefaultPages = 0;
};
