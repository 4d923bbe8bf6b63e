// SPDX-License-Identifier: MIT
#pragma once
// TLeaves's inside: its state, grouped by concern (each struct in the header
// of the component files that own it), and the functions that work on it,
// defined in the component's files by concern. The layout helpers the text
// path calls for every line are inline here, as cheap as field reads. The
// public TLeaves calls in through d; these reach the widget through q.
#include "component/LeavesColumnsState.h"
#include "component/LeavesDeviceState.h"
#include "component/LeavesDocumentInfoState.h"
#include "component/LeavesEvents.h"
#include "component/LeavesFindState.h"
#include "component/LeavesGroupState.h"
#include "component/LeavesHeaderFooterState.h"
#include "component/LeavesLinksState.h"
#include "component/LeavesPageFlowState.h"
#include "component/LeavesPreviewState.h"
#include "component/LeavesStructureState.h"
#include "component/LeavesTextStyle.h"
#include "component/LeavesWordCheckState.h"
#include "component/LineBreak.h"
#include <leaves/Leaves.h>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

namespace leaves {

/// Runs Draw, which draws text on Canvas, as runs of a right-to-left
/// paragraph when RightToLeft; the canvas is left to right again after it.
template <class TDraw>
Q_ALWAYS_INLINE void DrawInDirection(TMetafileCanvas& canvas, bool rightToLeft, TDraw draw) {
    if (!rightToLeft) {
        draw();
        return;
    }
    canvas.SetRightToLeft(true);
    draw();
    canvas.SetRightToLeft(false);
}

class TLeavesPrivate {
public:
    explicit TLeavesPrivate(TLeaves* owner) : q(owner) {}

    TLeaves* const q;
    TPageRecording Pages;
    TLayoutCursor Cursor;
    TTextStyle Style;
    TDeviceState Device;
    THeaderFooterState HeaderFooter;
    TColumnsState Columns;
    TGroupState Group;
    TPreviewState Preview;
    TFindState Find;
    TDocumentInfoState Info;
    TLinksState Links;
    TStructureState Structure;
    TLeavesEvents Events;
    TWordCheckState Words;

    /// Calls an event's handler, when one is set, then emits its signal with
    /// the same arguments: a handler that changes an argument passed by
    /// reference (the key) is seen by the signal.
    template <class Handler, class Signal, class... Args>
    void Fire(const Handler& handler, Signal signal, Args&&... args) {
        if (handler) handler(q, args...);
        Q_EMIT(q->*signal)(args...);
    }

    /// Object and style word
    void CMFontChanged();
    int EncodeStyle() const;
    void DecodeStyle(int style);

    /// Metrics
    void LoadPrinterMetrics();
    void LoadScreenMetrics();
    /// Products are formed in 64 bits; results saturate to the int range.
    int MmToDeviceX(int64_t mm) const;
    int MmToDeviceY(int64_t mm) const;
    /// Pen width of rules and outlines: rule-width units scaled by the font
    /// size, one pixel more for a bold font when WiderWhenBold.
    int LinePenWidth(bool widerWhenBold) const;

    /// Page flow
    void RequireDocument() const;
    /// Closes the current page (footer) and starts the next one.
    void BreakPage();
    void ClearDocument();
    /// Opens the page canvas on Metafile, or moves the open one on to it.
    void OpenPageCanvas(TMetafile& metafile);
    /// Gives the open canvas the settings a newly opened page canvas has (the
    /// component font, its pen width, the canvas defaults otherwise).
    void RenewPageCanvas();
    /// The pen width a page canvas opens with: a screen pixel in device pixels.
    int PageCanvasPenWidth() const;
    /// Closes the canvas; a page closed for good gives back its spare room.
    void ClosePage();
    void ApplyFont();
    /// LineHeight when the base height is not known or spacing applies.
    int MeasureLineHeight();
    /// Whether the page position is below where a fresh page's body begins, so
    /// that a page break gives more room.
    bool BelowBodyTop() const;
    /// EnsureLineFits's uncommon case: begins the page or breaks it.
    /// Extra: device pixels a row needs beyond one line (its padding).
    void MakeRoomForLine(int64_t extra = 0);
    /// Whether margins (device pixels) leave room for an average character of
    /// the current font across and for one line down.
    bool MarginsLeaveRoom(int left, int right, int top, int bottom);
    /// Throws when the margins leave no room for text.
    void RequireRoomForText();

