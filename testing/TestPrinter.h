// SPDX-License-Identifier: MIT
#pragma once
// A configurable printer for tests: name, resolution, sheet and offsets as given
// (in portrait; landscape exchanges them), records the pages of its jobs as
// images of the whole sheet, and can be told to fail its queries.
#include <leaves/Printer.h>
#include <QImage>
#include <QPainter>
#include <memory>
#include <vector>

namespace leaves {

/// What a TTestPrinter reports: its printers, resolution, sheet and offsets
/// (600 dpi A4 unless changed).
struct TTestPrinterSetup {
    QStringList Names = {QStringLiteral("Test Printer")};  ///< The printers; empty: none installed.
    int DpiX = 600;                                        ///< Horizontal pixels per inch.
    int DpiY = 600;                                        ///< Vertical pixels per inch.
    int Width = 4961;                                      ///< The portrait sheet's width, printer pixels.
    int Height = 7016;                                     ///< The portrait sheet's height, printer pixels.
    int OffsetX = 100;                                     ///< The printable area's left edge, printer pixels.
    int OffsetY = 100;                                     ///< The printable area's top edge, printer pixels.
    /// Recorded pages are kept at this fraction of the device size (memory).
    double RecordScale = 0.1;
};

class TTestPrinterPrivate;

/// A printer for tests: reports what its setup says, records the pages of
/// its jobs as images of the whole sheet, and fails its queries on demand.
/// Install it with SetPrinter(std::make_unique<TTestPrinter>(setup)).
class TTestPrinter : public TPrinter {
public:
    /// A printer answering as Setup says, its first printer current.
    explicit TTestPrinter(TTestPrinterSetup setup = {});
    ~TTestPrinter() override;

    QStringList Printers() const override;
    QString PrinterName() const override;
    void SelectPrinter(const QString& name) override;
    TPrinterOrientation Orientation() const override;
    void SetOrientation(TPrinterOrientation o) override;
    /// The portrait sheet becomes the paper's size at the printer's resolution.
    void SetPaper(const QPageSize& size) override;
    int DpiX() const override;
    int DpiY() const override;
    int PhysicalWidth() const override;
    int PhysicalHeight() const override;
    int PhysicalOffsetX() const override;
    int PhysicalOffsetY() const override;

    void BeginDoc(const QString& title) override;
    QPainter& Canvas() override;
    void NewPage() override;
    void EndDoc() override;
    void Abort() override;
    bool Printing() const override;

    /// Makes every query throw Exception, as a printer that cannot answer.
    void SetFailQueries(bool fail);
    /// Makes the printer at Index of the setup's names the current one.
    void SetCurrent(int index);
    /// Replaces resolution, sheet and offsets, keeping the names.
    void SetSheet(const TTestPrinterSetup& sheet);
    /// The title of the last job begun.
    const QString& JobTitle() const;
    /// The orientation the last job was begun in.
    TPrinterOrientation JobOrientation() const;
    /// How many jobs were begun.
    int JobsBegun() const;
    /// How many jobs were ended (handed over; an aborted one is not).
    int JobsEnded() const;
    /// The pages of the last job, each an image of the whole sheet at RecordScale.
    const std::vector<QImage>& Pages() const;

private:
    void Check() const;
    void StartPage();
    void FinishPage();

    std::unique_ptr<TTestPrinterPrivate> FPrivate;
};

}  // namespace leaves
