// SPDX-License-Identifier: MIT
#pragma once
// White-box access to the component's private members, for the tests of the
// component itself. Not installed: callers test through the public interface.
#include "component/PreviewBox.h"
#include <leaves/Leaves.h>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>

namespace leaves {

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
    void SetFooterReserve(int height, int gap) {
        L.FFooterHeight = height;
        L.FFooterGap = gap;
    }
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
    bool ZoomTimerActive() const { return L.FZoomTimer->isActive(); }
    int ZoomTimerInterval() const { return L.FZoomTimer->interval(); }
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

}  // namespace leaves
