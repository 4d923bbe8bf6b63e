// SPDX-License-Identifier: MIT
#pragma once
// TLeaves: the report engine and, at the same time, the scrolling control that
// previews the pages it has recorded. A caller starts a document, sets margins,
// font, alignment and tab stops, writes text, and ends the document; every page
// is kept as a recorded image in device pixels for preview and printing.
//
// The class is implemented over several files, one per concern:
//   LeavesObject.cpp       construction, font notification, style word
//   LeavesMetrics.cpp      device metrics and millimetre conversion
//   LeavesPageFlow.cpp     document, pages, line height and page break
//   LeavesTextPrimitives.cpp  word wrap, aligned, positioned and rotated text, rules
//   LeavesTextLines.cpp    multi-line text, tab stops, justification
//   LeavesHeaderFooter.cpp page header and footer
//   LeavesColumns.cpp      columns and column headings
//   LeavesGroups.cpp       keep-together groups
//   LeavesGraphics.cpp     rectangles, bitmaps and arrows
//   LeavesWordCheck.cpp    unknown-word collection
//   LeavesZoom.cpp         preview sheet, zoom and shown page
//   LeavesNavigation.cpp   keys, mouse zoom, zoom timer and wheel
//   LeavesPrint.cpp        paper name, printing a page range, PDF export
//   LeavesFind.cpp         finding text on every page, the preview's highlight
#include <leaves/Export.h>
#include <leaves/Font.h>
#include <leaves/Geometry.h>
#include <leaves/InputCodes.h>
#include <leaves/Metafile.h>
#include <leaves/MetafileCanvas.h>
#include <leaves/Printer.h>
#include <leaves/ScrollBox.h>
#include <leaves/StringList.h>
#include <QColor>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QTimer;

