// SPDX-License-Identifier: MIT
#pragma once
// White-box access to the component's private members, for the tests of the
// component itself. Not installed: callers test through the public interface.
#include "component/LeavesPrivate.h"
#include <leaves/Leaves.h>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>

namespace leaves {

// Reads and calls the component's private members for tests.
class TLeavesProbe {
public:
    // Keeps a reference, so the component must outlive the probe. Reaching its private D takes a
    // friend declaration in TLeaves.
    explicit TLeavesProbe(TLeaves& l) : L(l) {}
    // The getters read the component's state afresh at each call and keep no copy, so a test can
    // act on the component and ask the same probe again.
    int DpiX() const { return L.d->Device.Metrics.DpiX; }
    int DpiY() const { return L.d->Device.Metrics.DpiY; }
    int PageWidth() const { return L.d->Device.Metrics.PageWidth; }
    int PageHeight() const { return L.d->Device.Metrics.PageHeight; }
    int OffsetX() const { return L.d->Device.Metrics.OffsetX; }
    int OffsetY() const { return L.d->Device.Metrics.OffsetY; }
    int LineUnit() const { return L.d->Device.LineUnit; }
    int YPos() const { return L.d->Cursor.YPos; }
    // Stores the position as given, in device pixels: no conversion, no check against the page and
    // no page break. A test can use it to start close to the bottom without writing lines.
    void SetYPosDevice(int y) { L.d->Cursor.YPos = y; }
    int PageNumber() const { return L.d->Cursor.PageNumber; }
    bool PageBegun() const { return L.d->Cursor.PageBegun; }
    bool HasPrinter() const { return L.d->Device.HasPrinter; }
    QString PrinterName() const { return L.d->Device.Metrics.PrinterName; }
    int BaseLineHeight() const { return L.d->Cursor.BaseLineHeight; }
    void SetBaseLineHeight(int h) { L.d->Cursor.BaseLineHeight = h; }
    int FooterHeight() const { return L.d->HeaderFooter.FooterHeight; }
    // Sets height and gap together, straight into the state, without defining a footer.
    void SetFooterReserve(int height, int gap) {
        L.d->HeaderFooter.FooterHeight = height;
        L.d->HeaderFooter.FooterGap = gap;
    }
    int TopMargin() const { return L.d->Cursor.TopMargin; }
    int BottomMargin() const { return L.d->Cursor.BottomMargin; }
    int LeftMargin() const { return L.d->Cursor.LeftMargin; }
    int RightMargin() const { return L.d->Cursor.RightMargin; }
    // A reference to the component's own array, so it shows later changes; copy it to compare
    // before and after.
    const std::array<int, 20>& TabStops() const { return L.d->Style.TabStops; }
    int TabCount() const { return L.d->Style.TabCount; }
    bool CheckWords() const { return L.d->Words.Check; }
    bool GroupHasColumns() const { return L.d->Group.HasColumns; }
    bool GroupHasColumnHeader() const { return L.d->Group.HasColumnHeader; }
    QWidget* PreviewBox() const { return L.d->Preview.Box; }
    // Goes through the timer pointer unchecked, so the timer must exist by the time this is
    // called; the same holds for the interval.
    bool ZoomTimerActive() const { return L.d->Preview.ZoomTimer->isActive(); }
    int ZoomTimerInterval() const { return L.d->Preview.ZoomTimer->interval(); }
    int DeviceToScreenX(int v) const { return L.d->DeviceToScreenX(v); }
    int DeviceToScreenY(int v) const { return L.d->DeviceToScreenY(v); }

    // From here on the calls run the component's own code and act on its real state, unlike the
    // plain reads above.
    void LoadPrinterMetrics() { L.d->LoadPrinterMetrics(); }
    int MmToDeviceX(int64_t mm) const { return L.d->MmToDeviceX(mm); }
    int MmToDeviceY(int64_t mm) const { return L.d->MmToDeviceY(mm); }
    int EncodeStyle() const { return L.d->EncodeStyle(); }
    void DecodeStyle(int s) { L.d->DecodeStyle(s); }
    // Not const, like the calls below that may change the component.
    int LineHeight() { return L.d->LineHeight(); }
    bool LinesFit(int n) { return L.d->LinesFit(n); }
    void EnsureLineFits() { L.d->EnsureLineFits(); }
    void WriteAligned(const QString& t) { L.d->WriteAligned(t); }
    void DrawRule(int x1, int x2, bool d) { L.d->DrawRule(x1, x2, d); }
    void WriteLineItem(const QString& t, int style) { L.d->WriteLineItem(t, style); }
    void CollectUnknownWords(const QString& t) { L.d->CollectUnknownWords(t); }
    // Returns its results through L and R, in that order; the parameter L hides the member of the
    // same letter only in lower case.
    void GetTextArea(int& l, int& r) const { L.d->GetTextArea(l, r); }

private:
    TLeaves& L;
};

}  // namespace leaves
