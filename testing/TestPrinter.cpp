// SPDX-License-Identifier: MIT
#include <leaves/testing/TestPrinter.h>

#include <leaves/Exception.h>
#include <QPageSize>
#include <utility>

namespace leaves {

namespace {
bool Landscape(TPrinterOrientation o) { return o == TPrinterOrientation::poLandscape; }

// A value given for portrait: landscape exchanges the two axes.
int Axis(TPrinterOrientation o, int portraitX, int portraitY, bool y) {
    return (y != Landscape(o)) ? portraitY : portraitX;
}

void RequireJob(bool printing) {
    if (!printing) throw Exception(QStringLiteral("Printing is not in progress."));
}
}  // namespace

TTestPrinter::TTestPrinter(TTestPrinterSetup setup) : FSetup(std::move(setup)) {}

// FPainter goes first (declared last), ending any page while its image still lives.
TTestPrinter::~TTestPrinter() = default;

void TTestPrinter::Check() const {
    if (FFail) throw Exception(QStringLiteral("Test printer failure"));
}

QStringList TTestPrinter::Printers() const {
    Check();
    return FSetup.Names;
}

QString TTestPrinter::PrinterName() const {
    Check();
    if (FCurrent < 0 || FCurrent >= FSetup.Names.size())
        throw Exception(QStringLiteral("There is no default printer currently selected."));
    return FSetup.Names.at(FCurrent);
}

void TTestPrinter::SelectPrinter(const QString& name) {
    const qsizetype index = FSetup.Names.indexOf(name);
    if (index < 0) throw Exception(QStringLiteral("There is no printer named \"%1\".").arg(name));
    FCurrent = static_cast<int>(index);
}

void TTestPrinter::SetOrientation(TPrinterOrientation o) { FOrientation = o; }

void TTestPrinter::SetPaper(const QPageSize& size) {
    const QSizeF points = size.size(QPageSize::Point);
    FSetup.Width = qRound(points.width() * FSetup.DpiX / 72);
    FSetup.Height = qRound(points.height() * FSetup.DpiY / 72);
}

void TTestPrinter::SetSheet(const TTestPrinterSetup& sheet) {
    const QStringList names = FSetup.Names;
    FSetup = sheet;
    FSetup.Names = names;
}

int TTestPrinter::DpiX() const {
    Check();
    return Axis(FOrientation, FSetup.DpiX, FSetup.DpiY, false);
}

int TTestPrinter::DpiY() const {
    Check();
    return Axis(FOrientation, FSetup.DpiX, FSetup.DpiY, true);
}

int TTestPrinter::PhysicalWidth() const {
    Check();
    return Axis(FOrientation, FSetup.Width, FSetup.Height, false);
}

int TTestPrinter::PhysicalHeight() const {
    Check();
    return Axis(FOrientation, FSetup.Width, FSetup.Height, true);
}

int TTestPrinter::PhysicalOffsetX() const {
    Check();
    return Axis(FOrientation, FSetup.OffsetX, FSetup.OffsetY, false);
}

int TTestPrinter::PhysicalOffsetY() const {
    Check();
    return Axis(FOrientation, FSetup.OffsetX, FSetup.OffsetY, true);
}

void TTestPrinter::BeginDoc(const QString& title) {
    if (FPrinting) throw Exception(QStringLiteral("A print job is already in progress."));
    PrinterName();  // a job needs a printer, as on a real system
    FTitle = title;
    FJobOrientation = FOrientation;
    ++FJobsBegun;
    FPages.clear();
    FPrinting = true;
    StartPage();
}

QPainter& TTestPrinter::Canvas() {
    RequireJob(FPrinting);
    return *FPainter;
}

// A real printer's painter keeps its state across pages; the recording painter
// restarts on a new image, so the state callers set is carried over.
void TTestPrinter::NewPage() {
    RequireJob(FPrinting);
    const QPen pen = FPainter->pen();
    const QBrush brush = FPainter->brush();
    const QFont font = FPainter->font();
    const QTransform transform = FPainter->worldTransform();
    FinishPage();
    StartPage();
    FPainter->setPen(pen);
    FPainter->setBrush(brush);
    FPainter->setFont(font);
    FPainter->setWorldTransform(transform);
}

void TTestPrinter::EndDoc() {
    RequireJob(FPrinting);
    FinishPage();
    FPrinting = false;
    ++FJobsEnded;
}

void TTestPrinter::Abort() {
    if (!FPrinting) return;  // nothing to abort; callers abort from error paths
    FinishPage();
    FPages.clear();
    FPrinting = false;
}

void TTestPrinter::StartPage() {
    const double scale = FSetup.RecordScale;
    const int width = Axis(FOrientation, FSetup.Width, FSetup.Height, false);
    const int height = Axis(FOrientation, FSetup.Width, FSetup.Height, true);
    QImage page(qMax(1, qRound(width * scale)), qMax(1, qRound(height * scale)), QImage::Format_ARGB32);
    page.fill(Qt::white);
    // The painter is never active here, so the vector may move the images.
    FPages.push_back(std::move(page));
    if (!FPainter) FPainter = std::make_unique<QPainter>();
    FPainter->begin(&FPages.back());
    FPainter->scale(scale, scale);  // callers paint in device pixels
    // from the corner of the printable area
    FPainter->translate(Axis(FOrientation, FSetup.OffsetX, FSetup.OffsetY, false),
                        Axis(FOrientation, FSetup.OffsetX, FSetup.OffsetY, true));
}

void TTestPrinter::FinishPage() { FPainter->end(); }

}  // namespace leaves
