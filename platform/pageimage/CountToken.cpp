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

TCountAnchor MarkPageCount(TRecording& rec, QStringView text, TCountAnchor anchor) {
    if (FindPageCountToken(text) < 0) return TCountAnchor::caNone;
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

TDrawnRun DrawnRun(const TRecording& rec, const TTextOp& op) {
    TDrawnRun run{rec.PoolText(op.TextStart, op.TextLength), op.X, op.JustifyExtra};
    if (op.CountAnchor == TCountAnchor::caNone || op.PageCount <= 0) return run;
    const qsizetype at = FindPageCountToken(run.Text);
    if (at < 0) return run;
    const TFontFace& face = *rec.Fonts[op.FontIndex].Face;
    const int before = face.TextWidth(run.Text);
    run.Text.replace(at, PageCountToken().size(), QString::number(op.PageCount));
    const int64_t change = int64_t{before} - face.TextWidth(run.Text);
    // Justified: the spaces take up the change, so the run still ends where
    // it was laid out to end. Otherwise the anchor stays where it was.
    if (op.JustifyCount > 0)
        run.JustifyExtra = SaturateInt(int64_t{op.JustifyExtra} + change);
    else if (op.CountAnchor == TCountAnchor::caRight)
        run.X = SaturateInt(int64_t{op.X} + change);
    else if (op.CountAnchor == TCountAnchor::caCentre)
        run.X = SaturateInt(int64_t{op.X} + change / 2);
    return run;
}

}  // namespace leaves
