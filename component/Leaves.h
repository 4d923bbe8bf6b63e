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
#include "Font.h"
#include "Geometry.h"
#include "InputCodes.h"
#include "Metafile.h"
#include "MetafileCanvas.h"
#include "Printer.h"
#include "ScrollBox.h"
#include "StringList.h"
#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QTimer;
class TPreviewBox;
class TLeaves;

enum class TTextAlign : unsigned char { taLeft, taRight, taCenter, taJustified };
enum class TLineSpacing : unsigned char { lsSingle, lsOneAndHalf, lsDouble };
enum class TZoomStatus : unsigned char { zsPercent, zsFit, zsWidth };
enum class TColumnKind : unsigned char { ckLeft, ckRight, ckCurrency };

using TNotifyEvent = std::function<void(TLeaves* sender)>;
using TNewPageEvent = std::function<void(TLeaves* sender, int pageNumber)>;
using TZoomChangedEvent = std::function<void(TLeaves* sender, int zoom, TZoomStatus status)>;
using TKeyEvent = std::function<void(TLeaves* sender, TKey& key, TShiftState shift)>;
// X and Y in the component's client coordinates.
using TMouseEvent = std::function<void(TLeaves* sender, TMouseButton button, TShiftState shift, int x, int y)>;

// A header or footer entry: its style word, font name and the margins in force
// when it was added.
struct THdrFtrRec {
    int Flags = 0;
    QString FontName;
    int LeftMargin = 0;
    int RightMargin = 0;
};

struct THdrFtrEntry {
    QString Text;
    THdrFtrRec Rec;
};

// A column: edges in device pixels from the page's left edge.
struct TColumnRec {
    int Left = 0;
    int Right = 0;
    TColumnKind Kind = TColumnKind::ckLeft;
};

// A row of column headings: the texts, each followed by a NUL, and the style
// word in force when the row was added.
struct TColumnHeaderRow {
    QString Texts;
    int Style = 0;
};

// The device a document is laid out for: the printer's name and the metrics
// read for it.
struct TDeviceMetrics {
    QString PrinterName;
    int DpiX = 0, DpiY = 0;
    int PageWidth = 0, PageHeight = 0;
    int OffsetX = 0, OffsetY = 0;
    friend bool operator==(const TDeviceMetrics&, const TDeviceMetrics&) = default;
};

// Unit-level routines.
bool PrinterInstalled();
QString GetPrinterName();
// The current printer's paper by name; "Unknown paper" when it cannot be asked.
QString GetPaperName();
QString TrimRightBlanks(const QString& s);
QStringView TrimRightBlanks(QStringView s);
// Cuts Text at a word boundary so that it fits MaxWidth on Canvas; the
// remainder goes to Rest. When nothing fits, Text becomes empty and Rest holds
// the whole text (less its leading spaces).
void SplitToFit(const TMetafileCanvas& canvas, QString& text, QString& rest, int maxWidth);
// The same cut as indices: the line part is Text[0, LineEnd), the rest starts
// at RestStart (Text's size when nothing is left).
struct TLineBreak {
    qsizetype LineEnd;
    qsizetype RestStart;
    // The line part as measured on the way: its natural width, its spaces,
    // its first tab (-1 when none) and the width and spaces before that tab.
    int Width = 0;
    int Spaces = 0;
    qsizetype FirstTab = -1;
    int TabX = 0;
    int TabSpaces = 0;
    // Every unit of the line part below U+0590, one glyph each: the width of
    // any part of it is the sum of its units' advances.
    bool Additive = false;
};
TLineBreak FindLineBreak(const TMetafileCanvas& canvas, QStringView text, int maxWidth);
// The same, except that a cut that would leave Text whole (nothing fits) takes
// its first character (a surrogate pair is one), with a blank right after it
// as the break: for line loops that would otherwise repeat the same line
// without end.
TLineBreak FindProgressingLineBreak(const TMetafileCanvas& canvas, QStringView text, int maxWidth);
// Replaces the first page-number token of Text (letters compared without case).
QString SubstitutePageNumber(const QString& text, int pageNumber);
// The same without a copy: Text itself when it holds no token, else the
// substituted text, kept in Storage.
QStringView SubstitutePageNumber(QStringView text, int pageNumber, QString& storage);
// Draws the whole Bitmap stretched into Rect (device pixels); the canvas keeps
// a shared handle to the bitmap's pixels, so a bitmap over a buffer of the
// caller's (QImage's foreign-data constructors) must outlive the page images.
void DrawBitmapOnCanvas(TMetafileCanvas& canvas, const TRect& rect, const QImage& bitmap);
// Draws a line from FromPt to ToPt with a right-angled triangular head of
// HeadSize pixels at ToPt: filled with the pen colour when Filled, else with
// the brush colour. Coinciding ends or a head size of 0 or less draw no head.
void DrawArrowOnCanvas(TMetafileCanvas& canvas, const TPoint& fromPt, const TPoint& toPt, int headSize,
                       bool filled);