namespace leaves {

class TPageTextIndex;
class TPreviewBox;
class TShownPage;
class TLeaves;
struct TLineBreak;
struct TTabNotes;

/// How a paragraph is aligned between the margins.
enum class TTextAlign : unsigned char { taLeft, taRight, taCenter, taJustified };
/// The line height: single, one and a half, or double.
enum class TLineSpacing : unsigned char { lsSingle, lsOneAndHalf, lsDouble };
/// How the preview's zoom is chosen: a percentage, the whole page, or the page's width.
enum class TZoomStatus : unsigned char { zsPercent, zsFit, zsWidth };
/// How a column places its text: from the left edge, against the right edge, or as an amount.
enum class TColumnKind : unsigned char { ckLeft, ckRight, ckCurrency };

/// An event with only its sender.
using TNotifyEvent = std::function<void(TLeaves* sender)>;
/// An event with the number of the page that begins (from 1).
using TNewPageEvent = std::function<void(TLeaves* sender, int pageNumber)>;
/// An event with the new zoom and how it was chosen.
using TZoomChangedEvent = std::function<void(TLeaves* sender, int zoom, TZoomStatus status)>;
/// A key press as a virtual-key number (which the handler may change) and the modifiers.
using TKeyEvent = std::function<void(TLeaves* sender, TKey& key, TShiftState shift)>;
/// X and Y in the component's client coordinates.
using TMouseEvent = std::function<void(TLeaves* sender, TMouseButton button, TShiftState shift, int x, int y)>;

/// A header or footer entry: its style word, font name and the margins in force
/// when it was added.
struct THdrFtrRec {
    int Flags = 0;        ///< The style word: font size, alignment, style, rule or position.
    QString FontName;     ///< The font's face name.
    int LeftMargin = 0;   ///< The left margin, device pixels.
    int RightMargin = 0;  ///< The right margin, device pixels.
};

/// A header or footer line: its text and how it is drawn.
struct THdrFtrEntry {
    QString Text;    ///< The text ("<<pagenumber>>" becomes the page's number).
    THdrFtrRec Rec;  ///< How it is drawn.
};

/// A column: edges in device pixels from the page's left edge.
struct TColumnRec {
    int Left = 0;                            ///< The left edge.
    int Right = 0;                           ///< The right edge.
    TColumnKind Kind = TColumnKind::ckLeft;  ///< How the text is placed.
};

/// A row of column headings: the texts, each followed by a NUL, and the style
/// word in force when the row was added.
struct TColumnHeaderRow {
    QString Texts;  ///< The headings, each followed by a NUL.
    int Style = 0;  ///< The style word.
};

/// How FindText compares.
struct TFindOptions {
    bool MatchCase = false;   ///< Compare the text as drawn instead of case-folded.
    bool WholeWords = false;  ///< A match neither starts nor ends inside a word.
};

/// A match of FindText: its page (1-based) and the rectangle it covers there, device pixels.
struct TFindMatch {
    int Page = 0;                                                            ///< The page, from 1.
    TRect Rect;                                                              ///< What it covers, device pixels.
    friend bool operator==(const TFindMatch&, const TFindMatch&) = default;  ///< Member-wise comparison.
};

/// The device a document is laid out for: the printer's name and the metrics
/// read for it.
struct TDeviceMetrics {
    QString PrinterName;  ///< The printer's name; empty for the screen.
    /// Horizontal and vertical pixels per inch.
    ///@{
    int DpiX = 0, DpiY = 0;
    ///@}
    /// The sheet, device pixels.
    ///@{
    int PageWidth = 0, PageHeight = 0;
    ///@}
    /// The printable area's corner, device pixels.
    ///@{
    int OffsetX = 0, OffsetY = 0;
    ///@}
    friend bool operator==(const TDeviceMetrics&, const TDeviceMetrics&) = default;  ///< Member-wise comparison.
};

/// Unit-level routines.
/// Whether the system knows at least one printer; false when the printer system cannot answer.
LEAVES_EXPORT bool PrinterInstalled();
/// The current printer's name, at most 256 characters; throws Exception when there is none.
LEAVES_EXPORT QString GetPrinterName();
/// The current printer's paper by name; "Unknown paper" when it cannot be asked.
LEAVES_EXPORT QString GetPaperName();
/// S without its trailing spaces and tabs.
LEAVES_EXPORT QString TrimRightBlanks(const QString& s);
/// The same as a view into S.
LEAVES_EXPORT QStringView TrimRightBlanks(QStringView s);
/// Cuts Text at a word boundary so that it fits MaxWidth on Canvas; the
/// remainder goes to Rest. When nothing fits, Text becomes empty and Rest holds
/// the whole text (less its leading spaces).
LEAVES_EXPORT void SplitToFit(const TMetafileCanvas& canvas, QString& text, QString& rest, int maxWidth);
/// Replaces the first page-number token of Text (letters compared without case).
LEAVES_EXPORT QString SubstitutePageNumber(const QString& text, int pageNumber);
/// The same without a copy: Text itself when it holds no token, else the
/// substituted text, kept in Storage.
LEAVES_EXPORT QStringView SubstitutePageNumber(QStringView text, int pageNumber, QString& storage);
/// Draws the whole Bitmap stretched into Rect (device pixels); the canvas keeps
/// a shared handle to the bitmap's pixels, so a bitmap over a buffer of the
/// caller's (QImage's foreign-data constructors) must outlive the page images.
LEAVES_EXPORT void DrawBitmapOnCanvas(TMetafileCanvas& canvas, const TRect& rect, const QImage& bitmap);
/// Draws a line from FromPt to ToPt with a right-angled triangular head of
/// HeadSize pixels at ToPt: filled with the pen colour when Filled, else with
/// the brush colour. Coinciding ends or a head size of 0 or less draw no head.
LEAVES_EXPORT void DrawArrowOnCanvas(TMetafileCanvas& canvas, const TPoint& fromPt, const TPoint& toPt, int headSize,
                                     bool filled);
/// A leading "-" becomes a pair of parentheses: "-5" gives "(5)".
LEAVES_EXPORT QString NegToParentheses(const QString& s);
/// Takes the text before Row's first NUL and leaves Row with what follows it;
/// a row without a NUL is taken whole.
LEAVES_EXPORT QString PopField(QString& row);

/// The report engine and, at the same time, the scrolling control that
/// previews the pages it has recorded. Start a document with BeginDoc, set
/// margins, font, alignment, tab stops, columns, header and footer, write text,
/// rows and graphics, and end it with EndDoc; each page is kept as a TMetafile
/// in the pixels of the device it is laid out for, for preview (this widget),
/// Print and ExportPdf. Positions and sizes are whole millimetres.
class LEAVES_EXPORT TLeaves : public TScrollBox {
public:
    /// Owner must be a window; anything else is refused with an Exception.
    explicit TLeaves(QWidget* owner);
    ~TLeaves() override;

