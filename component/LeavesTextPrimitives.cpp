// Word wrap, right-aligned and centred paragraphs, text at a position, rotated
// text and horizontal rules.
#include "base/Rounding.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>

namespace leaves {

namespace {
bool IsBlank(QChar c) { return c.unicode() <= 32; }
const QString kPageNumberToken = QStringLiteral("<<pagenumber>>");

// ASCII letters compared without case, everything else exactly.
bool TokenAt(const QString& text, qsizetype at) {
    for (qsizetype k = 0; k < kPageNumberToken.size(); ++k) {
        QChar c = text[at + k];
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
        if (c != kPageNumberToken[k]) return false;
    }
    return true;
}
}  // namespace

QString TrimRightBlanks(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && (s[n - 1] == u' ' || s[n - 1] == u'\t')) --n;
    return s.left(n);
}

TLineBreak FindLineBreak(const TMetafileCanvas& canvas, QStringView text, int maxWidth) {
    const qsizetype n = text.size();
    if (n == 0) return {0, 0};
    qsizetype fit = 0;
    if (!canvas.FitCount(text, maxWidth, fit))
        throw Exception(QStringLiteral("GetTextExtentExPointA WinApi error in TLeaves"));
    if (fit >= n) return {n, n};
    // Positions below count characters from 1: B is the break, R the start of
    // the rest, E the end of the line part.
    qsizetype b = fit;
    while (b > 0 && !IsBlank(text[b - 1])) --b;
    if (b == 0) b = fit;
    qsizetype r = b + 1;
    while (r < n && text[r - 1] == u' ') ++r;  // a rest of spaces keeps its last one
    qsizetype e = b;
    while (e > 0 && text[e - 1] == u' ') --e;  // only spaces: a tab at the break stays
    return {e, r - 1};
}

TLineBreak FindProgressingLineBreak(const TMetafileCanvas& canvas, QStringView text, int maxWidth) {
    const TLineBreak brk = FindLineBreak(canvas, text, maxWidth);
    if (brk.RestStart > 0 || text.isEmpty()) return brk;
    const qsizetype one = (text[0].isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate()) ? 2 : 1;
    return {one, one};
}

void SplitToFit(const TMetafileCanvas& canvas, QString& text, QString& rest, int maxWidth) {
    const TLineBreak brk = FindLineBreak(canvas, text, maxWidth);
    rest = text.mid(brk.RestStart);
    text.truncate(brk.LineEnd);
}

QString SubstitutePageNumber(const QString& text, int pageNumber) {
    const qsizetype len = kPageNumberToken.size();
    for (qsizetype at = 0; at + len <= text.size(); ++at)
        if (text[at] == u'<' && TokenAt(text, at))
            return text.left(at) + QString::number(pageNumber) + text.mid(at + len);
    return text;
}

void TLeaves::CheckAndDraw(int x, QStringView text) {
    if (FCheckWords) CollectUnknownWords(text);
    FPageCanvas->TextOut(x, FYPos, text);
}

void TLeaves::WriteAligned(const QString& text) {
    QString paragraph = text;
    paragraph.replace(QChar(u'\t'), QStringLiteral("    "));
    // The paragraph is walked by offset, so a long one is not copied per line.
    for (qsizetype pos = 0;;) {
        int left, right;
        GetTextArea(left, right);
        const QStringView rest = QStringView(paragraph).mid(pos);
        const TLineBreak brk = FindProgressingLineBreak(*FPageCanvas, rest, SaturateInt(int64_t{right} - left));
        const QStringView s = rest.left(brk.LineEnd);
        const int64_t w = FPageCanvas->TextWidth(s);
        const int x = FTextAlign == TTextAlign::taRight ? SaturateInt(right - w - 1)
                                                        : SaturateInt((int64_t{right} - left - w) / 2 + left);
        EnsureLineFits();  // a page break keeps X; the new page's canvas is drawn on
        FPageCanvas->BkMode = TBkMode::bmTransparent;
        CheckAndDraw(x, s);
        NewLine();
        if (brk.RestStart >= rest.size()) break;
        pos += brk.RestStart;
    }
}

void TLeaves::WriteTextAt(const QString& text, int xMm) {
    RequireDocument();
    if (text.isEmpty()) return;
    EnsureLineFits();
    const int64_t x = MmToDeviceX(xMm);
    const QString s = SubstitutePageNumber(text, FPageNumber);
    FPageCanvas->BkMode = TBkMode::bmTransparent;
    const int64_t w = FPageCanvas->TextWidth(s);
    int64_t start = x;
    if (FTextAlign == TTextAlign::taRight) start = x - w - 1;
    else if (FTextAlign == TTextAlign::taCenter) start = x - w / 2 - 1;
    CheckAndDraw(SaturateInt(start), s);
}

void TLeaves::WriteAngledText(const QString& text, int xMm, int angle) {
    RequireDocument();
    if (text.isEmpty()) return;
    EnsureLineFits();
    const int x = MmToDeviceX(xMm);
    FPageCanvas->BkMode = TBkMode::bmTransparent;
    TLogFont rotated = FPageCanvas->Font().Log;
    rotated.Escapement = rotated.Orientation = (angle % 360) * 10;
    rotated.OutPrecision = 7;  // outline fonts only: they can turn
    const TLogFont previous = FPageCanvas->SelectFont(rotated);
    CheckAndDraw(x, text);
    FPageCanvas->SelectFont(previous);
}

void TLeaves::DrawRule(int x1, int x2, bool isDouble) {
    const int p = LinePenWidth(true);
    FPageCanvas->Pen.Width = p;
    const int64_t m = int64_t{LineHeight()} / 2 + FYPos;
    const int64_t y = isDouble ? m - p : m - p / 2;
    FPageCanvas->MoveTo(x1, SaturateInt(y));
    FPageCanvas->LineTo(x2, SaturateInt(y));
    if (isDouble) {
        FPageCanvas->MoveTo(x1, SaturateInt(y + 2 * int64_t{p}));
        FPageCanvas->LineTo(x2, SaturateInt(y + 2 * int64_t{p}));
    }
}

}  // namespace leaves