// A leading "-" becomes a pair of parentheses: "-5" gives "(5)".
QString NegToParentheses(const QString& s);
// Takes the text before Row's first NUL and leaves Row with what follows it;
// a row without a NUL is taken whole.
QString PopField(QString& row);

class TLeaves : public TScrollBox {
public:
    // Owner must be a window; anything else is refused with an Exception.
    explicit TLeaves(QWidget* owner);
    ~TLeaves() override;

    // --- Published properties -------------------------------------------------
    bool NegsToParenthesesInCurrCols() const { return FNegsToParenthesesInCurrCols; }
    void SetNegsToParenthesesInCurrCols(bool v) { FNegsToParenthesesInCurrCols = v; }
    int HangIndent() const { return FHangIndent; }
    void SetHangIndent(int mm) { FHangIndent = mm; }
    TLineSpacing LineSpacing() const { return FLineSpacing; }
    void SetLineSpacing(TLineSpacing v) { FLineSpacing = v; }
    // The shape of the page as last measured; writing takes effect at the next
    // reading of the metrics.
    TPrinterOrientation Orientation() const;
    void SetOrientation(TPrinterOrientation v) { FOrientation = v; }
    TTextAlign TextAlign() const { return FTextAlign; }
    void SetTextAlign(TTextAlign v) { FTextAlign = v; }
    int Zoom() const { return FZoom; }
    void SetZoom(int value);
    TZoomStatus ZoomStatus() const { return FZoomStatus; }
    bool ForceScreenResolution() const { return FForceScreenResolution; }
    void SetForceScreenResolution(bool v) { FForceScreenResolution = v; }
    TFont& Font() { return FFont; }
    const TFont& Font() const { return FFont; }
    QColor Color() const { return FColor; }
    void SetColor(const QColor& c);

    TNewPageEvent OnNewPage;
    TNotifyEvent OnStartPageHeader, OnEndPageHeader;
    TNotifyEvent OnStartPageFooter, OnEndPageFooter;
    TNotifyEvent OnStartColumnHeader, OnEndColumnHeader;
    TNotifyEvent OnPreviewPageChanged;
    TZoomChangedEvent OnZoomChanged;
    TKeyEvent OnKeyDown;
    // Assigning OnMouseDown switches the mouse zoom off: clicks go to it instead.
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;

    // --- Public properties ----------------------------------------------------
    int PreviewPage() const { return FPreviewPage; }
    void SetPreviewPage(int page);
    TStringList* Dictionary() const { return FDictionary; }
    void SetDictionary(TStringList* list) { FDictionary = list; }
    TStringList* UnknownWords() const { return FUnknownWords; }
    void SetUnknownWords(TStringList* list) { FUnknownWords = list; }

    // --- Metrics ----------------------------------------------------------------
    void GetPaperSizeMm(TPoint& size) const;
    int GetYPos() const;
    void SetYPos(int mm);

    // --- Document and page flow ------------------------------------------------
    void BeginDoc();
    void EndDoc();
    void NewPage();
    void NewLine();
    void NewLines(int count);
    void SetMargins(const TRect& rectMm);
    int PageCount() const { return static_cast<int>(FPageList.size()); }
    TMetafileCanvas* PageCanvas() const { return FPageCanvas.get(); }
    // Page images, page 1 first (index 0).
    const TMetafile& Page(int index) const { return *FPageList.at(static_cast<size_t>(index)); }

    // --- Text -------------------------------------------------------------------
    void WriteTextAt(const QString& text, int xMm);
    void WriteAngledText(const QString& text, int xMm, int angle);
    void WriteText(const QString& text);
    void SetTabstops(std::initializer_list<int> tabs) { SetTabstops(std::vector<int>(tabs)); }
    void SetTabstops(const std::vector<int>& tabs);

