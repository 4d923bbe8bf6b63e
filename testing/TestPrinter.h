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

struct TTestPrinterSetup {
    QStringList Names = {QStringLiteral("Test Printer")};  // empty: no printer installed
    int DpiX = 600;
    int DpiY = 600;
    int Width = 4961;    // portrait sheet, printer pixels
    int Height = 7016;
    int OffsetX = 100;
    int OffsetY = 100;
    // Recorded pages are kept at this fraction of the device size (memory).
    double RecordScale = 0.1;
};

class TTestPrinter : public TPrinter {
public:
    explicit TTestPrinter(TTestPrinterSetup setup = {});
    ~TTestPrinter() override;

    QStringList Printers() const override;
    QString PrinterName() const override;
    void SelectPrinter(const QString& name) override;
    TPrinterOrientation Orientation() const override { return FOrientation; }
    void SetOrientation(TPrinterOrientation o) override;
    // The portrait sheet becomes the paper's size at the printer's resolution.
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
    bool Printing() const override { return FPrinting; }

    // Test controls and results.
    void SetFailQueries(bool fail) { FFail = fail; }
    void SetCurrent(int index) { FCurrent = index; }
    // Replaces resolution, sheet and offsets, keeping the names.
    void SetSheet(const TTestPrinterSetup& sheet);
    const QString& JobTitle() const { return FTitle; }
    TPrinterOrientation JobOrientation() const { return FJobOrientation; }
    int JobsBegun() const { return FJobsBegun; }
    int JobsEnded() const { return FJobsEnded; }
    const std::vector<QImage>& Pages() const { return FPages; }

private:
    void Check() const;
    void StartPage();
    void FinishPage();

    TTestPrinterSetup FSetup;
    TPrinterOrientation FOrientation = TPrinterOrientation::poPortrait;
    bool FFail = false;
    int FCurrent = 0;
    bool FPrinting = false;
    QString FTitle;
    TPrinterOrientation FJobOrientation = TPrinterOrientation::poPortrait;
    int FJobsBegun = 0;
    int FJobsEnded = 0;
    std::vector<QImage> FPages;
    std::unique_ptr<QPainter> FPainter;
};

}  // namespace leaves
