#pragma once
// Shared test fixtures: a deterministic font engine, a configurable printer
// installed application-wide, a fixed screen resolution, and white-box access
// to the component's fields.
#include "Exception.h"
#include "Leaves.h"
#include "PreviewBox.h"
#include "TestPrinter.h"
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

// Reads and calls the component's private members for tests.
class TLeavesProbe {
public:
    explicit TLeavesProbe(TLeaves& l) : L(l) {}
    int DpiX() const { return L.FDpiX; }
    int DpiY() const { return L.FDpiY; }
    int PageWidth() const { return L.FPageWidth; }
    int PageHeight() const { return L.FPageHeight; }
    int OffsetX() const { return L.FOffsetX; }
    int OffsetY() const { return L.FOffsetY; }
    int LineUnit() const { return L.FLineUnit; }
    int YPos() const { return L.FYPos; }
    void SetYPosDevice(int y) { L.FYPos = y; }
    int PageNumber() const { return L.FPageNumber; }
    bool PageBegun() const { return L.FPageBegun; }
    bool HasPrinter() const { return L.FHasPrinter; }
    QString PrinterName() const { return L.FPrinterName; }
    int BaseLineHeight() const { return L.FBaseLineHeight; }
    void SetBaseLineHeight(int h) { L.FBaseLineHeight = h; }
    int FooterHeight() const { return L.FFooterHeight; }
    void SetFooterReserve(int height, int gap) { L.FFooterHeight = height; L.FFooterGap = gap; }
    int TopMargin() const { return L.FTopMargin; }
    int BottomMargin() const { return L.FBottomMargin; }
    int LeftMargin() const { return L.FLeftMargin; }
    int RightMargin() const { return L.FRightMargin; }
    const std::array<int, 20>& TabStops() const { return L.FTabStops; }
    int TabCount() const { return L.FTabCount; }
    bool CheckWords() const { return L.FCheckWords; }
    bool GroupHasColumns() const { return L.FGroupHasColumns; }
    bool GroupHasColumnHeader() const { return L.FGroupHasColumnHeader; }
    QWidget* PreviewBox() const { return L.FPreviewBox; }
    bool ZoomTimerActive() const;
    int ZoomTimerInterval() const;
    int DeviceToScreenX(int v) const { return L.DeviceToScreenX(v); }
    int DeviceToScreenY(int v) const { return L.DeviceToScreenY(v); }

    void LoadPrinterMetrics() { L.LoadPrinterMetrics(); }
    int MmToDeviceX(int64_t mm) const { return L.MmToDeviceX(mm); }
    int MmToDeviceY(int64_t mm) const { return L.MmToDeviceY(mm); }
    int EncodeStyle() const { return L.EncodeStyle(); }
    void DecodeStyle(int s) { L.DecodeStyle(s); }
    int LineHeight() { return L.LineHeight(); }
    bool LinesFit(int n) { return L.LinesFit(n); }
    void EnsureLineFits() { L.EnsureLineFits(); }
    void WriteAligned(const QString& t) { L.WriteAligned(t); }
    void DrawRule(int x1, int x2, bool d) { L.DrawRule(x1, x2, d); }
    void WriteLineItem(const QString& t, int style) { L.WriteLineItem(t, style); }
    void CollectUnknownWords(const QString& t) { L.CollectUnknownWords(t); }
    void GetTextArea(int& l, int& r) const { L.GetTextArea(l, r); }

private:
    TLeaves& L;
};

// A window with a component on the test printer (600 dpi A4 unless given) and
// the test font engine; everything is restored afterwards.
class LeavesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Installs a printer (an empty name list means none) and creates the component.
    void Create(TTestPrinterSetup setup = {}, int screenPpi = 96);
    TTestPrinter& TestPrinterNow();

    std::unique_ptr<QWidget> Window;
    TLeaves* Leaves = nullptr;  // owned by Window
    std::unique_ptr<TLeavesProbe> Probe;
    TTestFontEngine Engine;
};

// A 254 dpi A4 sheet (2100 by 2970 px), on which one millimetre is ten pixels.
TTestPrinterSetup At254Dpi();

// Text operations of a page, in recording order.
struct TDrawnText {
    int X, Y;
    QString Text;
    int JustifyExtra;
    int Width;  // natural width plus justification
};
// Clipped texts (TextRect) are included, in order.
// The texts alone, and the text operations of the page being written.
QStringList TextsOf(const std::vector<TDrawnText>& drawn);
std::vector<TDrawnText> OpenPageTexts(const TLeaves& leaves);
std::vector<TDrawnText> DrawnTexts(const TMetafile& page);
std::vector<TDrawnText> DrawnTexts(const TRecording& rec);
std::vector<TLineOp> DrawnLines(const TRecording& rec);
// Clipped text operations (cells of columned rows), in recording order.
struct TDrawnCell {
    int X, Y;
    QString Text;
    TRect Clip;
    bool Filled;
    int Width;  // natural width
};
std::vector<TDrawnCell> DrawnCells(const TRecording& rec);
// Every page of a finished document that carries cells begins them with one
// heading cell Heading, above all its rows.
::testing::AssertionResult RowsStandUnderHeading(const TLeaves& leaves, const QString& heading);

// Readable strings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