    // --- Published properties -------------------------------------------------
    /// Whether negative amounts in currency columns are shown in parentheses ("-5" as "(5)").
    bool NegsToParenthesesInCurrCols() const { return FNegsToParenthesesInCurrCols; }
    /// Sets whether negative amounts get parentheses.
    void SetNegsToParenthesesInCurrCols(bool v) { FNegsToParenthesesInCurrCols = v; }
    /// The hanging indent of wrapped text in millimetres (negative: the first line sticks out); BeginDoc sets 0.
    int HangIndent() const { return FHangIndent; }
    /// Sets the hanging indent, millimetres.
    void SetHangIndent(int mm) { FHangIndent = mm; }
    /// The line spacing of body text.
    TLineSpacing LineSpacing() const { return FLineSpacing; }
    /// Sets the line spacing.
    void SetLineSpacing(TLineSpacing v) { FLineSpacing = v; }
    /// The shape of the page as last measured; writing takes effect at the next
    /// reading of the metrics.
    TPrinterOrientation Orientation() const;
    /// The orientation the next document is laid out in (read at BeginDoc).
    void SetOrientation(TPrinterOrientation v) { FOrientation = v; }
    /// The alignment of text written from now on; BeginDoc sets taLeft.
    TTextAlign TextAlign() const { return FTextAlign; }
    /// Sets the alignment.
    void SetTextAlign(TTextAlign v) { FTextAlign = v; }
    /// The preview's zoom in percent.
    int Zoom() const { return FZoom; }
    /// 10 to 200: that percentage; -1: the page's width fills the window; -2:
    /// the whole page fits. Other values are ignored.
    void SetZoom(int value);
    /// How the zoom is chosen now.
    TZoomStatus ZoomStatus() const { return FZoomStatus; }
    /// Whether documents are laid out in screen pixels even when a printer is installed.
    bool ForceScreenResolution() const { return FForceScreenResolution; }
    /// Sets whether to lay out in screen pixels (read at BeginDoc).
    void SetForceScreenResolution(bool v) { FForceScreenResolution = v; }
    /// The paper documents are laid out on when no printer is installed, in
    /// screen pixels and turned by Orientation; A4 unless set.
    const QPageSize& ScreenPaper() const { return FScreenPaper; }
    /// Sets the paper used without a printer (read at BeginDoc); an invalid
    /// one is refused with an Exception.
    void SetScreenPaper(const QPageSize& paper);
    /// The font of text written from now on; changes apply at once.
    TFont& Font() { return FFont; }
    /// The font of text written from now on.
    const TFont& Font() const { return FFont; }
    /// The background colour of the preview area around the sheet.
    QColor Color() const { return FColor; }
    /// Sets the background colour of the preview area.
    void SetColor(const QColor& c);

    /// Fired when a page begins, with its number (from 1).
    TNewPageEvent OnNewPage;
    /// Fired just before and just after a page's header is drawn.
    ///@{
    TNotifyEvent OnStartPageHeader, OnEndPageHeader;
    ///@}
    /// Fired just before and just after a page's footer is drawn.
    ///@{
    TNotifyEvent OnStartPageFooter, OnEndPageFooter;
    ///@}
    /// Fired just before and just after the column heading rows are drawn.
    ///@{
    TNotifyEvent OnStartColumnHeader, OnEndColumnHeader;
    ///@}
    /// Fired when the preview shows another page.
    TNotifyEvent OnPreviewPageChanged;
    /// Fired once per zoom change, with the zoom the layout settled at.
    TZoomChangedEvent OnZoomChanged;
    /// Fired for each key press after the component has handled it.
    TKeyEvent OnKeyDown;
    /// Assigning OnMouseDown switches the mouse zoom off: clicks go to it instead.
    TMouseEvent OnMouseDown;
    /// Fired when a mouse button is released over the preview.
    TMouseEvent OnMouseUp;

