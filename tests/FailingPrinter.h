// SPDX-License-Identifier: MIT
#pragma once
// A printer that passes everything to another one and raises an error when a
// chosen page of a job is about to be drawn (its Nth canvas request), as a
// failing page image would.
#include <leaves/Exception.h>
#include <leaves/Printer.h>
#include <QPageSize>
#include <memory>

// Wraps another printer and forwards its calls, except that one chosen canvas request throws.
// Requests are counted from each BeginDoc, so the count matches page numbers only if the caller
// asks for the canvas once per page. The job stays open in the inner printer after the throw,
// leaving the caller to abort it through this wrapper.
class TFailingPrinter : public leaves::TPrinter {
public:
    TFailingPrinter(std::unique_ptr<leaves::TPrinter> inner, int failingPage)
        : FInner(std::move(inner)), FFailingPage(failingPage) {}

    leaves::TPrinter& Inner() { return *FInner; }

    QStringList Printers() const override { return FInner->Printers(); }
    QString PrinterName() const override { return FInner->PrinterName(); }
    void SelectPrinter(const QString& name) override { FInner->SelectPrinter(name); }
    leaves::TPrinterOrientation Orientation() const override { return FInner->Orientation(); }
    void SetOrientation(leaves::TPrinterOrientation o) override { FInner->SetOrientation(o); }
    void SetPaper(const QPageSize& size) override { FInner->SetPaper(size); }
    int DpiX() const override { return FInner->DpiX(); }
    int DpiY() const override { return FInner->DpiY(); }
    int PhysicalWidth() const override { return FInner->PhysicalWidth(); }
    int PhysicalHeight() const override { return FInner->PhysicalHeight(); }
    int PhysicalOffsetX() const override { return FInner->PhysicalOffsetX(); }
    int PhysicalOffsetY() const override { return FInner->PhysicalOffsetY(); }

    void BeginDoc(const QString& title) override {
        // Job options are set on this wrapper, so they are copied to the inner printer before its
        // job begins.
        FInner->SetJobOptions(JobOptions());
        FInner->BeginDoc(title);
        // Reset only once the inner job has begun, so the chosen request fails again in every job.
        FCanvasRequests = 0;
    }
    QPainter& Canvas() override {
        // Equality makes it fail once per job: with 2, the first request passes, the second throws
        // and the third passes. Counting starts at 1, so 0 never fails.
        if (++FCanvasRequests == FFailingPage) throw leaves::Exception(QStringLiteral("Page image failure"));
        return FInner->Canvas();
    }
    void NewPage() override { FInner->NewPage(); }
    void EndDoc() override { FInner->EndDoc(); }
    void Abort() override { FInner->Abort(); }
    bool Printing() const override { return FInner->Printing(); }

private:
    // Owned here and used without a null check, so the constructor needs a real printer; Inner()
    // lends it out for inspection.
    std::unique_ptr<leaves::TPrinter> FInner;
    int FFailingPage;
    int FCanvasRequests = 0;
};
