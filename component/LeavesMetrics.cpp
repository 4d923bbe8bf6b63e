// SPDX-License-Identifier: MIT
// Device metrics: the document is laid out in the pixels of the printer it will
// be printed on, or of the screen when no printer is used; callers speak whole
// millimetres.
#include "base/Rounding.h"
#include "component/LeavesPrivate.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>
#include <leaves/Screen.h>
#include <QCoreApplication>
#include <QPageSize>
#include <QSizeF>
#include <algorithm>

namespace leaves {

bool PrinterInstalled() {
    try {
        return !Printer().Printers().isEmpty();
    } catch (const Exception&) {
        return false;  // a printer system that cannot answer counts as none
    }
}

QString GetPrinterName() { return Printer().PrinterName().left(256); }

void TLeavesPrivate::LoadPrinterMetrics() {
    // A new resolution invalidates the measured line height.
    Cursor.BaseLineHeight = 0;
    if (!Device.ForceScreenResolution && Device.HasPrinter) {
        try {
            Device.Metrics.PrinterName = GetPrinterName();
            TPrinter& printer = Printer();
            if (printer.Orientation() != Device.Orientation) printer.SetOrientation(Device.Orientation);
            const int dpiX = printer.DpiX();
            const int dpiY = printer.DpiY();
            const int width = printer.PhysicalWidth();
            const int offsetX = printer.PhysicalOffsetX();
            const int height = printer.PhysicalHeight();
            const int offsetY = printer.PhysicalOffsetY();
            if (dpiX <= 0 || dpiY <= 0 || width <= 0 || height <= 0)
                throw Exception(QCoreApplication::translate("Leaves", "The printer reported an unusable page."));
            Device.Metrics.DpiX = dpiX;
            Device.Metrics.DpiY = dpiY;
            Device.Metrics.PageWidth = width;
            Device.Metrics.OffsetX = offsetX;
            Device.Metrics.PageHeight = height;
            Device.Metrics.OffsetY = offsetY;
            Device.LineUnit = RoundEven(Device.Metrics.DpiY / 25.4 * 0.25);
            return;
        } catch (const Exception&) {
            Device.HasPrinter = false;
        }
    }
    LoadScreenMetrics();
}

void TLeavesPrivate::LoadScreenMetrics() {
    const int p = Screen::PixelsPerInch();
    int width, height;
    if (Device.HasPrinter) {
        // The printer's sheet in screen pixels, brought to portrait shape so
        // that the orientation asked for decides the shape below.
        const TPrinter& printer = Printer();
        width = RoundEven(static_cast<double>(printer.PhysicalWidth()) * p / printer.DpiX());
        height = RoundEven(static_cast<double>(printer.PhysicalHeight()) * p / printer.DpiY());
        if (width > height) std::swap(width, height);
    } else {
        // The paper chosen for layout without a printer, in portrait, from
        // tenths of a millimetre as the printer's sheet is.
        const QSizeF mm = Device.ScreenPaper.size(QPageSize::Millimeter);
        width = MulDiv(RoundEven(std::min(mm.width(), mm.height()) * 10), p, 254);
        height = MulDiv(RoundEven(std::max(mm.width(), mm.height()) * 10), p, 254);
    }
    Device.Metrics.OffsetX = Device.Metrics.OffsetY = MulDiv(60, p, 254);
    Device.Metrics.DpiX = Device.Metrics.DpiY = p;
    Device.LineUnit = RoundEven(Device.Metrics.DpiY / 25.4 * 0.3);
    if (Device.Orientation == TPrinterOrientation::poLandscape) std::swap(width, height);
    Device.Metrics.PageWidth = width;
    Device.Metrics.PageHeight = height;
}

void TLeaves::SetScreenPaper(const QPageSize& paper) {
    if (!paper.isValid()) throw Exception(QCoreApplication::translate("Leaves", "The paper is not valid."));
    d->Device.ScreenPaper = paper;
}

int TLeavesPrivate::MmToDeviceX(int64_t mm) const {
    return RoundEven(static_cast<double>(mm) * Device.Metrics.DpiX / 25.4);
}
int TLeavesPrivate::MmToDeviceY(int64_t mm) const {
    return RoundEven(static_cast<double>(mm) * Device.Metrics.DpiY / 25.4);
}

int TLeavesPrivate::LinePenWidth(bool widerWhenBold) const {
    const int width = MulDiv(Device.LineUnit, Style.Font.Size(), 8);
    return widerWhenBold && HasStyle(Style.Font.Style(), TFontStyle::fsBold) ? SaturateInt(int64_t{width} + 1) : width;
}

void TLeaves::GetPaperSizeMm(TPoint& size) const {
    size.X = MulDiv(d->Device.Metrics.PageWidth, 254, SaturateInt(int64_t{d->Device.Metrics.DpiX} * 10));
    size.Y = MulDiv(d->Device.Metrics.PageHeight, 254, SaturateInt(int64_t{d->Device.Metrics.DpiY} * 10));
}

int TLeaves::GetYPos() const { return MulDiv(d->Cursor.YPos, 254, SaturateInt(int64_t{d->Device.Metrics.DpiY} * 10)); }

void TLeaves::SetYPos(int mm) {
    if (d->Cursor.YPos >= d->Device.Metrics.PageHeight) NewPage();
    d->Cursor.YPos = d->MmToDeviceY(mm);
}

void TLeaves::SetOrientation(TPrinterOrientation v) { d->Device.Orientation = v; }
bool TLeaves::ForceScreenResolution() const { return d->Device.ForceScreenResolution; }
void TLeaves::SetForceScreenResolution(bool v) { d->Device.ForceScreenResolution = v; }
const QPageSize& TLeaves::ScreenPaper() const { return d->Device.ScreenPaper; }

}  // namespace leaves