    /// Text primitives and lines
    void WriteAligned(QStringView text);
    void DrawRule(int x1, int x2, bool isDouble);
    /// One line of text, or a rule, as Style says. MayHoldToken false: the
    /// caller knows Text holds no '<', so no page-number token is looked for.
    void WriteLineItem(QStringView text, int style, bool mayHoldToken = true);
    void WriteWrapped(QStringView text);
    /// Draws one line, measured as Brk says (its noted tabs in Notes), with
    /// its tab stops; MoreFollows tells whether the paragraph goes on. Returns
    /// the text that overflowed after a tab stop, which goes in front of the
    /// paragraph's rest. Notes serves the searches made on the way.
    QString OutputTabbedLine(QStringView line, const TLineBreak& brk, TTabNotes& notes, bool moreFollows, int left,
                             int right);
    /// Looks the words up (when the check is on) and draws Text at (X, FYPos),
    /// as a run of a right-to-left paragraph when Style.RightToLeft; with
    /// HyphenAtEnd, the soft hyphen that ends Text as a hyphen.
    void CheckAndDraw(int x, QStringView text, bool hyphenAtEnd = false);

    /// Paragraph direction
    /// Whether Text runs right to left by Style.BiDiMode.
    bool RunsRightToLeft(QStringView text) const {
        return Style.BiDiMode != TBiDiMode::bdLeftToRight && ResolvesRightToLeft(text);
    }
    /// The same for a BiDiMode other than bdLeftToRight.
    bool ResolvesRightToLeft(QStringView text) const;
    /// Draws a segment of a wrapped line that begins at X of the line's own
    /// frame and is Width wide (measured when negative): the page's frame left
    /// to right; right to left, the same mirrored about the text area, so
    /// that the line begins at the right edge. HyphenAtEnd as for CheckAndDraw.
    Q_ALWAYS_INLINE void DrawLineSegment(int x, QStringView text, int64_t width, bool hyphenAtEnd = false) {
        if (!Style.RightToLeft) [[likely]] {
            CheckAndDraw(x, text, hyphenAtEnd);
            return;
        }
        DrawMirroredSegment(x, text, width, hyphenAtEnd);
    }
    /// DrawLineSegment's right-to-left case.
    void DrawMirroredSegment(int x, QStringView text, int64_t width, bool hyphenAtEnd);
    /// What turns a tab stop into the line's own frame: 0 left to right;
    /// right to left, where a stop counts from the sheet's right edge.
    int64_t TabStopShift() const;

    /// Header and footer
    void SaveStyle();
    void RestoreStyle();
    /// Begins the page: its header, refused (nothing drawn, the page not
    /// begun) when the margins, or the header and footer, leave no line.
    void DrawPageHeader();
    /// The header's entries, with their events and the style around them.
    void DrawHeaderEntries();
    void DrawPageFooter();
    void DrawHeaderFooterLines(const std::vector<THdrFtrEntry>& list);
    void InitFooterGap();
    /// An entry with the current style and margins, Flags or'ed with ExtraFlags.
    THdrFtrEntry NewHdrFtrEntry(const QString& text, int extraFlags) const;
    static int RuleFlag(bool isDouble);
    void AddFooterEntry(THdrFtrEntry entry);

    /// Groups
    /// Takes the open group, recorded on its page so far, off the page into
    /// its buffer, to be carried to the next page.
    void TakeGroupOffPage();
    /// Puts the group buffer on the new page below its header (and headings);
    /// HeadingsCurrent: the headings the group drew are still the current ones.
    void PlaceCarriedGroup(TMetafile& group, int height, bool headingsCurrent);
    /// Lays a carried group that does not fit below the header out again
    /// from its first operation, with ordinary page breaks.
    void FlowCarriedGroup(TRecording rest, int height);

    /// Outline entries and links
    /// Adds an outline entry at the current position; what AddBookmark does,
    /// and what a heading does when headings are to make entries.
    void AddBookmarkHere(const QString& title, int level);
    /// With HeadingBookmarks on and a heading role, Paragraph's outline entry.
    void BookmarkHeading(QStringView paragraph);
    /// Puts Place on the current page, or, while a group is open, holds it
    /// in the group's coordinates.
    void PlaceHere(TPagePlace& place) const;
    /// Adds Link over RectMm, placed as the drawing calls place a rectangle.
    void AddLinkAt(const TRect& rectMm, TLink link);
    /// Puts the group's held places whose tops are above Before (group
    /// coordinates) on the current page, Dy lower.
    void PlaceGroupPlaces(int64_t dy, int64_t before = INT64_MAX);
    /// The link under OnBox (preview box pixels) on the shown page, or null.
    const TLink* LinkAt(QPoint onBox) const;
    /// Follows the link under OnBox: its page is shown, a URL opened once the
    /// user agrees; false when there is none.
    bool FollowLinkAt(QPoint onBox);
    /// Begins a page that a carried group goes on: its header, and the
    /// column headings its rows need unless HeadingsDrawn.
    void BeginCarriedGroupPage(bool headingsDrawn);

