// SPDX-License-Identifier: MIT
// The system printer: printers, sheets and resolutions through Qt Print
// Support (CUPS on Linux); a job is painted into a temporary PDF file at the
// printer's resolution and sheet, and only when every page is drawn handed to
// the CUPS queue. Qt's own CUPS engine cannot cancel a job once painting has
// begun; this way a job that fails or is aborted never reaches the queue.
#include <leaves/Printer.h>

#include "printing/CupsSubmit.h"
#include "printing/PdfPageWriter.h"
#include "printing/SpoolFile.h"
#include <leaves/Exception.h>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace leaves {

namespace {

class TCupsPrinter final : public TPrinter {
public:
    QStringList Printers() const override { return QPrinterInfo::availablePrinterNames(); }
    QString PrinterName() const override { return Device().printerName(); }
    void SelectPrinter(const QString& name) override;
    TPrinterOrientation Orientation() const override { return FOrientation; }
    void SetOrientation(TPrinterOrientation o) override;
    void SetPaper(const QPageSize& size) override { Device().setPageSize(size); }

    int DpiX() const override { return Device().resolution(); }
    int DpiY() const override { return Device().resolution(); }
    int PhysicalWidth() const override { return Sheet().Full.width(); }
    int PhysicalHeight() const override { return Sheet().Full.height(); }
    int PhysicalOffsetX() const override { return Sheet().Printable.left() - Sheet().Full.left(); }
    int PhysicalOffsetY() const override { return Sheet().Printable.top() - Sheet().Full.top(); }

    void BeginDoc(const QString& title) override;
    QPainter& Canvas() override;
    void NewPage() override;
    void EndDoc() override;
    void Abort() override;
    bool Printing() const override { return FSpool != nullptr; }

private:
    struct TSheet {
        QRect Full;       // the paper
        QRect Printable;  // the part the printer can reach
    };
    // A job being painted: the spool file and the document written into it.
    struct TSpool {
        TSpoolFile File;
        std::unique_ptr<TPdfPageWriter> Writer;
        TCupsJob Job;
        // Runs a step of writing; a write the file refused is why it failed.
        template <class TStep>
        void Write(const TStep& step) {
            try {
                step();
            } catch (const Exception&) {
                File.CheckWritten();
                throw;
            }
            File.CheckWritten();
        }
    };

    QPrinter& Device() const;
    void OpenDevice(const QPrinterInfo& info) const;
    TSheet Sheet() const;
    TSpool& RequireJob() const;