    // --- Public properties ----------------------------------------------------
    /// The page the preview shows (from 1; 0 before a document).
    int PreviewPage() const { return FPreviewPage; }
    /// Shows Page (from 1), clamped to the pages there are.
    void SetPreviewPage(int page);
    /// The known words (owned by the caller); with UnknownWords, BeginDoc switches the word check on.
    TStringList* Dictionary() const { return FDictionary; }
    /// Sets the known words; the list must outlive the document.
    void SetDictionary(TStringList* list) { FDictionary = list; }
    /// Receives each word written that Dictionary lacks, with its page number (owned by the caller).
    TStringList* UnknownWords() const { return FUnknownWords; }
    /// Sets the list of unknown words; BeginDoc empties it.
    void SetUnknownWords(TStringList* list) { FUnknownWords = list; }

    // --- Metrics ----------------------------------------------------------------
    /// The sheet's width (Size.X) and height (Size.Y) in millimetres.
    void GetPaperSizeMm(TPoint& size) const;
    /// The current vertical position in millimetres from the sheet's top edge.
    int GetYPos() const;
    /// Moves the current vertical position to Mm from the sheet's top edge.
    void SetYPos(int mm);

    // --- Document and page flow ------------------------------------------------
    /// Starts a new document (the old pages go): reads the printer's metrics, resets
    /// margins (10 mm), alignment, indent, header, footer, columns and tab stops,
    /// and begins page 1.
    void BeginDoc();
    /// Ends the document: closes an open group and the last page (a trailing
    /// empty page is dropped) and shows the first page.
    void EndDoc();
    /// Ends the current page (its footer) and begins the next.
    void NewPage();
    /// Moves down one line, breaking the page when the next line would not fit.
    void NewLine();
    /// Moves down Count lines.
    void NewLines(int count);
    /// The margins, millimetres from each edge of the sheet.
    void SetMargins(const TRect& rectMm);
    /// The number of pages recorded.
    int PageCount() const { return static_cast<int>(FPageList.size()); }
    /// The open recording canvas of the page being written, or nullptr; a caller
    /// may set its pen, for the colour of an arrow.
    TMetafileCanvas* PageCanvas() const { return FPageCanvas.get(); }
    /// Page images, page 1 first (index 0).
    const TMetafile& Page(int index) const { return *FPageList.at(static_cast<size_t>(index)); }

    // --- Text -------------------------------------------------------------------
    /// Writes Text on the current line starting XMm from the sheet's left edge.
    void WriteTextAt(const QString& text, int xMm);
    /// Writes Text at XMm turned Angle degrees counter-clockwise about its top-left corner.
    void WriteAngledText(const QString& text, int xMm, int angle);
    /// Writes Text as paragraphs (split at CR, LF and CR LF): wrapped and aligned
    /// between the margins, with tab stops, page breaks and the word check.
    void WriteText(const QString& text);
    /// Tab stops in millimetres from the sheet's left edge (at most 20).
    void SetTabstops(std::initializer_list<int> tabs) { SetTabstops(std::vector<int>(tabs)); }
    /// Tab stops in millimetres from the sheet's left edge (at most 20).
    void SetTabstops(const std::vector<int>& tabs);

    // --- Printing and export ---------------------------------------------------
    /// Prints pages FromPage to ToPage (1-based; ToPage 0 is the last page) as
    /// one job on the application's printer; a job that fails is not printed.
    void Print(int fromPage, int toPage);
    /// The same for the pages listed (1-based), in the order given; a page the
    /// document does not have is refused before the job begins.
    void Print(const std::vector<int>& pages);
    /// Writes the same pages one to one to a PDF file; throws an Exception naming
    /// the file and the reason when it cannot, leaving no file behind.
    void ExportPdf(const QString& fileName, int fromPage, int toPage);
    /// The same for the pages listed (1-based), in the order given.
    void ExportPdf(const QString& fileName, const std::vector<int>& pages);

