// SPDX-License-Identifier: MIT
// Word wrap, right-aligned and centred paragraphs, text at a position, rotated
// text and horizontal rules.
#include "base/Rounding.h"
#include "component/LeavesPrivate.h"
#include "text/TextBoundaries.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>

#include <QCoreApplication>
#include <QVarLengthArray>
#include <algorithm>
#include <vector>

namespace leaves {

namespace {
bool IsBlank(QChar c) { return c.unicode() <= 32; }

// A line cut inside a piece takes at most this many of its units: the places
// looked for, and the rules read, stay in proportion to a line.
constexpr qsizetype kPieceReach = 4096;

// The last place after From where the Unicode rules let a line of Text
// break beside text that breaks without blanks (ideographs, Thai, ...) and
// where the line fits MaxWidth: inside the piece where the walk stopped, or
// before it; From when there is none. A place beside a blank is left to the
// blank-based rules.
qsizetype LastUnblankedBreak(const TFontFace& face, QStringView text, qsizetype from, const TFit& walk, int maxWidth) {
    const qsizetype fit = walk.Count, pieceEnd = PieceEnd(text, fit);
    const int64_t room = int64_t{maxWidth} - walk.Width;
    // The rules read the word from From (after a blank, or the line's start)
    // to its end, or a little past the places wanted where the word runs on:
    // they decide a place from a few characters around it, and a line's cost
    // stays in proportion to the line, not to the paragraph's rest.
    constexpr qsizetype kContextAfter = 64;
    const qsizetype reach = std::min(pieceEnd, fit + kPieceReach);
    const qsizetype limit = std::min(text.size(), reach + kContextAfter);
    qsizetype wordEnd = reach;
    while (wordEnd < limit && !IsBlank(text[wordEnd])) ++wordEnd;
    std::vector<qsizetype> places;
    for (const qsizetype inside : LineBreaksInside(text.mid(from, wordEnd - from))) {
        const qsizetype at = from + inside;
        if (at > reach) break;
        if (IsBlank(text[at - 1]) || IsBlank(text[at])) continue;
        const qsizetype before = text[at - 1].isLowSurrogate() && at >= 2 ? at - 2 : at - 1;
        if (HoldsBreaksWithoutBlanks(text, before, at + 1)) places.push_back(at);
    }
    const qsizetype inPiece = CutPiece(face, text, fit, room, places);
    if (inPiece > fit) return inPiece;
    // A place inside a shaped piece before Fit cuts it too: that line is
    // measured as drawn, and one after all too wide gives way.
    const auto fits = std::find_if(places.rbegin(), places.rend(), [&](qsizetype at) {
        return at <= fit && face.TextWidth(text.left(at)) <= maxWidth;
    });
    return fits == places.rend() ? from : *fits;
}

// Where a line that no break opportunity fits breaks: after the last
// grapheme cluster that fits, in the piece the walk stopped at or before it.
qsizetype ForcedBreak(const TFontFace& face, QStringView text, qsizetype fit, int64_t room) {
    const qsizetype pieceEnd = PieceEnd(text, fit);
    if (pieceEnd - fit > 1) {
        std::vector<qsizetype> clusters;
        ClusterBoundaries(text, fit, std::min(pieceEnd, fit + kPieceReach), clusters);
        const qsizetype inPiece = CutPiece(face, text, fit, room, clusters);
        if (inPiece > fit) return inPiece;
    }
    return ClusterBoundaryAtOrBefore(text, fit);
}
const QString kPageNumberToken = QStringLiteral("<<pagenumber>>");

// ASCII letters compared without case, everything else exactly.
bool TokenAt(QStringView text, qsizetype at) {
    for (qsizetype k = 0; k < kPageNumberToken.size(); ++k) {
        QChar c = text[at + k];
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
        if (c != kPageNumberToken[k]) return false;
    }
    return true;
}

// The line part and the rest for a break at position B (counted from 1).
TLineBreak BreakAt(QStringView text, qsizetype b) {
    const qsizetype n = text.size();
    qsizetype r = b + 1;
    while (r < n && text[r - 1] == u' ') ++r;  // a rest of spaces keeps its last one
    qsizetype e = b;
    while (e > 0 && text[e - 1] == u' ') --e;  // only spaces: a tab at the break stays
    return {e, r - 1};
}

int SpacesIn(QStringView text) {
    int spaces = 0;
    for (const QChar c : text) spaces += c == u' ';
    return spaces;
}

// Brk with its line part measured by a walk of its own.
TLineBreak Measured(const TMetafileCanvas& canvas, QStringView text, TLineBreak brk) {
    const QStringView line = text.left(brk.LineEnd);
    brk.Width = canvas.TextWidth(line);
    brk.Spaces = SpacesIn(line);
    brk.FirstTab = line.indexOf(u'\t');
    brk.TabCount = line.count(u'\t');
    if (brk.FirstTab >= 0) brk.TabX = canvas.TextWidth(line.left(brk.FirstTab));
    return brk;
}

constexpr char16_t kSoftHyphen = 0x00ad;

// The last soft hyphen after From and at most at Fit that the line part up
// to it, with a hyphen drawn for it, fits MaxWidth at; no break (SoftHyphen
// false) when there is none.
TLineBreak SoftHyphenBreak(const TMetafileCanvas& canvas, QStringView text, qsizetype from, qsizetype fit,
                           int maxWidth) {
    const int hyphen = FaceAdvance(canvas.Face(), u'-');
    for (qsizetype at = std::min(fit, text.size() - 1); at > from; --at) {
        if (text[at] != kSoftHyphen) continue;
        TLineBreak brk = Measured(canvas, text, {at + 1, at + 1});
        if (int64_t{brk.Width} + hyphen > maxWidth) continue;
        brk.Width += hyphen;
        brk.SoftHyphen = true;
        return brk;
    }
    return {0, 0};
}

// The break of a walk over additive text, found by one backward pass from
// the fit that also sums the advances of the word it cuts off: that word and
// the spaces before it come off the walk's width and spaces, so the line part
// is not walked again.
TLineBreak AdditiveBreak(const TFontFace& face, QStringView text, const TFit& walk, qsizetype noted) {
    const qsizetype n = text.size();
    const qsizetype fit = walk.Count;
    TLineBreak brk{n, n};
    int64_t cutWidth = 0;
    int cutSpaces = 0;
    if (fit < n) {
        const char16_t* const units = text.utf16();
        qsizetype b = fit;
        for (; b > 0 && units[b - 1] > u' '; --b) cutWidth += FaceAdvance(face, units[b - 1]);
        if (b == 0) {  // no blank: the line breaks inside its word, between clusters
            b = ClusterBoundaryAtOrBefore(text, fit);
            cutWidth = 0;
            for (qsizetype i = b; i < fit; ++i) cutWidth += FaceAdvance(face, units[i]);
        }
        brk = BreakAt(text, b);
        // Between the line's end and B there are only spaces.
        cutSpaces = static_cast<int>(b - brk.LineEnd);
        if (cutSpaces > 0) cutWidth += int64_t{cutSpaces} * FaceAdvance(face, u' ');
    }
    brk.Width = static_cast<int>(walk.Width - cutWidth);
    brk.Spaces = walk.Spaces - cutSpaces;
    brk.Additive = true;
    // What is cut off holds no tab: every tab the walk passed is the line's.
    brk.FirstTab = walk.FirstTab;
    brk.TabX = static_cast<int>(walk.TabX);
    brk.TabCount = walk.TabCount;
    brk.NotedTabs = std::min(walk.TabCount, noted);
    return brk;
}
}  // namespace

QStringView TrimRightBlanks(QStringView s) {
    qsizetype n = s.size();
    while (n > 0 && (s[n - 1] == u' ' || s[n - 1] == u'\t')) --n;
    return s.left(n);
}

QString TrimRightBlanks(const QString& s) { return s.left(TrimRightBlanks(QStringView(s)).size()); }

TLineBreak FindLineBreak(const TMetafileCanvas& canvas, QStringView text, int maxWidth, TTabNotes* notes) {
    const qsizetype n = text.size();
    if (n == 0) return {0, 0};
    const TFontFace& face = canvas.Face();
    if (!face.Valid())
        throw Exception(QCoreApplication::translate("Leaves", "GetTextExtentExPointA WinApi error in TLeaves"));
    const TFit walk = FitText(face, text, maxWidth, notes);
    if (walk.Additive) return AdditiveBreak(face, text, walk, notes ? static_cast<qsizetype>(notes->size()) : 0);
    const qsizetype fit = walk.Count;
    if (fit >= n) return Measured(canvas, text, {n, n});
    // Positions count characters from 1: B is the break.
    qsizetype b = fit;
    while (b > 0 && !IsBlank(text[b - 1])) --b;
    // Between ideographs, and between the words of Thai and the like, a line
    // may break where there is no blank, and after a soft hyphen.
    qsizetype unblanked = b;
    if (HoldsBreaksWithoutBlanks(text, std::max<qsizetype>(0, b - 1), PieceEnd(text, fit)))
        unblanked = LastUnblankedBreak(face, text, b, walk, maxWidth);
    if (const TLineBreak hyphen = SoftHyphenBreak(canvas, text, unblanked, fit, maxWidth); hyphen.SoftHyphen)
        return hyphen;
    if (unblanked > b) return Measured(canvas, text, {unblanked, unblanked});
    if (b == 0) b = ForcedBreak(face, text, fit, int64_t{maxWidth} - walk.Width);
    return Measured(canvas, text, BreakAt(text, b));
}

TLineBreak FindProgressingLineBreak(const TMetafileCanvas& canvas, QStringView text, int maxWidth, TTabNotes* notes) {
    // One result, built where the caller receives it: the break is not copied.
    TLineBreak brk = FindLineBreak(canvas, text, maxWidth, notes);
    if (brk.RestStart == 0 && !text.isEmpty()) {
        const qsizetype one = FirstClusterEnd(text);
        // A blank right after the forced cluster is the break, as anywhere
        // else: the next line does not begin with it.
        brk = Measured(canvas, text, one < text.size() && IsBlank(text[one]) ? BreakAt(text, one + 1)
                                                                                : TLineBreak{one, one});
    }
    return brk;
}

void SplitToFit(const TMetafileCanvas& canvas, QString& text, QString& rest, int maxWidth) {
    const TLineBreak brk = FindLineBreak(canvas, text, maxWidth);
    rest = text.mid(brk.RestStart);
    text.truncate(brk.LineEnd);
}

QStringView SubstitutePageNumber(QStringView text, int pageNumber, QString& storage) {
    // The token's first character is looked for with Qt's vectorised search.
    const qsizetype len = kPageNumberToken.size();
    for (qsizetype at = text.indexOf(u'<'); at >= 0 && at + len <= text.size(); at = text.indexOf(u'<', at + 1)) {
        if (!TokenAt(text, at)) continue;
        // Built in one allocation, the number written out in place as
        // QString::number writes it.
        constexpr qsizetype kDigits = 12;  // a sign and the ten digits of any int
        char16_t digits[kDigits];
        qsizetype first = kDigits;
        const int64_t n = pageNumber;
        for (uint64_t rest = static_cast<uint64_t>(n < 0 ? -n : n);; rest /= 10) {
            digits[--first] = static_cast<char16_t>(u'0' + rest % 10);
            if (rest < 10) break;
        }
        if (n < 0) digits[--first] = u'-';
        const QStringView number(digits + first, kDigits - first), after = text.mid(at + len);
        storage.clear();
        storage.reserve(at + number.size() + after.size());
        storage.append(text.left(at));
        storage.append(number);
        storage.append(after);
        return storage;
    }
    return text;
}

QString SubstitutePageNumber(const QString& text, int pageNumber) {
    QString storage;
    SubstitutePageNumber(QStringView(text), pageNumber, storage);
    return storage.isNull() ? text : storage;
}

void TLeavesPrivate::CheckAndDraw(int x, QStringView text, bool hyphenAtEnd) {
    if (Words.Check) CollectUnknownWords(text);
    QVarLengthArray<char16_t, 256> hyphenated;
    if (hyphenAtEnd && text.endsWith(QChar(kSoftHyphen))) {
        hyphenated.append(text.utf16(), text.size());
        hyphenated.back() = u'-';
        text = QStringView(hyphenated.data(), hyphenated.size());
    }
    // A page-count token, replaced when the page is drawn, keeps the edge or
    // centre that the alignment placed the text by.
    Pages.Canvas->SetCountAnchor(Style.TextAlign == TTextAlign::taRight    ? TCountAnchor::caRight
                                 : Style.TextAlign == TTextAlign::taCenter ? TCountAnchor::caCentre
                                                                           : TCountAnchor::caLeft);
    DrawInDirection(*Pages.Canvas, Style.RightToLeft, [&] { Pages.Canvas->TextOut(x, Cursor.YPos, text); });
}

void TLeavesPrivate::WriteAligned(QStringView text) {
    // Tabs become four spaces; text without them is walked as it is.
    QString expanded;
    if (text.contains(u'\t')) {
        expanded = text.toString();
        expanded.replace(QChar(u'\t'), QStringLiteral("    "));
        text = expanded;
    }
    // The paragraph is walked by offset, so a long one is not copied per line.
    for (qsizetype pos = 0;;) {
        int left, right;
        GetTextArea(left, right);
        const QStringView rest = text.mid(pos);
        const TLineBreak brk = FindProgressingLineBreak(*Pages.Canvas, rest, SaturateInt(int64_t{right} - left));
        const QStringView s = rest.left(brk.LineEnd);
        const int64_t w = brk.Width;
        const int x = Style.TextAlign == TTextAlign::taRight ? SaturateInt(right - w - 1)
                                                             : SaturateInt((int64_t{right} - left - w) / 2 + left);
        EnsureLineFits();  // a page break keeps X; the new page's canvas is drawn on
        Pages.Canvas->SetBkMode(TBkMode::bmTransparent);
        CheckAndDraw(x, s, brk.SoftHyphen);
        AdvanceLines(1);
        if (brk.RestStart >= rest.size()) break;
        pos += brk.RestStart;
    }
}

void TLeaves::WriteTextAt(const QString& text, int xMm) {
    d->RequireDocument();
    if (text.isEmpty()) return;
    d->EnsureLineFits();
    const int64_t x = d->MmToDeviceX(xMm);
    const TContentScope paragraph(*d, d->NewParagraph());
    QString substituted;
    const QStringView s = SubstitutePageNumber(text, d->Cursor.PageNumber, substituted);
    d->Style.RightToLeft = d->RunsRightToLeft(s);
    d->Pages.Canvas->SetBkMode(TBkMode::bmTransparent);
    const int64_t w = d->Pages.Canvas->TextWidth(s);
    int64_t start = x;
    if (d->Style.TextAlign == TTextAlign::taRight)
        start = x - w - 1;
    else if (d->Style.TextAlign == TTextAlign::taCenter)
        start = x - w / 2 - 1;
    d->CheckAndDraw(SaturateInt(start), s);
}

void TLeaves::WriteAngledText(const QString& text, int xMm, int angle) {
    d->RequireDocument();
    if (text.isEmpty()) return;
    d->EnsureLineFits();
    const int x = d->MmToDeviceX(xMm);
    const TContentScope paragraph(*d, d->NewParagraph());
    d->Pages.Canvas->SetBkMode(TBkMode::bmTransparent);
    TLogFont rotated = d->Pages.Canvas->Font().Log;
    rotated.Escapement = rotated.Orientation = (angle % 360) * 10;
    rotated.OutPrecision = 7;  // outline fonts only: they can turn
    const TLogFont previous = d->Pages.Canvas->SelectFont(rotated);
    d->Style.RightToLeft = d->RunsRightToLeft(text);
    d->CheckAndDraw(x, text);
    d->Pages.Canvas->SelectFont(previous);
}

void TLeavesPrivate::DrawRule(int x1, int x2, bool isDouble) {
    const TContentScope rule(*this, NewArtifact());
    const int p = LinePenWidth(true);
    Pages.Canvas->Pen().Width = p;
    const int64_t m = int64_t{LineHeight()} / 2 + Cursor.YPos;
    const int64_t y = isDouble ? m - p : m - p / 2;
    Pages.Canvas->MoveTo(x1, SaturateInt(y));
    Pages.Canvas->LineTo(x2, SaturateInt(y));
    if (isDouble) {
        Pages.Canvas->MoveTo(x1, SaturateInt(y + 2 * int64_t{p}));
        Pages.Canvas->LineTo(x2, SaturateInt(y + 2 * int64_t{p}));
    }
}

}  // namespace leaves