    /// Columns
    void GetColumn(int index, TColumnRec& rec) const;
    /// Makes sure a line fits and draws the heading rows when they are due on
    /// this page, first breaking the page when they and two lines do not fit.
    /// False when heading rows that fit on no page left the line below them
    /// unchecked.
    bool BeginColumnedLine();
    void DrawColumnHeaders();
    /// One columned row at the current position, then its advance (a line and
    /// its padding); unless LineChecked, it first makes sure the row fits.
    void WriteColumnCells(const QStringList& fields, bool lineChecked = false);
    TCellPadding CellPadding() const;
    /// What a columned row needs beyond one line: its padding above and below.
    int64_t RowExtra() const;
    /// As EnsureLineFits, for a columned row with its padding.
    void EnsureRowFits();
    /// Counts a body row and fills it when it is one of the shaded ones;
    /// returns whether it did.
    bool ShadeColumnRow();
    /// The leftmost and rightmost edges of the columns.
    std::pair<int, int> ColumnsSpan() const;
    /// Draws a line from (X1, Y) to (X2, Y) with the canvas's pen at Width,
    /// leaving the pen as it was.
    void DrawTableLine(int x1, int x2, int y, int width);
    /// Outlines every column's cell between Top and Bottom.
    void DrawCellGrid(int top, int bottom);

    /// Word check
    /// Looks up the words of Text; in a line of a paragraph (Words.InLine)
    /// the broken word of the line before goes on at its start, and the word
    /// the line ends inside of (Words.EndsInWord) waits for the next line.
    void CollectUnknownWords(QStringView text);
    /// Looks up one run or word of a run (lower case), found on Page: it is
    /// a word when it begins with a letter, less its trailing apostrophes,
    /// hyphens and joiners.
    void CheckWord(QStringView piece, int page);
    /// Around the drawing of a paragraph's line, when the check is on: the
    /// line's words go on from Broken, the paragraph's broken word, and the
    /// word it ends inside of (Text parted at LineEnd and RestStart) goes
    /// back there. Not a scope guard: the hot text path stays without one.
    void BeginCheckedLine(QStringView text, qsizetype lineEnd, qsizetype restStart, TBrokenWord& broken);
    void EndCheckedLine(TBrokenWord& broken);
    /// Looks up a broken word that no line went on with.
    void ListBrokenWord(TBrokenWord& broken);
    /// Lists the held unknown words from index From on with the current page.
    void ListHeldUnknownWords(size_t from = 0);

    /// Structure
    /// Adds an element of Type under Parent (-1: the document), in the order
    /// written; an element of the document's own closes an open table.
    int AddElement(TStructType type, int parent = -1, const QString& altText = {});
    /// What a paragraph or picture begun now is: a new element of Type, or,
    /// inside the header or footer (also what their handlers write), the
    /// artifact being written.
    TStructMark NewContent(TStructType type, const QString& altText = {});
    /// A new paragraph in the current structure role.
    TStructMark NewParagraph();
    /// What a rule or shape drawn now is: an artifact, of the header's or
    /// footer's inside them.
    TStructMark NewArtifact() const;
    /// What the page records from here on belongs to Target.
    void MarkContent(const TStructMark& target);
    /// The open group leaves its page from operation Op on: its marks go with it.
    void TakeGroupMarks(size_t op);
    /// The carried group's first Count operations went onto the page from
    /// operation At: their marks follow, and the rest stay, counted from Count.
    void PlaceGroupMarks(size_t at, size_t count);
    /// A row of Cells in the open table (opened here when none is), its
    /// cells heading cells while heading rows are drawn; returns the first
    /// cell's element.
    int TagRow(qsizetype cells);
    /// Whether what is being recorded now is header, footer or repeated headings.
    bool InPageFurniture() const;

