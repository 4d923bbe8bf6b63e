// SPDX-License-Identifier: MIT
#pragma once
// TLeaves: the report engine and, at the same time, the scrolling control that
// previews the pages it has recorded. A caller starts a document, sets margins,
// font, alignment and tab stops, writes text, and ends the document; every page
// is kept as a recorded image in device pixels for preview and printing.
//
// The class keeps its state behind one private pointer (TLeavesPrivate, in
// the component's internal headers, a struct per concern), so that the
// class's size and layout do not change with its inside. It is implemented
// over several files, one per concern:
//   LeavesObject.cpp       construction, font notification, style word
//   LeavesEvents.cpp       the events' handlers
//   LeavesMetrics.cpp      device metrics and millimetre conversion
//   LeavesPageFlow.cpp     document, pages, line height and page break
//   LeavesTextPrimitives.cpp  word wrap, aligned, positioned and rotated text, rules
//   LeavesTextLines.cpp    multi-line text, tab stops, justification
//   LeavesHeaderFooter.cpp page header and footer
//   LeavesColumns.cpp      columns and column headings
//   LeavesDirection.cpp    paragraph direction and the right-to-left line frame
//   LeavesGroups.cpp       keep-together groups
//   LeavesGraphics.cpp     rectangles, bitmaps, arrows and barcodes
//   LeavesWordCheck.cpp    unknown-word collection
//   LeavesZoom.cpp         preview sheet, zoom and shown page
//   LeavesNavigation.cpp   keys, mouse zoom, zoom timer and wheel
//   LeavesPrint.cpp        paper name, printing a page range, PDF export
//   LeavesFind.cpp         finding text on every page, the preview's highlight
//   LeavesStructure.cpp    the document's structure for a tagged PDF
#include <leaves/BarcodeType.h>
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
#include <QDateTime>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace leaves {

class TLeaves;
class TLeavesPrivate;

/// How a paragraph is aligned between the margins.
enum class TTextAlign : unsigned char { taLeft, taRight, taCenter, taJustified };
/// The direction a paragraph runs in: left to right, right to left, or that
/// of its first strong character (a letter of a script that has a direction;
/// left to right when it has none).
enum class TBiDiMode : unsigned char { bdLeftToRight, bdRightToLeft, bdAuto };
/// The line height: single, one and a half, or double.
enum class TLineSpacing : unsigned char { lsSingle, lsOneAndHalf, lsDouble };
/// How the preview's zoom is chosen: a percentage, the whole page, or the page's width.
enum class TZoomStatus : unsigned char { zsPercent, zsFit, zsWidth };
/// How a column places its text: from the left edge, against the right edge, or as an amount.
enum class TColumnKind : unsigned char { ckLeft, ckRight, ckCurrency };
/// The standard exported PDF files meet beyond PDF itself: none, or PDF/A-2b
/// (archival: XMP metadata naming the level, an embedded sRGB output intent, a
/// document identifier).
enum class TPdfConformance : unsigned char { pcNone, pcPdfA2b };
/// What text written from now on is in a tagged PDF: a paragraph, a heading
/// of level 1 to 6, or none (an artifact, which assistive technology skips).
enum class TStructureRole : unsigned char {
    srParagraph,
    srHeading1,
    srHeading2,
    srHeading3,
    srHeading4,
    srHeading5,
    srHeading6,
    srNone
};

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
/// Whether Tag is a language tag as a PDF names its language: parts of one to
/// eight letters or digits joined by hyphens, the first of two to eight letters.
LEAVES_EXPORT bool IsLanguageTag(const QString& tag);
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
    Q_OBJECT