    TPrinterOrientation FOrientation = TPrinterOrientation::poPortrait;
    // Opened on first use, so that merely creating the object asks nothing of CUPS.
    mutable std::unique_ptr<QPrinter> FDevice;
    std::unique_ptr<TSpool> FSpool;
};

QPageLayout::Orientation ToQt(TPrinterOrientation o) {
    return o == TPrinterOrientation::poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void TCupsPrinter::OpenDevice(const QPrinterInfo& info) const {
    auto device = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    // High resolution alone is Qt's fixed 1200 dpi, whatever the printer; the
    // printer's own resolution is its pixel grid. Qt does not expose the default
    // of several, so the finest is taken.
    const QList<int> resolutions = info.supportedResolutions();
    if (!resolutions.isEmpty()) device->setResolution(*std::max_element(resolutions.begin(), resolutions.end()));
    device->setPageOrientation(ToQt(FOrientation));
    FDevice = std::move(device);
}

// The default printer, else the first one; printers installed after a failed
// attempt are found by the next query.
QPrinter& TCupsPrinter::Device() const {
    if (!FDevice) {
        QString name = QPrinterInfo::defaultPrinterName();
        if (name.isEmpty()) name = QPrinterInfo::availablePrinterNames().value(0);
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        if (name.isEmpty() || info.isNull())
            throw Exception(
                PrintServiceAnswers()
                    ? QCoreApplication::translate("LeavesPlatform", "There is no default printer currently selected.")
                    : PrintServiceSilence(QString()));
        OpenDevice(info);
    }
    return *FDevice;
}

void TCupsPrinter::SelectPrinter(const QString& name) {
    if (FDevice && FDevice->printerName() == name) return;
    if (FSpool) throw Exception(QCoreApplication::translate("LeavesPlatform", "A print job is already in progress."));
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (name.isEmpty() || info.isNull())
        throw Exception(PrintServiceAnswers()
                            ? QCoreApplication::translate("LeavesPlatform", "There is no print queue \"%1\".").arg(name)
                            : PrintServiceSilence(name));
    OpenDevice(info);
}

// Read in standard mode, which reports the printer's margins. Qt keeps the
// printer's margins on the same sides in landscape, but the unprintable edges
// turn with the sheet: landscape is the portrait sheet with its axes exchanged.
TCupsPrinter::TSheet TCupsPrinter::Sheet() const {
    QPrinter& device = Device();
    QPageLayout layout = device.pageLayout();
    layout.setMode(QPageLayout::StandardMode);
    layout.setOrientation(QPageLayout::Portrait);
    const int dpi = device.resolution();
    TSheet sheet{layout.fullRectPixels(dpi), layout.paintRectPixels(dpi)};
    if (FOrientation == TPrinterOrientation::poLandscape) {
        const auto exchanged = [](const QRect& r) { return QRect(r.y(), r.x(), r.height(), r.width()); };
        sheet = {exchanged(sheet.Full), exchanged(sheet.Printable)};
    }
    return sheet;
}

void TCupsPrinter::SetOrientation(TPrinterOrientation o) {
    FOrientation = o;
    if (FDevice) FDevice->setPageOrientation(ToQt(o));
}

TCupsPrinter::TSpool& TCupsPrinter::RequireJob() const {
    if (!FSpool) throw Exception(QCoreApplication::translate("LeavesPlatform", "Printing is not in progress."));
    return *FSpool;
}

void TCupsPrinter::BeginDoc(const QString& title) {
    if (FSpool) throw Exception(QCoreApplication::translate("LeavesPlatform", "A print job is already in progress."));
    QPrinter& device = Device();
    const TSheet sheet = Sheet();
    const QPageLayout layout = device.pageLayout();
    auto spool = std::make_unique<TSpool>();
    spool->Job = {device.printerName(), title, layout.pageSize().key(), FOrientation, JobOptions()};
    spool->Write([&] {
        spool->Writer = std::make_unique<TPdfPageWriter>(
            spool->File.Device(), TPdfSheet{layout, device.resolution(), device.resolution()}, title);
    });
    spool->Writer->Painter().translate(sheet.Printable.topLeft() - sheet.Full.topLeft());
    FSpool = std::move(spool);
}

QPainter& TCupsPrinter::Canvas() { return RequireJob().Writer->Painter(); }

void TCupsPrinter::NewPage() {
    TSpool& spool = RequireJob();
    spool.Write([&spool] { spool.Writer->NewPage(); });
}

// The job leaves this object whatever happens; its spool file is removed when
// it goes, after CUPS has read it or when anything failed before.
void TCupsPrinter::EndDoc() {
    RequireJob();
    const std::unique_ptr<TSpool> spool = std::move(FSpool);
    spool->Write([&spool] { spool->Writer->Finish(); });
    SubmitPdfJob(spool->File.FileName(), spool->Job);
}

void TCupsPrinter::Abort() { FSpool.reset(); }

std::unique_ptr<TPrinter>& Instance() {
    static std::unique_ptr<TPrinter> printer;
    return printer;
}

// The printer goes with the application object: Qt's print plugin may be gone by
// the time static objects are destroyed.
void DestroyPrinter() { Instance().reset(); }

}  // namespace

std::unique_ptr<TPrinter> CreateCupsPrinter() { return std::make_unique<TCupsPrinter>(); }

TPrinter& Printer() {
    std::unique_ptr<TPrinter>& printer = Instance();
    if (!printer) {
        printer = CreateCupsPrinter();
        qRemovePostRoutine(DestroyPrinter);
        qAddPostRoutine(DestroyPrinter);
    }
    return *printer;
}

void SetPrinter(std::unique_ptr<TPrinter> printer) { Instance() = std::move(printer); }

}  // namespace leaves