    // --- Printing and export ---------------------------------------------------
    // Prints pages FromPage to ToPage (1-based; ToPage 0 is the last page) as
    // one job on the application's printer; a job that fails is not printed.
    void Print(int fromPage, int toPage);
    // Writes the same pages one to one to a PDF file; throws an Exception naming
    // the file and the reason when it cannot, leaving no file behind.
    void ExportPdf(const QString& fileName, int fromPage, int toPage);

    // --- Header, footer, columns, groups ----------------------------------------
    // Entries keep the font, alignment and margins current when added. A
    // positioned header entry (XMm from the sheet's left edge, 1 to 65535)
    // shares its line with the entry after it.
    void AddHeaderText(const QString& text);
    void AddHeaderTextAt(const QString& text, int xMm);
    void AddHeaderLine(bool isDouble);
    // Each footer entry reserves one line at the bottom of every page.
    void AddFooterText(const QString& text);
    void AddFooterLine(bool isDouble);
    void ClearHeader();
    void ClearFooter();
    // Columns: edges in millimetres from the page's left edge; returns the index.
    int AddColumn(int leftMm, int rightMm, TColumnKind kind);
    void AddColumnHeader(const QStringList& texts);
    void WriteColumns(const QStringList& fields);
    void DrawColumnLines(bool isDouble);
    void ClearColumns();
    void ClearColumnHeaders();
    // Keeps the output up to EndGroup on one page: when it does not fit below
    // the position where it began, it moves whole to the next page.
    void BeginGroup();
    void EndGroup();

    // --- Graphics, in millimetres from the page's (or group's) top-left corner;
    // none of them moves the current position.
    void DrawRectangle(int leftMm, int topMm, int rightMm, int bottomMm);
    // The whole bitmap stretched to fill RectMm; the bitmap is not changed.
    void DrawBitmap(const TRect& rectMm, const QImage& bitmap);
    void DrawArrow(const TPoint& fromMm, const TPoint& toMm, int headSizeMm, bool filled);

protected:
    void Resize() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // Navigation: the handlers below run for the translated Qt events and may
    // be overridden. KeyDown ends by firing OnKeyDown, MouseDown by firing
    // OnMouseDown, MouseUp by firing OnMouseUp.
    virtual void KeyDown(TKey& key, TShiftState shift);
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    // One wheel step: a line up or down, as the Up and Down keys.
    virtual bool DoMouseWheel(TShiftState shift, int wheelDelta, QPoint mousePos);
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    friend class TLeavesProbe;  // white-box access for the tests

    // Object and style word
    void CMFontChanged();
    int EncodeStyle() const;
    void DecodeStyle(int style);

    // Metrics
    void LoadPrinterMetrics();
    void LoadScreenMetrics();
    // Products are formed in 64 bits; results saturate to the int range.
    int MmToDeviceX(int64_t mm) const;
    int MmToDeviceY(int64_t mm) const;
    // Pen width of rules and outlines: rule-width units scaled by the font
    // size, one pixel more for a bold font when WiderWhenBold.
    int LinePenWidth(bool widerWhenBold) const;

    // Page flow
    void RequireDocument() const;
    // Closes the current page (footer) and starts the next one.
    void BreakPage();
    void ClearDocument();
    void OpenPageCanvas(TMetafile& metafile, TCanvasStart start = TCanvasStart::csEmpty);
    // Closes the canvas; a page closed for good gives back its spare room.
    void ClosePage();
    void ApplyFont();
    int LineHeight();
    // The page position where the body ends and the footer's gap begins.
    int ContentLimit() const;
    bool LinesFit(int n);
    // Whether the page position is below where a fresh page's body begins, so
    // that a page break gives more room.
    bool BelowBodyTop() const;
    void EnsureLineFits();
    void GetTextArea(int& left, int& right) const;
    // Begins the page if needed, then moves down Count lines.
    void AdvanceLines(int count);

    // Text primitives and lines
    void WriteAligned(QStringView text);
    void DrawRule(int x1, int x2, bool isDouble);
    void WriteLineItem(QStringView text, int style);
    void WriteWrapped(QStringView text);
    // Draws one line, measured as Brk says, with its tab stops; MoreFollows
    // tells whether the paragraph goes on. Returns the text that overflowed
    // after a tab stop, which goes in front of the paragraph's rest.
    QString OutputTabbedLine(QStringView line, const TLineBreak& brk, bool moreFollows, int left, int right);
    // Looks the words up (when the check is on) and draws Text at (X, FYPos).
    void CheckAndDraw(int x, QStringView text);

