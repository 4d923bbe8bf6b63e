// SPDX-License-Identifier: MIT
#include "pageimage/CountToken.h"
#include "base/Rounding.h"
#include "pageimage/MetafilePrivate.h"

namespace leaves {

// A page of prose is mostly text operations: the page count must fit in the
// room the clipped text operation gives every one.
static_assert(sizeof(TTextOp) <= sizeof(TTextRectOp));

QStringView PageCountToken() { return u"<<pagecount>>"; }

qsizetype FindPageCountToken(QStringView text) { return text.indexOf(PageCountToken(), 0, Qt::CaseInsensitive); }

bool HoldsPageValueToken(QStringView text) {
    return text.contains(u"<<carried>>", Qt::CaseInsensitive) || text.contains(u"<<brought>>", Qt::CaseInsensitive);
}

TCountAnchor MarkPageCount(TRecording& rec, QStringView text, TCountAnchor anchor) {
    if (FindPageCountToken(text) < 0 && !HoldsPageValueToken(text)) return TCountAnchor::caNone;
    rec.MayHoldPageCount = true;
    return anchor;
}

void BlankPageCountToken(QString& text) {
    if (const qsizetype at = FindPageCountToken(text); at >= 0) text.replace(at, PageCountToken().size(), u' ');
}

void TMetafile::SetPageCount(int count) {
    // Most pages hold no token: their operations, long out of the cache by
    // the document's end, are not walked.
    if (FPrivate->Content.MayHoldPageCount)
        for (TDrawOp& op : FPrivate->Content.Ops)
            if (auto* text = std::get_if<TTextOp>(&op); text && text->CountAnchor != TCountAnchor::caNone)
                text->PageCount = count;
    FPrivate->Stamp.Renew();
}

namespace {

// Text with Length units at At replaced by With, and the run moved so that
// its anchor stays where it was: justified, the spaces take up the change, so
// the run still ends where it was laid out to end.
void ReplaceKeepingAnchor(const TRecording& rec, const TTextOp& op, qsizetype at, qsizetype length, QStringView with,
                          QString& text, int& x, int& justifyExtra) {
    const TFontFace& face = *rec.Fonts[op.FontIndex].Face;
    const int before = face.TextWidth(text);
    text.replace(at, length, with.data(), with.size());
    const int64_t change = int64_t{before} - face.TextWidth(text);
    if (op.JustifyCount > 0)
        justifyExtra = SaturateInt(int64_t{justifyExtra} + change);
    else if (op.CountAnchor == TCountAnchor::caRight)
        x = SaturateInt(int64_t{x} + change);
    else if (op.CountAnchor == TCountAnchor::caCentre)
        x = SaturateInt(int64_t{x} + change / 2);
}

}  // namespace

void TMetafile::ReplacePageToken(QStringView token, QStringView text) {
    TRecording& rec = FPrivate->Content;
    if (!rec.MayHoldPageCount) return;
    for (TDrawOp& op : rec.Ops) {
        auto* t = std::get_if<TTextOp>(&op);
        if (!t || t->CountAnchor == TCountAnchor::caNone) continue;
        QString run = rec.PoolText(t->TextStart, t->TextLength);
        qsizetype at = run.indexOf(token, 0, Qt::CaseInsensitive);
        if (at < 0) continue;
        for (; at >= 0; at = run.indexOf(token, at + text.size(), Qt::CaseInsensitive))
            ReplaceKeepingAnchor(rec, *t, at, token.size(), text, run, t->X, t->JustifyExtra);
        const QByteArray utf8 = run.toUtf8();
        t->TextStart = static_cast<unsigned>(rec.TextPool.size());
        t->TextLength = static_cast<unsigned>(utf8.size());
        rec.TextPool.append(utf8);
    }
    FPrivate->Stamp.Renew();
}

TDrawnRun DrawnRun(const TRecording& rec, const TTextOp& op) {
    TDrawnRun run{rec.PoolText(op.TextStart, op.TextLength), op.X, op.JustifyExtra};
    if (op.CountAnchor == TCountAnchor::caNone || op.PageCount <= 0) return run;
    const qsizetype at = FindPageCountToken(run.Text);
    if (at < 0) return run;
    ReplaceKeepingAnchor(rec, op, at, PageCountToken().size(), QString::number(op.PageCount), run.Text, run.X,
                         run.JustifyExtra);
    return run;
}

}  // namespace leaves