    /// Printing
    bool PrinterChanged();
    /// Page indexes of a 1-based range, ToPage 0 meaning the last page; empty
    /// when First > Last.
    struct TPageRange {
        int First, Last;
    };
    TPageRange PageRange(int fromPage, int toPage) const;
    std::vector<int> RangePages(int fromPage, int toPage) const;

    /// Preview
    int DeviceToScreenX(int value) const;
    int DeviceToScreenY(int value) const;
    void PositionPreviewBox();
    int WidthZoom() const;
    void PaintPreview(QPainter& painter);
    void CreateWnd();
    /// Lays the preview out again for the current mode: fit and width recompute
    /// the zoom, a percentage keeps it.
    void ApplyZoomMode();
    /// The line step and the box for the zoom in FZoom.
    void ApplyZoom();

    /// Navigation
    void GotoPage(int page, int vertPos);
    void ZoomAt(int x, int y, bool zoomIn);
    void ZoomTimerTick();
    void PreviewMouseDown(QMouseEvent& event);
    void PreviewMouseUp(QMouseEvent& event);

    /// Find
    /// Marks the matches of the shown page on the preview's Sheet, translucent,
    /// the current one stronger; the page images never hold them.
    void PaintMatches(QPainter& painter, const QRect& sheet) const;

    /// Per-line layout, inline for the text path.
    /// The height of a line in the current font and line spacing. The font's
    /// base height is measured again after each font change; single spacing
    /// (and the header and footer, which have no other) returns it as it is.
    int LineHeight() {
        const bool plain = HeaderFooter.InHeaderFooter || Style.LineSpacing == TLineSpacing::lsSingle;
        return Cursor.BaseLineHeight != 0 && plain ? Cursor.BaseLineHeight : MeasureLineHeight();
    }
    /// The page position where the body ends and the footer's gap begins.
    int ContentLimit() const {
        // A footer reserve taller than the page would put the footer above the
        // top margin, over the header: the limit, and the footer below it, stay
        // at or below the top margin.
        const int64_t limit = std::max<int64_t>(
            int64_t{Device.Metrics.PageHeight} - Cursor.BottomMargin - HeaderFooter.FooterHeight, Cursor.TopMargin);
        return static_cast<int>(std::min<int64_t>(limit, INT_MAX));
    }
    /// Whether N lines, and Extra device pixels more, fit below the position.
    Q_ALWAYS_INLINE bool LinesFit(int n, int64_t extra = 0) {
        const int64_t bottom = int64_t{Cursor.YPos} + int64_t{n} * LineHeight() + extra;
        // An open group counts from its top, and its limit is the room it had there.
        return bottom < (Group.Metafile ? Group.Limit : ContentLimit());
    }
    /// Begins the page if needed and breaks it when the next line does not
    /// fit; the common case, a begun page with room, is decided here.
    Q_ALWAYS_INLINE void EnsureLineFits() {
        if (HeaderFooter.InHeaderFooter || (Cursor.PageBegun && LinesFit(1))) return;
        MakeRoomForLine();
    }
    void GetTextArea(int& left, int& right) const {
        left = Cursor.LeftMargin;
        right = static_cast<int>(
            std::clamp<int64_t>(int64_t{Device.Metrics.PageWidth} - Cursor.RightMargin, INT_MIN, INT_MAX));
    }
    /// Begins the page if needed, then moves down Count lines.
    void AdvanceLines(int count) {
        // A footer's own line advances must not begin the page it finishes. The
        // header comes before the line height is read: it may change the font.
        if (!Cursor.PageBegun && !HeaderFooter.InHeaderFooter) DrawPageHeader();
        Cursor.YPos =
            static_cast<int>(std::clamp<int64_t>(Cursor.YPos + int64_t{count} * LineHeight(), INT_MIN, INT_MAX));
    }
};

/// Marks what is recorded while it lives as Target's, and then as what was
/// being recorded before.
class TContentScope {
public:
    TContentScope(TLeavesPrivate& d, const TStructMark& target) : FD(d), FSaved(d.Structure.Current) {
        d.MarkContent(target);
    }
    ~TContentScope() { FD.MarkContent(FSaved); }
    TContentScope(const TContentScope&) = delete;
    TContentScope& operator=(const TContentScope&) = delete;

private:
    TLeavesPrivate& FD;
    const TStructMark FSaved;
};

/// What an artifact of Kind is.
inline TStructMark Artifact(TArtifactKind kind) { return {0, kArtifact, kind}; }

}  // namespace leaves
