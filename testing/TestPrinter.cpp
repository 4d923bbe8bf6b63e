// SPDX-License-Identifier: MIT
#include <leaves/testing/TestPrinter.h>

#include <leaves/Exception.h>
#include <QPageSize>
#include <utility>

namespace leaves {

namespace {
// Simulates a printer from a setup kept in portrait terms and records what a job paints. Size,
// resolution and offset queries pass through Axis, which applies the current orientation at the
// moment of the call. A job runs from BeginDoc through any NewPage calls to EndDoc or Abort, and
// each page is an image that StartPage opens and FinishPage closes. One painter serves all pages
// and must be ended before the page vector grows or is cleared. Recorded pages outlive EndDoc and
// stay until the next job begins.
bool Landscape(TPrinterOrientation o) { return o == TPrinterOrientation::poLandscape; }

// A value given for portrait: landscape exchanges the two axes.
int Axis(TPrinterOrientation o, int portraitX, int portraitY, bool y) {
    // The portrait Y value is picked when exactly one of "y is asked for" and "landscape" holds.
    // With a 4961 x 7016 sheet, landscape width asks for x, so true != false picks 7016, and
    // landscape height picks 4961.
    return (y != Landscape(o)) ? portraitY : portraitX;
}

// Guards the calls that make sense only inside a job; Abort does without it and returns quietly
// instead.
void RequireJob(bool printing) {
    if (!printing) throw Exception(QStringLiteral("Printing is not in progress."));
}
}  // namespace

// The test printer's sheet, job and recorded pages.
class TTestPrinterPrivate {
public:
    explicit TTestPrinterPrivate(TTestPrinterSetup setup) : Setup(std::move(setup)) {}
    TTestPrinterSetup Setup;
    TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
    bool Fail = false;
    // Index into Setup.Names. SetCurrent stores it unchecked, so PrinterName tests the range
    // before using it.
    int Current = 0;
    bool Printing = false;
    QString Title;
    // Orientation at BeginDoc, kept apart because SetOrientation can change Orientation during or
    // after the job.
    TPrinterOrientation JobOrientation = TPrinterOrientation::poPortrait;
    int JobsBegun = 0;
    int JobsEnded = 0;
    std::vector<QImage> Pages;
    // Painter goes first (declared last), ending any page while its image still lives.
    std::unique_ptr<QPainter> Painter;
};

TTestPrinter::TTestPrinter(TTestPrinterSetup setup)
    : FPrivate(std::make_unique<TTestPrinterPrivate>(std::move(setup))) {}

TTestPrinter::~TTestPrinter() = default;

// Called first by the queries for names, resolution, sheet and offsets. BeginDoc fails with them,
// since it asks for PrinterName; selecting a printer or setting the paper does not.
void TTestPrinter::Check() const {
    if (FPrivate->Fail) throw Exception(QStringLiteral("Test printer failure"));
}

QStringList TTestPrinter::Printers() const {
    Check();
    return FPrivate->Setup.Names;
}

QString TTestPrinter::PrinterName() const {
    Check();
    // Also catches an empty name list, where even index 0 is out of range.
    if (FPrivate->Current < 0 || FPrivate->Current >= FPrivate->Setup.Names.size())
        throw Exception(QStringLiteral("There is no default printer currently selected."));
    return FPrivate->Setup.Names.at(FPrivate->Current);
}

void TTestPrinter::SelectPrinter(const QString& name) {
    const qsizetype index = FPrivate->Setup.Names.indexOf(name);
    // Thrown before Current is touched, so an unknown name leaves the earlier choice in place.
    if (index < 0) throw Exception(QStringLiteral("There is no printer named \"%1\".").arg(name));
    FPrivate->Current = static_cast<int>(index);
}

void TTestPrinter::SetOrientation(TPrinterOrientation o) { FPrivate->Orientation = o; }

void TTestPrinter::SetPaper(const QPageSize& size) {
    // Whole points at 72 per inch, so the result can differ slightly from the default sheet: A4 is
    // 595 x 842 points, which at 600 dpi gives 4958 x 7017 pixels.
    const QSizeF points = size.size(QPageSize::Point);
    FPrivate->Setup.Width = qRound(points.width() * FPrivate->Setup.DpiX / 72);
    FPrivate->Setup.Height = qRound(points.height() * FPrivate->Setup.DpiY / 72);
}

void TTestPrinter::SetSheet(const TTestPrinterSetup& sheet) {
    // Saved first, because the assignment below replaces the whole setup, names included. Current
    // stays valid for the same reason the names do: neither changes.
    const QStringList names = FPrivate->Setup.Names;
    FPrivate->Setup = sheet;
    FPrivate->Setup.Names = names;
}

int TTestPrinter::DpiX() const {
    Check();
    return Axis(FPrivate->Orientation, FPrivate->Setup.DpiX, FPrivate->Setup.DpiY, false);
}

int TTestPrinter::DpiY() const {
    Check();
    return Axis(FPrivate->Orientation, FPrivate->Setup.DpiX, FPrivate->Setup.DpiY, true);
}

int TTestPrinter::PhysicalWidth() const {
    Check();
    return Axis(FPrivate->Orientation, FPrivate->Setup.Width, FPrivate->Setup.Height, false);
}

int TTestPrinter::PhysicalHeight() const {
    Check();
    return Axis(FPrivate->Orientation, FPrivate->Setup.Width, FPrivate->Setup.Height, true);
}

int TTestPrinter::PhysicalOffsetX() const {
    Check();
    return Axis(FPrivate->Orientation, FPrivate->Setup.OffsetX, FPrivate->Setup.OffsetY, false);
}

int TTestPrinter::PhysicalOffsetY() const {
    Check();
    return Axis(FPrivate->Orientation, FPrivate->Setup.OffsetX, FPrivate->Setup.OffsetY, true);
}

void TTestPrinter::BeginDoc(const QString& title) {
    if (FPrivate->Printing) throw Exception(QStringLiteral("A print job is already in progress."));
    // Called for its exceptions alone, and before any member changes, so a refused job leaves the
    // previous title, counts and pages as they were.
    PrinterName();  // a job needs a printer, as on a real system
    FPrivate->Title = title;
    FPrivate->JobOrientation = FPrivate->Orientation;
    ++FPrivate->JobsBegun;
    // The last job's pages go only now; its painter was already ended by EndDoc or Abort.
    FPrivate->Pages.clear();
    FPrivate->Printing = true;
    StartPage();
}

QPainter& TTestPrinter::Canvas() {
    RequireJob(FPrivate->Printing);
    // The same painter object for every page, so a reference a caller holds stays valid across
    // NewPage.
    return *FPrivate->Painter;
}

// A real printer's painter keeps its state across pages; the recording painter
// restarts on a new image, so the state callers set is carried over.
void TTestPrinter::NewPage() {
    RequireJob(FPrivate->Printing);
    // Copied before FinishPage, since the painter's state is reset when it begins on the next
    // image.
    const QPen pen = FPrivate->Painter->pen();
    const QBrush brush = FPrivate->Painter->brush();
    const QFont font = FPrivate->Painter->font();
    const QTransform transform = FPrivate->Painter->worldTransform();
    FinishPage();
    StartPage();
    FPrivate->Painter->setPen(pen);
    FPrivate->Painter->setBrush(brush);
    FPrivate->Painter->setFont(font);
    // Replaces the transform StartPage has just set instead of adding to it. The saved one already
    // contains the record scale and the offset, so combining the two would apply them twice.
    FPrivate->Painter->setWorldTransform(transform);
}

void TTestPrinter::EndDoc() {
    RequireJob(FPrivate->Printing);
    FinishPage();
    FPrivate->Printing = false;
    ++FPrivate->JobsEnded;
}

void TTestPrinter::Abort() {
    if (!FPrivate->Printing) return;  // nothing to abort; callers abort from error paths
    // The painter must let go of its image before the next line destroys it.
    FinishPage();
    FPrivate->Pages.clear();
    FPrivate->Printing = false;
}

void TTestPrinter::StartPage() {
    const double scale = FPrivate->Setup.RecordScale;
    const int width = Axis(FPrivate->Orientation, FPrivate->Setup.Width, FPrivate->Setup.Height, false);
    const int height = Axis(FPrivate->Orientation, FPrivate->Setup.Width, FPrivate->Setup.Height, true);
    // At least one pixel each way, as a painter cannot begin on an empty image. With scale 0.1 the
    // default sheet becomes 496 x 702.
    QImage page(qMax(1, qRound(width * scale)), qMax(1, qRound(height * scale)), QImage::Format_ARGB32);
    page.fill(Qt::white);
    // The painter is never active here, so the vector may move the images.
    FPrivate->Pages.push_back(std::move(page));
    if (!FPrivate->Painter) FPrivate->Painter = std::make_unique<QPainter>();
    // The pointer into the vector holds until the next push_back or clear, and both happen only
    // after FinishPage.
    FPrivate->Painter->begin(&FPrivate->Pages.back());
    // Scaling comes before the translation, so the offset is counted in device pixels too: 100 at
    // scale 0.1 moves the origin 10 image pixels.
    FPrivate->Painter->scale(scale, scale);  // callers paint in device pixels
    // from the corner of the printable area
    FPrivate->Painter->translate(Axis(FPrivate->Orientation, FPrivate->Setup.OffsetX, FPrivate->Setup.OffsetY, false),
                                 Axis(FPrivate->Orientation, FPrivate->Setup.OffsetX, FPrivate->Setup.OffsetY, true));
}

void TTestPrinter::FinishPage() { FPrivate->Painter->end(); }

TPrinterOrientation TTestPrinter::Orientation() const { return FPrivate->Orientation; }
bool TTestPrinter::Printing() const { return FPrivate->Printing; }
void TTestPrinter::SetFailQueries(bool fail) { FPrivate->Fail = fail; }
void TTestPrinter::SetCurrent(int index) { FPrivate->Current = index; }
const QString& TTestPrinter::JobTitle() const { return FPrivate->Title; }
TPrinterOrientation TTestPrinter::JobOrientation() const { return FPrivate->JobOrientation; }
int TTestPrinter::JobsBegun() const { return FPrivate->JobsBegun; }
int TTestPrinter::JobsEnded() const { return FPrivate->JobsEnded; }
// A reference to the live vector: during a job it includes the page still being painted, and Abort
// or the next BeginDoc empties it.
const std::vector<QImage>& TTestPrinter::Pages() const { return FPrivate->Pages; }

}  // namespace leaves
