// SPDX-License-Identifier: MIT
#include <leaves/MetafileCanvas.h>

#include "base/Simd.h"
#include "pageimage/CountToken.h"
#include "text/BidiOrder.h"
#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <utility>

namespace leaves {

// A canvas's recording, its current font and face, the fonts it used before,
// and its drawing settings.
class TMetafileCanvasPrivate {
public:
    TMetafileCanvasPrivate(TMetafile& target, TFontEngine& engine, TCanvasStart start);
    ~TMetafileCanvasPrivate();

    void SetFont(const TCanvasFont& font);
    TLogFont SelectFont(const TLogFont& font);
    int TextWidth(QStringView text);
    int TextExtent(QStringView text, qsizetype count);
    bool FitCount(QStringView text, int maxWidth, qsizetype& fit);
    void SetTextJustification(int extra, int count) {
        FJustifyExtra = count > 0 ? extra : 0;
        FJustifyCount = count > 0 ? count : 0;
    }
    void TextOut(int x, int y, QStringView text);
    void TextRect(const TRect& rect, int x, int y, QStringView text);
    // The operations of TextOut and TextRect for the text as it is recorded.
    void RecordText(int x, int y, QStringView text);
    void RecordTextRect(const TRect& rect, int x, int y, QStringView text);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Polygon(const std::vector<QPoint>& points);
    void Rectangle(int left, int top, int right, int bottom);
    void FillRect(const TRect& rect);
    void Draw(int x, int y, const TMetafile& image);
    void StretchDraw(const TRect& rect, const QImage& image);
    void ReserveLike(const TRecording& like);
    TRecording TakeSince(const TRecordingMark& mark);
    void ResetState();
    void Reopen(TMetafile& next);

    /// The face of the current font, looked up once per font.
    const std::shared_ptr<const TFontFace>& FaceHandle() { return FFace ? FFace : LookUpFace(); }
    const std::shared_ptr<const TFontFace>& LookUpFace();
    const TFontFace& CurrentFace() { return *FaceHandle(); }
    /// Puts Text into the recording's pool at byte Start, Length bytes long;
    /// returns whether it holds a '<'.
    bool AddPoolText(QStringView text, unsigned& start, unsigned& length);
    /// The current font's entry in the recording's font table.
    unsigned short CurrentFontIndex() {
        return FFontIndex >= 0 ? static_cast<unsigned short>(FFontIndex) : AddCurrentFont();
    }
    unsigned short AddCurrentFont();
    /// Forgets the used fonts' entries in the recording's font table (not their faces).
    void ForgetFontEntries();
    /// Keeps the current font's face and recorded entry among the used fonts.
    void RememberFont();