    // --- Header, footer, columns, groups ----------------------------------------
    // Entries keep the font, alignment and margins current when added.
    /// Adds a header line with Text; "<<pagenumber>>" becomes the page's number.
    void AddHeaderText(const QString& text);
    /// Adds a header entry at XMm from the sheet's left edge (1 to 65535); it
    /// shares its line with the entry after it.
    void AddHeaderTextAt(const QString& text, int xMm);
    /// Adds a single or double rule to the header.
    void AddHeaderLine(bool isDouble);
    /// Each footer entry reserves one line at the bottom of every page.
    void AddFooterText(const QString& text);
    /// Adds a single or double rule to the footer.
    void AddFooterLine(bool isDouble);
    /// Removes every header entry.
    void ClearHeader();
    /// Removes every footer entry and the room they reserved.
    void ClearFooter();
    /// Columns: edges in millimetres from the page's left edge; returns the index.
    int AddColumn(int leftMm, int rightMm, TColumnKind kind);
    /// Adds a row of column headings, the first for column 0, drawn above the
    /// rows of every page.
    void AddColumnHeader(const QStringList& texts);
    /// Writes one row, a field per column, and moves down one line.
    void WriteColumns(const QStringList& fields);
    /// Draws a single or double rule across every currency column and moves down one line.
    void DrawColumnLines(bool isDouble);
    /// Removes every column and heading row.
    void ClearColumns();
    /// Removes every heading row.
    void ClearColumnHeaders();
    /// Keeps the output up to EndGroup on one page: when it does not fit below
    /// the position where it began, it moves whole to the next page.
    void BeginGroup();
    /// Places the open group and closes it; does nothing when none is open.
    void EndGroup();

    // --- Graphics, in millimetres from the page's (or group's) top-left corner;
    // none of them moves the current position.
    /// Outlines the rectangle with the canvas's pen.
    void DrawRectangle(int leftMm, int topMm, int rightMm, int bottomMm);
    /// The whole bitmap stretched to fill RectMm; the bitmap is not changed.
    void DrawBitmap(const TRect& rectMm, const QImage& bitmap);
    /// Draws a line from FromMm to ToMm with a triangular head of HeadSizeMm at
    /// ToMm, filled with the pen colour when Filled, else with the brush colour.
    void DrawArrow(const TPoint& fromMm, const TPoint& toMm, int headSizeMm, bool filled);

    // --- Find, in a finished document ---------------------------------------------
    /// Every match of Text on every page (case-insensitive unless MatchCase),
    /// in page order, each with its rectangle in device pixels; they replace
    /// the last search's and are marked in the preview. Throws while a
    /// document is being written.
    const std::vector<TFindMatch>& FindText(const QString& text, const TFindOptions& options = {});
    /// Turns to the match's page, scrolls it into view and marks it as the
    /// current one; False (and nothing changes) when there is no such match.
    bool ShowMatch(int index);
    /// Removes the marks from the preview.
    void ClearMatches();
    /// The last search's matches, in page order.
    const std::vector<TFindMatch>& Matches() const { return FMatches; }
    /// The index of the match last shown; -1 when none is.
    int CurrentMatch() const { return FCurrentMatch; }

protected:
    /// Lays the preview out again for the new client size.
    void Resize() override;
    /// Lays the preview out when first shown.
    void showEvent(QShowEvent* event) override;
    /// Stops the zoom timer.
    void hideEvent(QHideEvent* event) override;

