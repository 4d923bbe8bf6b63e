// SPDX-License-Identifier: MIT
// Device metrics: the document is laid out in the pixels of the printer it will
// be printed on, or of the screen when no printer is used; callers speak whole
// millimetres.
#include "base/Rounding.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>
#include <leaves/Screen.h>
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

void TLeaves::LoadPrinterMetrics() {
    // A new resolution invalidates the measured line height.
    FBaseLineHeight = 0;
    if (!FForceScreenResolution && FHasPrinter) {
        try {
            FPrinterName = GetPrinterName();
            TPrinter& printer = Printer();
            if (printer.Orientation() != FOrientation) printer.SetOrientation(FOrientation);
            const int dpiX = printer.DpiX();
            const int dpiY = printer.DpiY();
            const int width = printer.PhysicalWidth();
            const int offsetX = printer.PhysicalOffsetX();
            const int height = printer.PhysicalHeight();
            const int offsetY = printer.PhysicalOffsetY();
            if (dpiX <= 0 || dpiY <= 0 || width <= 0 || height <= 0)
                throw Exception(QStringLiteral("The printer reported an unusable page."));
            FDpiX = dpiX;
            FDpiY = dpiY;
            FPageWidth = width;
            FOffsetX = offsetX;
            FPageHeight = height;
            FOffsetY = offsetY;
            FLineUnit = RoundEven(FDpiY / 25.4 * 0.25);
            return;
        } catch (const Exception&) {
            FHasPrinter = false;
        }
    }
    LoadScreenMetrics();
}

void TLeaves::LoadScreenMetrics() {
    const int p = Screen::PixelsPerInch();
    int width, height;
    if (FHasPrinter) {
        // The printer's sheet in screen pixels, brought to portrait shape so
        // that the orientation asked for decides the shape below.
        const TPrinter& printer = Printer();
        width = RoundEven(static_cast<double>(printer.PhysicalWidth()) * p / printer.DpiX());
        height = RoundEven(static_cast<double>(printer.PhysicalHeight()) * p / printer.DpiY());
        if (width > height) std::swap(width, height);
    } else {
        // The paper chosen for layout without a printer, in portrait, from
        // tenths of a millimetre as the printer's sheet is.
        const QSizeF mm = FScreenPaper.size(QPageSize::Millimeter);
        width = MulDiv(RoundEven(std::min(mm.width(), mm.height()) * 10), p, 254);
        height = MulDiv(RoundEven(std::max(mm.width(), mm.height()) * 10), p, 254);
    }
    FOffsetX = FOffsetY = MulDiv(60, p, 254);
    FDpiX = FDpiY = p;
    FLineUnit = RoundEven(FDpiY / 25.4 * 0.3);
    if (FOrientation == TPrinterOrientation::poLandscape) std::swap(width, height);
    FPageWidth = width;
    FPageHeight = height;
}

void TLeaves::SetScreenPaper(const QPageSize& paper) {
    if (!paper.isValid()) throw Exception(QStringLiteral("The paper is not valid."));
    FScreenPaper = paper;
}

int TLeaves::MmToDeviceX(int64_t mm) const { return RoundEven(static_cast<double>(mm) * FDpiX / 25.4); }
int TLeaves::MmToDeviceY(int64_t mm) const { return RoundEven(static_cast<double>(mm) * FDpiY / 25.4); }

int TLeaves::LinePenWidth(bool widerWhenBold) const {
    const int width = MulDiv(FLineUnit, FFont.Size(), 8);
    return widerWhenBold && HasStyle(FFont.Style(), TFontStyle::fsBold) ? SaturateInt(int64_t{width} + 1) : width;
}

void TLeaves::GetPaperSizeMm(TPoint& size) const {
    size.X = MulDiv(FPageWidth, 254, SaturateInt(int64_t{FDpiX} * 10));
    size.Y = MulDiv(FPageHeight, 254, SaturateInt(int64_t{FDpiY} * 10));
}

int TLeaves::GetYPos() const { return MulDiv(FYPos, 254, SaturateInt(int64_t{FDpiY} * 10)); }

void TLeaves::SetYPos(int mm) {
    if (FYPos >= FPageHeight) NewPage();
    FYPos = MmToDeviceY(mm);
}

}  // namespace leaves