    // Header and footer
    void SaveStyle();
    void RestoreStyle();
    void DrawPageHeader();
    void DrawPageFooter();
    void DrawHeaderFooterLines(const std::vector<THdrFtrEntry>& list);
    void InitFooterGap();
    // An entry with the current style and margins, Flags or'ed with ExtraFlags.
    THdrFtrEntry NewHdrFtrEntry(const QString& text, int extraFlags) const;
    static int RuleFlag(bool isDouble);
    void AddFooterEntry(THdrFtrEntry entry);

    // Groups
    // Closes the group buffer's canvas and reopens the last page with its content.
    void ReopenLastPage();
    // Puts the group buffer on the new page below its header (and headings).
    void PlaceCarriedGroup(const TMetafile& group, int height);

    // Columns
    void GetColumn(int index, TColumnRec& rec) const;
    // Makes sure a line fits and draws the heading rows when they are due on
    // this page, first breaking the page when they and two lines do not fit.
    void BeginColumnedLine();
    void DrawColumnHeaders();
    // One columned row at the current position, then a line advance.
    void WriteColumnCells(const QStringList& fields);

    // Word check
    void CollectUnknownWords(QStringView text);
    // Adds the unknown words of the group just placed, with the current page.
    void AddGroupUnknownWords();

    // Printing
    TDeviceMetrics CurrentMetrics() const;
    bool PrinterChanged();
    // Page indexes of a 1-based range, ToPage 0 meaning the last page; empty
    // when First > Last.
    struct TPageRange {
        int First, Last;
    };
    TPageRange PageRange(int fromPage, int toPage) const;

    // Preview
    int DeviceToScreenX(int value) const;
    int DeviceToScreenY(int value) const;
    void PositionPreviewBox();
    int WidthZoom() const;
    void PaintPreview(QPainter& painter);
    void CreateWnd();
    // Lays the preview out again for the current mode: fit and width recompute
    // the zoom, a percentage keeps it.
    void ApplyZoomMode();
    // The line step and the box for the zoom in FZoom.
    void ApplyZoom();

    // Navigation
    void GotoPage(int page, int vertPos);
    void ZoomAt(int x, int y, bool zoomIn);
    void ZoomTimerTick();
    void PreviewMouseDown(QMouseEvent& event);
    void PreviewMouseUp(QMouseEvent& event);

    // Fields, in declaration order.
    TPreviewBox* FPreviewBox = nullptr;                 // owned as a Qt child
    std::unique_ptr<TMetafileCanvas> FPageCanvas;
    std::unique_ptr<TMetafile> FGroupMetafile;
    std::vector<std::unique_ptr<TMetafile>> FPageList;
    std::vector<THdrFtrEntry> FHeaderList;
    std::vector<THdrFtrEntry> FFooterList;
    std::vector<TColumnRec> FColumnList;
    std::vector<TColumnHeaderRow> FColumnHeaderList;
    QTimer* FZoomTimer = nullptr;                       // owned as a Qt child
    bool FCheckWords = false;
    TStringList* FUnknownWords = nullptr;               // not owned
    TStringList* FDictionary = nullptr;                 // not owned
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
    TDeviceMetrics FLayoutDevice;  // what the current document is laid out for
    int FZoom = 0;
    TZoomStatus FZoomStatus = TZoomStatus::zsPercent;
    bool FApplyingZoom = false;  // a zoom change is being laid out
    bool FNegsToParenthesesInCurrCols = false;
    bool FForceScreenResolution = false;
    bool FPageBegun = false;
    int FBodyTop = 0;  // where a body begins on a fresh page: top margin plus this page's header
    int FFooterHeight = 0;
    int FFooterGap = 0;
    bool FInHeaderFooter = false;
    bool FColumnHeaderDone = false;
    bool FColumnHeadersUnfit = false;  // the heading rows do not fit on a fresh page
    bool FGroupHasColumnHeader = false;
    bool FGroupHasColumns = false;
    int FGroupLimit = 0;
    int FGroupTop = 0;
    std::vector<QString> FGroupUnknownWords;  // found inside the open group, not yet listed
    int FSavedStyle = 0;
    QString FSavedFontName;
    TTextAlign FSavedTextAlign = TTextAlign::taLeft;
    int FSavedLeftMargin = 0;
    int FSavedRightMargin = 0;

    TFont FFont;
    QColor FColor;
    bool FWndCreated = false;
    // Wheel turns not yet worth a whole step (120 units), for scrolling and
    // for Ctrl + wheel zooming.
    int FWheelRest = 0;
    int FZoomWheelRest = 0;
};