    /// Navigation: the handlers below run for the translated Qt events and may
    /// be overridden. KeyDown ends by firing OnKeyDown, MouseDown by firing
    /// OnMouseDown, MouseUp by firing OnMouseUp.
    virtual void KeyDown(TKey& key, TShiftState shift);
    /// A button pressed over the preview: zooms in (left) or out (right) unless
    /// OnMouseDown is assigned, then fires OnMouseDown.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    /// A button released: stops a held zoom, then fires OnMouseUp.
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    /// One wheel step: a line up or down, as the Up and Down keys.
    virtual bool DoMouseWheel(TShiftState shift, int wheelDelta, QPoint mousePos);
    /// Claims the navigation keys before shortcuts can take them.
    bool event(QEvent* event) override;
    /// Translates the key to KeyDown; keys it does not use go on to the parent.
    void keyPressEvent(QKeyEvent* event) override;
    /// Translates the press to MouseDown.
    void mousePressEvent(QMouseEvent* event) override;
    /// Translates the release to MouseUp.
    void mouseReleaseEvent(QMouseEvent* event) override;
    /// Scrolls a line per 120 units, or zooms around the pointer with Ctrl.
    void wheelEvent(QWheelEvent* event) override;

private:
    friend class TLeavesProbe;  ///< white-box access for the tests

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
    /// The height of a line in the current font and line spacing. The font's
    /// base height is measured again after each font change; single spacing
    /// (and the header and footer, which have no other) returns it as it is.
    int LineHeight() {
        const bool plain = FInHeaderFooter || FLineSpacing == TLineSpacing::lsSingle;
        return FBaseLineHeight != 0 && plain ? FBaseLineHeight : MeasureLineHeight();
    }
    /// LineHeight when the base height is not known or spacing applies.
    int MeasureLineHeight();
    /// The page position where the body ends and the footer's gap begins.
    int ContentLimit() const {
        // A footer reserve taller than the page would put the footer above the
        // top margin, over the header: the limit, and the footer below it, stay
        // at or below the top margin.
        const int64_t limit = std::max<int64_t>(int64_t{FPageHeight} - FBottomMargin - FFooterHeight, FTopMargin);
        return static_cast<int>(std::min<int64_t>(limit, INT_MAX));
    }
    bool LinesFit(int n) {
        const int64_t bottom = int64_t{FYPos} + int64_t{n} * LineHeight();
        // An open group counts from its top, and its limit is the room it had there.
        return bottom < (FGroupMetafile ? FGroupLimit : ContentLimit());
    }
    /// Whether the page position is below where a fresh page's body begins, so
    /// that a page break gives more room.
    bool BelowBodyTop() const;
    /// Begins the page if needed and breaks it when the next line does not
    /// fit; the common case, a begun page with room, is decided here.
    void EnsureLineFits() {
        if (FInHeaderFooter || (FPageBegun && LinesFit(1))) return;
        MakeRoomForLine();
    }
    void MakeRoomForLine();
    /// Whether margins (device pixels) leave room for an average character of
    /// the current font across and for one line down.
    bool MarginsLeaveRoom(int left, int right, int top, int bottom);
    /// Throws when the margins leave no room for text.
    void RequireRoomForText();
    void GetTextArea(int& left, int& right) const {
        left = FLeftMargin;
        right = static_cast<int>(std::clamp<int64_t>(int64_t{FPageWidth} - FRightMargin, INT_MIN, INT_MAX));
    }
    /// Begins the page if needed, then moves down Count lines.
    void AdvanceLines(int count) {
        // A footer's own line advances must not begin the page it finishes. The
        // header comes before the line height is read: it may change the font.
        if (!FPageBegun && !FInHeaderFooter) DrawPageHeader();
        FYPos = static_cast<int>(std::clamp<int64_t>(FYPos + int64_t{count} * LineHeight(), INT_MIN, INT_MAX));
    }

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
    /// Looks the words up (when the check is on) and draws Text at (X, FYPos).
    void CheckAndDraw(int x, QStringView text);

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
    /// One columned row at the current position, then a line advance; unless
    /// LineChecked, it first makes sure the line fits.
    void WriteColumnCells(const QStringList& fields, bool lineChecked = false);

    /// Word check
    void CollectUnknownWords(QStringView text);
    /// Lists the held unknown words from index From on with the current page.
    void ListHeldUnknownWords(size_t from = 0);

    /// Printing
    TDeviceMetrics CurrentMetrics() const;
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