public:
    /// Owner must be a window; anything else is refused with an Exception.
    explicit TLeaves(QWidget* owner);
    ~TLeaves() override;

    // --- Published properties -------------------------------------------------
    /// Whether negative amounts in currency columns are shown in parentheses ("-5" as "(5)").
    bool NegsToParenthesesInCurrCols() const;
    /// Sets whether negative amounts get parentheses.
    void SetNegsToParenthesesInCurrCols(bool v);
    /// Whether columned rows, heading rows too, draw grid lines around every
    /// column's cell (thin lines in the canvas's pen colour); a grid also joins
    /// the heading rows to the rows below without the gap between them. False
    /// unless set.
    bool ColumnGrid() const;
    /// Sets whether columned rows get grid lines.
    void SetColumnGrid(bool v);
    /// Whether a rule is drawn under the column heading rows, across the
    /// columns, each time they are drawn. False unless set.
    bool ColumnHeadingRule() const;
    /// Sets whether the heading rows get a rule under them.
    void SetColumnHeadingRule(bool v);
    /// The fill of every second columned row (the 2nd, 4th, ... row written
    /// since the columns were cleared, however the rows fall on pages; heading
    /// rows are not counted); transparent, the default, shades none.
    QColor ColumnShading() const;
    /// Sets the fill of every second row; an invalid colour shades none.
    void SetColumnShading(const QColor& c);
    /// The room between a cell's edges and its text on every side, in
    /// millimetres; a padded row is that much taller above and below. 0 unless set.
    int ColumnPadding() const;
    /// Sets the cell padding, 0 to 100 mm; anything else is refused with an Exception.
    void SetColumnPadding(int mm);
    /// The hanging indent of wrapped text in millimetres (negative: the first line sticks out); BeginDoc sets 0.
    int HangIndent() const;
    /// Sets the hanging indent, millimetres.
    void SetHangIndent(int mm);
    /// The line spacing of body text.
    TLineSpacing LineSpacing() const;
    /// Sets the line spacing.
    void SetLineSpacing(TLineSpacing v);
    /// The shape of the page as last measured; writing takes effect at the next
    /// reading of the metrics.
    TPrinterOrientation Orientation() const;
    /// The orientation the next document is laid out in (read at BeginDoc).
    void SetOrientation(TPrinterOrientation v);
    /// The alignment of text written from now on; BeginDoc sets taLeft.
    TTextAlign TextAlign() const;
    /// Sets the alignment.
    void SetTextAlign(TTextAlign v);
    /// The direction of the paragraphs, cells and header and footer entries
    /// written from now on; bdLeftToRight unless set. Right to left, a line
    /// shows its words from the right, its final "." at the left, and the
    /// hanging indent and the tab stops (then millimetres from the sheet's
    /// right edge) work from the right edge; the alignments keep their
    /// places on the page (taLeft is flush left).
    TBiDiMode BiDiMode() const;
    /// Sets the paragraph direction.
    void SetBiDiMode(TBiDiMode v);
    /// The preview's zoom in percent.
    int Zoom() const;
    /// 10 to 200: that percentage; -1: the page's width fills the window; -2:
    /// the whole page fits. Other values are ignored.
    void SetZoom(int value);
    /// How the zoom is chosen now.
    TZoomStatus ZoomStatus() const;
    /// Whether documents are laid out in screen pixels even when a printer is installed.
    bool ForceScreenResolution() const;
    /// Sets whether to lay out in screen pixels (read at BeginDoc).
    void SetForceScreenResolution(bool v);
    /// The paper documents are laid out on when no printer is installed, in
    /// screen pixels and turned by Orientation; A4 unless set.
    const QPageSize& ScreenPaper() const;
    /// Sets the paper used without a printer (read at BeginDoc); an invalid
    /// one is refused with an Exception.
    void SetScreenPaper(const QPageSize& paper);
    /// The font of text written from now on; changes apply at once.
    TFont& Font();
    /// The font of text written from now on.
    const TFont& Font() const;
    /// The background colour of the preview area around the sheet.
    QColor Color() const;
    /// Sets the background colour of the preview area.
    void SetColor(const QColor& c);
    /// The document's title: an exported PDF's (its information and XMP
    /// metadata) and a print job's. Empty (the default): a PDF's title is its
    /// file's name without the extension, a job's "<application> document".
    QString Title() const;
    /// Sets the document's title.
    void SetTitle(const QString& title);
    /// The document's author, for exported PDFs; empty (the default) names none.
    QString Author() const;
    /// Sets the document's author.
    void SetAuthor(const QString& author);
    /// What the document is about, for exported PDFs; empty by default.
    QString Subject() const;
    /// Sets what the document is about.
    void SetSubject(const QString& subject);
    /// Keywords for exported PDFs, as one text ("invoice, 2026"); empty by default.
    QString Keywords() const;
    /// Sets the keywords.
    void SetKeywords(const QString& keywords);
    /// When the document was made, for exported PDFs. Null (the default)
    /// writes no date, so that the same document gives the same file each time.
    QDateTime CreationDate() const;
    /// Sets when the document was made; a null date writes none.
    void SetCreationDate(const QDateTime& when);
    /// The standard exported PDFs meet; pcNone by default. With anything but
    /// pcNone, the title, author, subject, keywords and date go into XMP
    /// metadata as well (they do too whenever one of them is set).
    TPdfConformance PdfConformance() const;
    /// Sets the standard exported PDFs meet.
    void SetPdfConformance(TPdfConformance conformance);
    /// Whether ExportPdf writes a tagged PDF: its structure (paragraphs,
    /// headings, tables, figures in the order written, page furniture as
    /// artifacts) for assistive technology. Off by default. The structure is
    /// recorded as the document is written, while this is on: set it before
    /// the content it should cover (before BeginDoc for the whole document).
    bool TaggedPdf() const;
    /// Sets whether ExportPdf writes a tagged PDF, and whether what is written
    /// from now on is recorded for it.
    void SetTaggedPdf(bool v);
    /// The document's language as a language tag ("en-GB"), written to the
    /// PDF; empty (the default) writes none.
    QString DocumentLanguage() const;
    /// Sets the document's language; a text that is not a language tag (letters,
    /// digits and hyphens, the first part two to eight letters) is refused with
    /// an Exception, and an empty one removes it.
    void SetDocumentLanguage(const QString& tag);
    /// What the text written from now on is in a tagged PDF; BeginDoc sets srParagraph.
    TStructureRole StructureRole() const;
    /// Sets what the text written from now on is.
    void SetStructureRole(TStructureRole role);
    /// The alternative text of the next bitmap drawn without one of its own;
    /// that DrawBitmap uses it up.
    QString NextPictureAltText() const;
    /// Sets the alternative text of the next bitmap.
    void SetNextPictureAltText(const QString& text);

    // --- Events -------------------------------------------------------------------
    // Each event calls its handler, when one is set, and then emits the signal
    // of the same name with the same arguments (less the sender).
    /// Fired when a page begins, with its number (from 1).
    const TNewPageEvent& OnNewPage() const;
    /// Sets the handler of OnNewPage; an empty one removes it.
    void SetOnNewPage(TNewPageEvent handler);
    /// Fired just before a page's header is drawn.
    const TNotifyEvent& OnStartPageHeader() const;
    /// Sets the handler of OnStartPageHeader.
    void SetOnStartPageHeader(TNotifyEvent handler);
    /// Fired just after a page's header is drawn.
    const TNotifyEvent& OnEndPageHeader() const;
    /// Sets the handler of OnEndPageHeader.
    void SetOnEndPageHeader(TNotifyEvent handler);
    /// Fired just before a page's footer is drawn.
    const TNotifyEvent& OnStartPageFooter() const;
    /// Sets the handler of OnStartPageFooter.
    void SetOnStartPageFooter(TNotifyEvent handler);
    /// Fired just after a page's footer is drawn.
    const TNotifyEvent& OnEndPageFooter() const;
    /// Sets the handler of OnEndPageFooter.
    void SetOnEndPageFooter(TNotifyEvent handler);
    /// Fired just before the column heading rows are drawn.
    const TNotifyEvent& OnStartColumnHeader() const;
    /// Sets the handler of OnStartColumnHeader.
    void SetOnStartColumnHeader(TNotifyEvent handler);
    /// Fired just after the column heading rows are drawn.
    const TNotifyEvent& OnEndColumnHeader() const;
    /// Sets the handler of OnEndColumnHeader.
    void SetOnEndColumnHeader(TNotifyEvent handler);
    /// Fired when the preview shows another page.
    const TNotifyEvent& OnPreviewPageChanged() const;
    /// Sets the handler of OnPreviewPageChanged.
    void SetOnPreviewPageChanged(TNotifyEvent handler);
    /// Fired once per zoom change, with the zoom the layout settled at.
    const TZoomChangedEvent& OnZoomChanged() const;
    /// Sets the handler of OnZoomChanged.
    void SetOnZoomChanged(TZoomChangedEvent handler);
    /// Fired for each key press after the component has handled it; the
    /// handler may change the key.
    const TKeyEvent& OnKeyDown() const;
    /// Sets the handler of OnKeyDown.
    void SetOnKeyDown(TKeyEvent handler);
    /// Fired when a mouse button is pressed over the preview.
    const TMouseEvent& OnMouseDown() const;
    /// A handler switches the mouse zoom off: clicks go to it instead.
    void SetOnMouseDown(TMouseEvent handler);
    /// Fired when a mouse button is released over the preview.
    const TMouseEvent& OnMouseUp() const;
    /// Sets the handler of OnMouseUp.
    void SetOnMouseUp(TMouseEvent handler);

    // --- Public properties ----------------------------------------------------
    /// The page the preview shows (from 1; 0 before a document).
    int PreviewPage() const;
    /// Shows Page (from 1), clamped to the pages there are.
    void SetPreviewPage(int page);
    /// The known words (owned by the caller); with UnknownWords, BeginDoc switches the word check on.
    TStringList* Dictionary() const;
    /// Sets the known words; the list must outlive the document.
    void SetDictionary(TStringList* list);
    /// Receives each word written that Dictionary lacks, with its page number (owned by the caller).
    TStringList* UnknownWords() const;
    /// Sets the list of unknown words; BeginDoc empties it.
    void SetUnknownWords(TStringList* list);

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
    int PageCount() const;
    /// The texts that replace a page-value token ("<<carried>>" or
    /// "<<brought>>") on each page when the document ends: Texts[0] on page 1,
    /// and so on, pages past the list taking its last. A report's page totals,
    /// known only once the page's rows are placed; BeginDoc forgets them.
    void SetPageTokenTexts(const QString& token, const std::vector<QString>& texts);
    /// The open recording canvas of the page being written, or nullptr; a caller
    /// may set its pen, for the colour of an arrow.
    TMetafileCanvas* PageCanvas() const;
    /// Page images, page 1 first (index 0).
    const TMetafile& Page(int index) const;

    // --- Text -------------------------------------------------------------------
    /// Writes Text on the current line starting XMm from the sheet's left edge.
    void WriteTextAt(const QString& text, int xMm);
    /// Writes Text at XMm turned Angle degrees counter-clockwise about its top-left corner.
    void WriteAngledText(const QString& text, int xMm, int angle);
    /// Writes Text as paragraphs (split at CR, LF and CR LF): wrapped and aligned
    /// between the margins, with tab stops, page breaks and the word check. A
    /// soft hyphen (U+00AD) lets a word break there, and shows as a hyphen only
    /// at the end of a line that breaks after it.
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
    /// Whether a group is open: BeginGroup opened one, and neither EndGroup
    /// nor a page break has placed it yet.
    bool GroupOpen() const;

    // --- Graphics, in millimetres from the page's (or group's) top-left corner;
    // none of them moves the current position.
    /// Outlines the rectangle with the canvas's pen.
    void DrawRectangle(int leftMm, int topMm, int rightMm, int bottomMm);
    /// The whole bitmap stretched to fill RectMm; the bitmap is not changed.
    void DrawBitmap(const TRect& rectMm, const QImage& bitmap);
    /// The same with its alternative text, which a tagged PDF gives the
    /// picture (empty: NextPictureAltText's).
    void DrawBitmap(const TRect& rectMm, const QImage& bitmap, const QString& altText);
    /// A picture of the caller's, with its alternative text (empty:
    /// NextPictureAltText's): Draw draws it on the page canvas into Rect,
    /// RectMm in device pixels; a tagged PDF holds what it draws as one figure.
    void DrawPicture(const TRect& rectMm, const QString& altText,
                     const std::function<void(TMetafileCanvas& canvas, const TRect& rect)>& draw);
    /// Draws a line from FromMm to ToMm with a triangular head of HeadSizeMm at
    /// ToMm, filled with the pen colour when Filled, else with the brush colour.
    void DrawArrow(const TPoint& fromMm, const TPoint& toMm, int headSizeMm, bool filled);
    /// Draws Text as a barcode of Type into RectMm, its quiet zones included, as
    /// filled rectangles in the pen colour: a linear code fills the rectangle,
    /// a 2-D one is the largest square that fits, centred. Text the symbology
    /// refuses, and an empty rectangle, throw an Exception and draw nothing.
    void DrawBarcode(TBarcodeType type, const QString& text, const TRect& rectMm);

    // --- Outline and links -------------------------------------------------------
    /// Adds an entry titled Title to the document's outline (the bookmarks of
    /// an exported PDF), opening the current page at the current height.
    /// Level 1 is the outline's top; an entry of a deeper level nests under
    /// the entry before it of a lower one. Title must not be empty, Level 1 to 9.
    void AddBookmark(const QString& title, int level = 1);
    /// Whether each paragraph WriteText writes while StructureRole is a
    /// heading adds an outline entry by itself: its text (trimmed) as the
    /// title, the heading's level as the level, where its first line lands.
    /// Off by default; works whether or not the PDF is tagged.
    bool HeadingBookmarks() const;
    /// Sets whether headings add their own outline entries.
    void SetHeadingBookmarks(bool v);
    /// Makes RectMm (placed as the drawing calls are) a link to Url: a link
    /// annotation in exported PDFs, and in the preview a click asks to open it.
    /// Only http, https and mailto URLs are taken.
    void AddLink(const TRect& rectMm, const QString& url);
    /// Makes the text run written last on the page (the word, or the line's
    /// last run) a link to Url, as AddLink does; the page must have text.
    void AddLinkToLastText(const QString& url);
    /// Makes RectMm a link to page Page (1-based) at YMm from its top; a
    /// link to a page that is not exported is left out of the PDF.
    void AddLinkToPage(const TRect& rectMm, int page, int yMm);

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
    const std::vector<TFindMatch>& Matches() const;
    /// The index of the match last shown; -1 when none is.
    int CurrentMatch() const;

