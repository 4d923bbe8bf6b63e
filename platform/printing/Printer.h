#pragma once
// The application-wide printer: printer list, current printer, orientation,
// device capabilities and a print job. Queries may throw Exception when the
// printer cannot answer. No printer installed is a normal state.
#include <leaves/Export.h>
#include <QString>
#include <QStringList>
#include <memory>

class QPainter;
class QPageSize;
class QPrinter;

namespace leaves {

enum class TPrinterOrientation : unsigned char { poPortrait, poLandscape };
enum class TDuplex : unsigned char { dpNone, dpLongSide, dpShortSide };

/// How a job is to be printed, as the user chose in the print dialog.
struct TJobOptions {
    int Copies = 1;
    bool Collate = true;
    TDuplex Duplex = TDuplex::dpNone;
    friend bool operator==(const TJobOptions&, const TJobOptions&) = default;
};

class LEAVES_EXPORT TPrinter {
public:
    virtual ~TPrinter() = default;

    /// Names of the printers the system knows; empty when none is installed.
    virtual QStringList Printers() const = 0;
    /// The current printer's device name; throws when there is no current printer.
    virtual QString PrinterName() const = 0;
    /// Makes the named printer the current one; throws for a name not in Printers().
    virtual void SelectPrinter(const QString& name) = 0;
    virtual TPrinterOrientation Orientation() const = 0;
    virtual void SetOrientation(TPrinterOrientation o) = 0;
    /// Chooses the paper; the sheet queries below then answer for it.
    virtual void SetPaper(const QPageSize& size) = 0;

    /// Device capabilities in the current orientation (printer pixels).
    virtual int DpiX() const = 0;
    virtual int DpiY() const = 0;
    virtual int PhysicalWidth() const = 0;
    virtual int PhysicalHeight() const = 0;
    virtual int PhysicalOffsetX() const = 0;
    virtual int PhysicalOffsetY() const = 0;

    /// Copies, collation and duplex of the jobs begun from now on.
    const TJobOptions& JobOptions() const { return FJobOptions; }
    void SetJobOptions(const TJobOptions& options) { FJobOptions = options; }

    /// A print job: pages are painted in printer pixels with the corner of the
    /// printable area as origin, so the sheet's corner is at
    /// (-PhysicalOffsetX, -PhysicalOffsetY). EndDoc hands the job to the system;
    /// Abort drops it so that nothing is printed.
    virtual void BeginDoc(const QString& title) = 0;
    virtual QPainter& Canvas() = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
    virtual void Abort() = 0;
    virtual bool Printing() const = 0;

private:
    TJobOptions FJobOptions;
};

/// The printer object shared by the whole application (CUPS unless replaced).
LEAVES_EXPORT TPrinter& Printer();
/// A new CUPS printer object, the kind Printer() holds unless replaced.
LEAVES_EXPORT std::unique_ptr<TPrinter> CreateCupsPrinter();
/// Replaces the application-wide printer; nullptr restores the CUPS printer.
LEAVES_EXPORT void SetPrinter(std::unique_ptr<TPrinter> printer);

/// Hands what the user chose in a QPrintDialog (or QPageSetupDialog) to the
/// application-wide printer: the printer itself, paper, orientation, copies,
/// collation and duplex. Call after the dialog was accepted and before Print.
LEAVES_EXPORT void ApplyPrintDialogSettings(const QPrinter& dialogPrinter);

}  // namespace leaves