    /// Fields, in declaration order.
    TPreviewBox* FPreviewBox = nullptr;  ///< owned as a Qt child
    std::unique_ptr<TMetafileCanvas> FPageCanvas;
    /// The open group's buffer, assigned exactly while a group is open; the
    /// group is recorded on its page from FGroupStart, and goes into the
    /// buffer only when a page break carries it to the next page.
    std::unique_ptr<TMetafile> FGroupMetafile;
    TRecordingMark FGroupStart;
    std::unique_ptr<TMetafile> FSpareGroupMetafile;  ///< an ended group's empty buffer, for the next group
    /// The component font as ApplyFont last selected it on the page canvas.
    TCanvasFont FCanvasFont;
    /// The page canvas's font selections when ApplyFont last selected the
    /// component font there.
    uint64_t FAppliedFontSelections = 0;
    std::vector<std::unique_ptr<TMetafile>> FPageList;
    std::vector<THdrFtrEntry> FHeaderList;
    std::vector<THdrFtrEntry> FFooterList;
    std::vector<TColumnRec> FColumnList;
    std::vector<TColumnHeaderRow> FColumnHeaderList;
    QTimer* FZoomTimer = nullptr;  ///< owned as a Qt child
    bool FCheckWords = false;
    TStringList* FUnknownWords = nullptr;  ///< not owned
    TStringList* FDictionary = nullptr;    ///< not owned
    std::array<int, 20> FTabStops{};
    int FTabCount = 0;
    QString FPrinterName;
    TPrinterOrientation FOrientation = TPrinterOrientation::poPortrait;
    int FLineUnit = 0;
    int FPageNumber = 0;
    int FPreviewPage = 0;
    bool FZoomIn = false;
    int FBaseLineHeight = 0;
    TLineSpacing FLineSpacing = TLineSpacing::lsSingle;
    int FYPos = 0;
    int FHangIndent = 0;
    TTextAlign FTextAlign = TTextAlign::taLeft;
    int FLeftMargin = 0;
    int FTopMargin = 0;
    int FRightMargin = 0;
    int FBottomMargin = 0;
    bool FHasPrinter = false;
    int FDpiX = 0;
    int FDpiY = 0;
    int FPageWidth = 0;
    int FPageHeight = 0;
    int FOffsetX = 0;
    int FOffsetY = 0;
    TDeviceMetrics FLayoutDevice;  ///< what the current document is laid out for
    int FZoom = 0;
    TZoomStatus FZoomStatus = TZoomStatus::zsPercent;
    bool FApplyingZoom = false;  ///< a zoom change is being laid out
    bool FNegsToParenthesesInCurrCols = false;
    bool FForceScreenResolution = false;
    QPageSize FScreenPaper{QPageSize::A4};
    bool FPageBegun = false;
    int FBodyTop = 0;  ///< where a body begins on a fresh page: top margin plus this page's header
    int FFooterHeight = 0;
    int FFooterGap = 0;
    bool FInHeaderFooter = false;
    bool FColumnHeaderDone = false;
    bool FColumnHeadersUnfit = false;  ///< the heading rows do not fit on a fresh page
    bool FGroupHasColumnHeader = false;
    bool FGroupHasColumns = false;
    int FGroupLimit = 0;
    int FGroupTop = 0;
    /// Found inside the open group, or in a header that may yet be refused:
    /// listed with the page they land on.
    std::vector<QString> FHeldUnknownWords;
    bool FHoldUnknownWords = false;  ///< a header is being drawn
    int FSavedStyle = 0;
    QString FSavedFontName;
    TTextAlign FSavedTextAlign = TTextAlign::taLeft;
    int FSavedLeftMargin = 0;
    int FSavedRightMargin = 0;

    TFont FFont;
    QColor FColor;
    bool FWndCreated = false;
    /// Wheel turns not yet worth a whole step (120 units), for scrolling and
    /// for Ctrl + wheel zooming.
    int FWheelRest = 0;
    int FZoomWheelRest = 0;

    /// The shown page with its texts laid out, made at its first paint.
    std::unique_ptr<TShownPage> FShownPage;
    /// Read from the pages at the first search of a document.
    std::unique_ptr<TPageTextIndex> FTextIndex;
    std::vector<TFindMatch> FMatches;
    int FCurrentMatch = -1;
};

}  // namespace leaves