Q_SIGNALS:
    /// A page begins, with its number (from 1), after OnNewPage.
    void newPage(int pageNumber);
    /// After OnStartPageHeader.
    void startPageHeader();
    /// After OnEndPageHeader.
    void endPageHeader();
    /// After OnStartPageFooter.
    void startPageFooter();
    /// After OnEndPageFooter.
    void endPageFooter();
    /// After OnStartColumnHeader.
    void startColumnHeader();
    /// After OnEndColumnHeader.
    void endColumnHeader();
    /// The preview shows another page, after OnPreviewPageChanged.
    void previewPageChanged();
    /// The zoom changed, after OnZoomChanged, with the same zoom and status.
    void zoomChanged(int zoom, leaves::TZoomStatus status);
    /// A key press, after OnKeyDown, with the key as that handler left it.
    void keyDown(leaves::TKey key, leaves::TShiftState shift);
    /// A mouse button pressed over the preview, after OnMouseDown.
    void mouseDown(leaves::TMouseButton button, leaves::TShiftState shift, int x, int y);
    /// A mouse button released over the preview, after OnMouseUp.
    void mouseUp(leaves::TMouseButton button, leaves::TShiftState shift, int x, int y);
    /// EndDoc finished the document; its pages are ready to show, print and export.
    void documentFinished();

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
    friend class TLeavesPrivate;
    friend class TLeavesProbe;  ///< white-box access for the tests

    /// The state, grouped by concern.
    const std::unique_ptr<TLeavesPrivate> d;
};

}  // namespace leaves
