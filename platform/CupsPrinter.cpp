// The system printer through Qt Print Support (CUPS on Linux), and the
// application-wide printer object.
#include "Printer.h"

#include "Exception.h"
#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace {

class TCupsPrinter final : public TPrinter {
public:
    QStringList Printers() const override { return QPrinterInfo::availablePrinterNames(); }
    QString PrinterName() const override { return Device().printerName(); }
    TPrinterOrientation Orientation() const override { return FOrientation; }
    void SetOrientation(TPrinterOrientation o) override;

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
    bool Printing() const override { return FPainter != nullptr; }

private:
    struct TSheet {
        QRect Full;       // the paper
        QRect Printable;  // the part the printer can reach
    };

    QPrinter& Device() const;
    TSheet Sheet() const;
    void RequireJob() const;

    TPrinterOrientation FOrientation = TPrinterOrientation::poPortrait;
    // Opened on first use, so that merely creating the object asks nothing of CUPS.
    mutable std::unique_ptr<QPrinter> FDevice;
    std::unique_ptr<QPainter> FPainter;
};

QPageLayout::Orientation ToQt(TPrinterOrientation o) {
    return o == TPrinterOrientation::poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The default printer, else the first one; printers installed after a failed
// attempt are found by the next query.
QPrinter& TCupsPrinter::Device() const {
    if (!FDevice) {
        QString name = QPrinterInfo::defaultPrinterName();
        if (name.isEmpty()) name = QPrinterInfo::availablePrinterNames().value(0);
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        if (name.isEmpty() || info.isNull())
            throw Exception(QStringLiteral("There is no default printer currently selected."));
        FDevice = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        // High resolution alone is Qt's fixed 1200 dpi, whatever the printer; the
        // printer's own resolution is its pixel grid. Qt does not expose the default
        // of several, so the finest is taken.
        const QList<int> resolutions = info.supportedResolutions();
        if (!resolutions.isEmpty()) FDevice->setResolution(*std::max_element(resolutions.begin(), resolutions.end()));
        FDevice->setPageOrientation(ToQt(FOrientation));
    }
    return *FDevice;
}

// Read in standard mode: a running job paints in full-page mode, which would
// otherwise report the printable area as the whole sheet. Qt keeps the printer's
// margins on the same sides in landscape, but the unprintable edges turn with the
// sheet: landscape is the portrait sheet with its axes exchanged.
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

void TCupsPrinter::RequireJob() const {
    if (!FPainter) throw Exception(QStringLiteral("Printing is not in progress."));
}

void TCupsPrinter::BeginDoc(const QString& title) {
    if (FPainter) throw Exception(QStringLiteral("A print job is already in progress."));
    QPrinter& device = Device();
    device.setDocName(title);
    device.setFullPage(true);  // painter origin at the sheet's corner, not the printable area's
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(&device))
        throw Exception(QStringLiteral("Cannot start printing on %1.").arg(device.printerName()));
    FPainter = std::move(painter);
}

QPainter& TCupsPrinter::Canvas() {
    RequireJob();
    return *FPainter;
}

void TCupsPrinter::NewPage() {
    RequireJob();
    if (!FDevice->newPage()) throw Exception(QStringLiteral("Cannot start a new page on the printer."));
}

void TCupsPrinter::EndDoc() {
    RequireJob();
    const bool ended = FPainter->end();
    FPainter.reset();
    if (!ended) throw Exception(QStringLiteral("The print job could not be completed."));
}

// Qt's CUPS engine cannot cancel (abort() fails there), so closing the painter
// still hands the pages painted so far to CUPS; engines that can cancel do.
void TCupsPrinter::Abort() {
    if (!FPainter) return;  // nothing to abort; callers abort from error paths
    FDevice->abort();
    FPainter->end();
    FPainter.reset();
}

std::unique_ptr<TPrinter>& Instance() {
    static std::unique_ptr<TPrinter> printer;
    return printer;
}

// The printer goes with the application object: Qt's print plugin may be gone by
// the time static objects are destroyed.
void DestroyPrinter() { Instance().reset(); }

}  // namespace

TPrinter& Printer() {
    std::unique_ptr<TPrinter>& printer = Instance();
    if (!printer) {
        printer = std::make_unique<TCupsPrinter>();
        qRemovePostRoutine(DestroyPrinter);
        qAddPostRoutine(DestroyPrinter);
    }
    return *printer;
}

void SetPrinter(std::unique_ptr<TPrinter> printer) { Instance() = std::move(printer); }
