// SPDX-License-Identifier: MIT
#include "LayoutPrinter.h"

#include "DevicePixels.h"
#include <leaves/Exception.h>
#include <QCoreApplication>
#include <QPainter>

namespace leaves {

namespace {

// Answers questions about a sheet from a paper size, a resolution and an orientation, with no
// device behind them. All three start from the page settings; SetPaper and SetOrientation replace
// theirs, while the resolution stays as constructed. The physical sizes are worked out anew at
// each query, so a change shows in the next one. BeginDoc and Canvas throw, and NewPage, EndDoc
// and Abort do nothing.
class TLayoutPrinter : public TPrinter {
public:
    explicit TLayoutPrinter(const TPageSettings& page) : FPaper(page.Paper), FDpi(page.Resolution) {
        FOrientation = page.Orientation;
    }

    QStringList Printers() const override { return {Name()}; }
    QString PrinterName() const override { return Name(); }
    // Accepts the one name Printers gives, compared with case; there is nothing to switch, so a
    // match changes no state.
    void SelectPrinter(const QString& name) override {
        if (name != Name())
            throw Exception(QCoreApplication::translate("ReportProgram", "Unknown printer: %1").arg(name));
    }
    TPrinterOrientation Orientation() const override { return FOrientation; }
    void SetOrientation(TPrinterOrientation o) override { FOrientation = o; }
    void SetPaper(const QPageSize& size) override { FPaper = size; }

    int DpiX() const override { return FDpi; }
    int DpiY() const override { return FDpi; }
    // Landscape swaps the sides: A4, 210 by 297 mm, gives its 297 mm side as the width.
    int PhysicalWidth() const override { return Landscape() ? Pixels().height() : Pixels().width(); }
    int PhysicalHeight() const override { return Landscape() ? Pixels().width() : Pixels().height(); }
    int PhysicalOffsetX() const override { return 0; }
    int PhysicalOffsetY() const override { return 0; }

    void BeginDoc(const QString&) override {
        throw Exception(QCoreApplication::translate("ReportProgram", "The layout device cannot print."));
    }
    QPainter& Canvas() override {
        throw Exception(QCoreApplication::translate("ReportProgram", "The layout device cannot print."));
    }
    void NewPage() override {}
    void EndDoc() override {}
    void Abort() override {}
    bool Printing() const override { return false; }

private:
    static QString Name() { return QStringLiteral("Report layout"); }
    bool Landscape() const { return FOrientation == TPrinterOrientation::poLandscape; }
    // The portrait sheet in device pixels.
    QSize Pixels() const {
        // Takes no account of FOrientation: turning is left to PhysicalWidth and PhysicalHeight,
        // and doing it here too would turn the sheet twice.
        const QSizeF mm = FPaper.size(QPageSize::Millimeter);
        return {MmToPixels(mm.width(), FDpi), MmToPixels(mm.height(), FDpi)};
    }

    QPageSize FPaper;
    int FDpi;
    TPrinterOrientation FOrientation;
};

}  // namespace

std::unique_ptr<TPrinter> CreateLayoutPrinter(const TPageSettings& page) {
    return std::make_unique<TLayoutPrinter>(page);
}

}  // namespace leaves