    TPenSpec Pen;
    TBrushSpec Brush;
    TBkMode BkMode = TBkMode::bmOpaque;
    TCountAnchor CountAnchor = TCountAnchor::caLeft;
    bool RightToLeft = false;
    TMetafile* FTarget;
    TFontEngine& FEngine;
    TRecording FRecording;
    TCanvasFont FFont;
    QRgb FTextColor = FFont.Color.rgba();  ///< FFont's colour as text operations record it
    std::shared_ptr<const TFontFace> FFace;
    int FFontIndex = -1;  ///< recorded font entry of the current font, -1 until used
    /// Fonts used before on this canvas with their faces and recorded entries:
    /// a document that goes back and forth between a few fonts (headings,
    /// body, notes) looks each up once.
    struct TUsedFont {
        TLogFont Log;
        std::shared_ptr<const TFontFace> Face;
        int Index = -1;
    };
    std::array<TUsedFont, 4> FUsedFonts;
    size_t FNextUsedFont = 0;
    uint64_t FFontSelections = 0;
    int FJustifyExtra = 0;
    int FJustifyCount = 0;
    TPoint FPenPos;
};

TMetafileCanvasPrivate::TMetafileCanvasPrivate(TMetafile& target, TFontEngine& engine, TCanvasStart start)
    : FTarget(&target), FEngine(engine) {
    FFont.Log.FaceName = QStringLiteral("MS Sans Serif");
    FFont.Log.Height = -11;
    if (start == TCanvasStart::csContinue) FRecording = FTarget->TakeContent();
}

// The containers keep their spare room: a continued image grows without being
// copied again. Its owner squeezes an image once it is finished.
TMetafileCanvasPrivate::~TMetafileCanvasPrivate() { FTarget->SetContent(std::move(FRecording)); }

void TMetafileCanvasPrivate::Reopen(TMetafile& next) {
    // The page gets its operations at their exact size, copied once; their
    // list, warm and as long as the longest page so far, records the next
    // page, so that no page regrows it.
    TRecording done = std::exchange(FRecording, {});
    FRecording.Ops = std::move(done.Ops);
    done.Ops.assign(FRecording.Ops.begin(), FRecording.Ops.end());
    FRecording.Ops.clear();
    FTarget->SetContent(std::move(done));
    FTarget = &next;
    ForgetFontEntries();
    ResetState();
}

TRecording TMetafileCanvasPrivate::TakeSince(const TRecordingMark& mark) {
    TRecording taken = FRecording.TakeSince(mark);
    // The font entries looked up may have gone with it.
    ForgetFontEntries();
    return taken;
}

void TMetafileCanvasPrivate::ForgetFontEntries() {
    // Added again to the recording when next used; the faces stay known.
    for (TUsedFont& u : FUsedFonts) u.Index = -1;
    FFontIndex = -1;
}

void TMetafileCanvasPrivate::ReserveLike(const TRecording& like) {
    FRecording.Ops.reserve(like.Ops.size());
    FRecording.TextPool.reserve(like.TextPool.size());
    FRecording.Fonts.reserve(like.Fonts.size());
}

void TMetafileCanvasPrivate::ResetState() {
    Pen = TPenSpec();
    Brush = TBrushSpec();
    BkMode = TBkMode::bmOpaque;
    CountAnchor = TCountAnchor::caLeft;
    RightToLeft = false;
    SetTextJustification(0, 0);
    FPenPos = TPoint();
}

void TMetafileCanvasPrivate::SetFont(const TCanvasFont& font) {
    ++FFontSelections;
    if (!(font.Log == FFont.Log)) {
        RememberFont();
        const auto used = std::find_if(FUsedFonts.begin(), FUsedFonts.end(),
                                       [&](const TUsedFont& u) { return u.Face && u.Log == font.Log; });
        FFace = used != FUsedFonts.end() ? used->Face : nullptr;
        FFontIndex = used != FUsedFonts.end() ? used->Index : -1;
        FFont.Log = font.Log;
    }
    FFont.Color = font.Color;
    FTextColor = font.Color.rgba();
}

void TMetafileCanvasPrivate::RememberFont() {
    if (!FFace) return;
    for (TUsedFont& u : FUsedFonts)
        if (u.Face == FFace && u.Log == FFont.Log) {
            u.Index = FFontIndex;
            return;
        }
    FUsedFonts[FNextUsedFont] = {FFont.Log, FFace, FFontIndex};
    FNextUsedFont = (FNextUsedFont + 1) % FUsedFonts.size();
}

TLogFont TMetafileCanvasPrivate::SelectFont(const TLogFont& font) {
    TLogFont old = FFont.Log;
    TCanvasFont f = FFont;
    f.Log = font;
    SetFont(f);
    return old;
}

const std::shared_ptr<const TFontFace>& TMetafileCanvasPrivate::LookUpFace() {
    FFace = FEngine.Face(FFont.Log);
    return FFace;
}

int TMetafileCanvasPrivate::TextWidth(QStringView text) { return CurrentFace().TextWidth(text); }

int TMetafileCanvasPrivate::TextExtent(QStringView text, qsizetype count) {
    return CurrentFace().TextExtent(text, count);
}

bool TMetafileCanvasPrivate::FitCount(QStringView text, int maxWidth, qsizetype& fit) {
    const TFontFace& face = CurrentFace();
    if (!face.Valid()) return false;
    fit = face.FitCount(text, maxWidth);
    return true;
}

unsigned short TMetafileCanvasPrivate::AddCurrentFont() {
    FFontIndex = FRecording.AddFont(FFont.Log, FaceHandle());
    return static_cast<unsigned short>(FFontIndex);
}

namespace {

// Appends Text to Pool as UTF-8, Length bytes; returns whether it holds a
// '<'. Kept out of line: the ASCII path that calls it stays lean.
Q_NEVER_INLINE bool AppendUtf8(QByteArray& pool, QStringView text, unsigned& length) {
    // A lone surrogate is kept as U+FFFD, as the face measures it: UTF-8
    // carries it as "?", so only text whose UTF-8 has one is looked at again.
    QByteArray utf8 = text.toUtf8();
    if (utf8.contains('?')) {
        QString mended = text.toString();
        for (qsizetype k = 0; k < mended.size(); ++k) {
            if (!mended[k].isSurrogate()) continue;
            if (mended[k].isHighSurrogate() && k + 1 < mended.size() && mended[k + 1].isLowSurrogate())
                ++k;
            else
                mended[k] = QChar(0xfffd);
        }
        utf8 = mended.toUtf8();
    }
    pool.append(utf8);
    length = static_cast<unsigned>(utf8.size());
    return text.contains(u'<');
}

}  // namespace

// Built into both text outputs: on runs of a few dozen units the call and
// its register saves are a sixth of the copy.
Q_ALWAYS_INLINE bool TMetafileCanvasPrivate::AddPoolText(QStringView text, unsigned& start, unsigned& length) {
    QByteArray& pool = FRecording.TextPool;
    start = static_cast<unsigned>(pool.size());
    // ASCII, most text, is its own UTF-8: narrowed straight into the pool,
    // and taken out again when a unit turns out not to be ASCII. The same
    // pass notes a '<', which a page-count token needs.
    const qsizetype n = text.size();
    pool.resize(pool.size() + n);
    const TNarrowed narrowed = NarrowAscii(text.utf16(), n, pool.data() + start);
    if (narrowed.Ascii) {
        length = static_cast<unsigned>(n);
        return narrowed.HasLess;
    }
    pool.truncate(start);
    return AppendUtf8(pool, text, length);
}

namespace {
// Text as a run of a right-to-left paragraph records it: after the mark that says so.
QString MarkedRightToLeft(QStringView text) {
    QString marked;
    marked.reserve(text.size() + 1);
    marked += QChar(kRightToLeftRun);
    marked += text;
    return marked;
}
}  // namespace

void TMetafileCanvasPrivate::TextOut(int x, int y, QStringView text) {
    if (text.isEmpty()) return;
    // A right-to-left run is recorded with its mark in front; the common run
    // makes no string.
    if (RightToLeft) [[unlikely]]
        RecordText(x, y, MarkedRightToLeft(text));
    else
        RecordText(x, y, text);
}

void TMetafileCanvasPrivate::RecordText(int x, int y, QStringView text) {
    const unsigned short font = CurrentFontIndex();
    unsigned start, length;
    // Only a run holding a '<' is searched for the token.
    const TCountAnchor anchor =
        AddPoolText(text, start, length) ? MarkPageCount(FRecording, text, CountAnchor) : TCountAnchor::caNone;
    // Built in its place; braced: clang 14 (the fuzz build) cannot build an
    // aggregate from parentheses.
    FRecording.Ops.emplace_back(std::in_place_type<TTextOp>,
                                TTextOp{x, y, start, length, font, BkMode == TBkMode::bmOpaque, FTextColor, Brush.Color,
                                        FJustifyExtra, FJustifyCount, anchor});
}

void TMetafileCanvasPrivate::TextRect(const TRect& rect, int x, int y, QStringView text) {
    if (RightToLeft && !text.isEmpty()) [[unlikely]]
        RecordTextRect(rect, x, y, MarkedRightToLeft(text));
    else
        RecordTextRect(rect, x, y, text);
}

void TMetafileCanvasPrivate::RecordTextRect(const TRect& rect, int x, int y, QStringView text) {
    const unsigned short font = CurrentFontIndex();
    unsigned start, length;
    AddPoolText(text, start, length);
    // Built in its place: a row of cells is a run of these.
    FRecording.Ops.emplace_back(
        std::in_place_type<TTextRectOp>,
        TTextRectOp{rect, x, y, start, length, font, Brush.Style != TBrushStyle::bsClear, FTextColor, Brush.Color});
}

void TMetafileCanvasPrivate::MoveTo(int x, int y) { FPenPos = {x, y}; }

void TMetafileCanvasPrivate::LineTo(int x, int y) {
    FRecording.Ops.push_back(TLineOp{FPenPos.X, FPenPos.Y, x, y, Pen});
    FPenPos = {x, y};
}

void TMetafileCanvasPrivate::Polygon(const std::vector<QPoint>& points) {
    std::vector<QPoint>& pool = FRecording.PointPool;
    const auto start = static_cast<unsigned>(pool.size());
    pool.insert(pool.end(), points.begin(), points.end());
    FRecording.Ops.push_back(TPolygonOp{start, static_cast<unsigned>(points.size()), Pen, Brush});
}

void TMetafileCanvasPrivate::Rectangle(int left, int top, int right, int bottom) {
    FRecording.Ops.push_back(TRectangleOp{{left, top, right, bottom}, Pen, Brush});
}

void TMetafileCanvasPrivate::FillRect(const TRect& rect) { FRecording.Ops.push_back(TFillRectOp{rect, Brush}); }

void TMetafileCanvasPrivate::Draw(int x, int y, const TMetafile& image) { FRecording.Append(image.Content(), x, y); }

void TMetafileCanvasPrivate::StretchDraw(const TRect& rect, const QImage& image) {
    if (image.isNull()) return;
    FRecording.Ops.push_back(TImageOp{rect, FRecording.AddImage(image)});
}

TMetafileCanvas::TMetafileCanvas(TMetafile& target, TFontEngine& engine, TCanvasStart start)
    : FPrivate(std::make_unique<TMetafileCanvasPrivate>(target, engine, start)) {}
TMetafileCanvas::~TMetafileCanvas() = default;

const TCanvasFont& TMetafileCanvas::Font() const { return FPrivate->FFont; }
void TMetafileCanvas::SetFont(const TCanvasFont& font) { FPrivate->SetFont(font); }
uint64_t TMetafileCanvas::FontSelections() const { return FPrivate->FFontSelections; }
TLogFont TMetafileCanvas::SelectFont(const TLogFont& font) { return FPrivate->SelectFont(font); }
TPenSpec& TMetafileCanvas::Pen() { return FPrivate->Pen; }
const TPenSpec& TMetafileCanvas::Pen() const { return FPrivate->Pen; }
TBrushSpec& TMetafileCanvas::Brush() { return FPrivate->Brush; }
const TBrushSpec& TMetafileCanvas::Brush() const { return FPrivate->Brush; }
TBkMode TMetafileCanvas::BkMode() const { return FPrivate->BkMode; }
void TMetafileCanvas::SetBkMode(TBkMode mode) { FPrivate->BkMode = mode; }
TCountAnchor TMetafileCanvas::CountAnchor() const { return FPrivate->CountAnchor; }
void TMetafileCanvas::SetCountAnchor(TCountAnchor anchor) { FPrivate->CountAnchor = anchor; }

const TFontFace& TMetafileCanvas::Face() const { return FPrivate->CurrentFace(); }
const TTextMetrics& TMetafileCanvas::TextMetrics() const { return FPrivate->CurrentFace().Metrics(); }
int TMetafileCanvas::TextWidth(QStringView text) const { return FPrivate->TextWidth(text); }
int TMetafileCanvas::TextExtent(QStringView text, qsizetype count) const { return FPrivate->TextExtent(text, count); }
bool TMetafileCanvas::FitCount(QStringView text, int maxWidth, qsizetype& fit) const {
    return FPrivate->FitCount(text, maxWidth, fit);
}
void TMetafileCanvas::SetTextJustification(int extra, int count) { FPrivate->SetTextJustification(extra, count); }
void TMetafileCanvas::TextOut(int x, int y, QStringView text) { FPrivate->TextOut(x, y, text); }
void TMetafileCanvas::TextRect(const TRect& rect, int x, int y, QStringView text) {
    FPrivate->TextRect(rect, x, y, text);
}

void TMetafileCanvas::MoveTo(int x, int y) { FPrivate->MoveTo(x, y); }
void TMetafileCanvas::LineTo(int x, int y) { FPrivate->LineTo(x, y); }
TPoint TMetafileCanvas::PenPos() const { return FPrivate->FPenPos; }
void TMetafileCanvas::Polygon(const std::vector<QPoint>& points) { FPrivate->Polygon(points); }
void TMetafileCanvas::Rectangle(int left, int top, int right, int bottom) {
    FPrivate->Rectangle(left, top, right, bottom);
}
void TMetafileCanvas::FillRect(const TRect& rect) { FPrivate->FillRect(rect); }
void TMetafileCanvas::Draw(int x, int y, const TMetafile& image) { FPrivate->Draw(x, y, image); }
void TMetafileCanvas::StretchDraw(const TRect& rect, const QImage& image) { FPrivate->StretchDraw(rect, image); }

const TRecording& TMetafileCanvas::Recording() const { return FPrivate->FRecording; }
void TMetafileCanvas::ReserveLike(const TRecording& like) { FPrivate->ReserveLike(like); }
TRecordingMark TMetafileCanvas::Mark() const { return FPrivate->FRecording.Mark(); }
void TMetafileCanvas::MoveSince(const TRecordingMark& mark, int dx, int dy) {
    FPrivate->FRecording.MoveSince(mark, dx, dy);
}
TRecording TMetafileCanvas::TakeSince(const TRecordingMark& mark) { return FPrivate->TakeSince(mark); }
void TMetafileCanvas::ResetState() { FPrivate->ResetState(); }
bool TMetafileCanvas::RightToLeft() const { return FPrivate->RightToLeft; }
void TMetafileCanvas::SetRightToLeft(bool rightToLeft) { FPrivate->RightToLeft = rightToLeft; }
void TMetafileCanvas::Reopen(TMetafile& next) { FPrivate->Reopen(next); }

}  // namespace leaves
