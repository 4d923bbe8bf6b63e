// SPDX-License-Identifier: MIT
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

/// The shape of the sheet.
enum class TPrinterOrientation : unsigned char { poPortrait, poLandscape };
/// Printing on both sides, and which edge binds.
enum class TDuplex : unsigned char { dpNone, dpLongSide, dpShortSide };

/// How a job is to be printed, as the user chose in the print dialog.
struct TJobOptions {
    int Copies = 1;                    ///< How many copies.
    bool Collate = true;               ///< Copies in page order, one after the other.
    TDuplex Duplex = TDuplex::dpNone;  ///< One side or both.
    friend bool operator==(const TJobOptions&, const TJobOptions&) = default;  ///< Member-wise comparison.
};

class TPrinterPrivate;

/// A printer: the printer list, the current printer, orientation, paper,
/// device capabilities and a print job. Printer() holds the application's;
/// TTestPrinter in Leaves::Testing is one for tests.
class LEAVES_EXPORT TPrinter {
public:
    TPrinter();
    virtual ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    /// Names of the printers the system knows; empty when none is installed.
    virtual QStringList Printers() const = 0;
    /// The current printer's device name; throws when there is no current printer.
    virtual QString PrinterName() const = 0;
    /// Makes the named printer the current one; throws for a name not in Printers().
    virtual void SelectPrinter(const QString& name) = 0;
    /// The current orientation of the sheet.
    virtual TPrinterOrientation Orientation() const = 0;
    /// Turns the sheet; the capabilities below answer in the new orientation.
    virtual void SetOrientation(TPrinterOrientation o) = 0;
    /// Chooses the paper; the sheet queries below then answer for it.
    virtual void SetPaper(const QPageSize& size) = 0;

    /// Horizontal resolution, pixels per inch, in the current orientation.
    virtual int DpiX() const = 0;
    /// Vertical resolution, pixels per inch.
    virtual int DpiY() const = 0;
    /// The whole sheet's width in printer pixels.
    virtual int PhysicalWidth() const = 0;
    /// The whole sheet's height in printer pixels.
    virtual int PhysicalHeight() const = 0;
    /// The printable area's left edge from the sheet's, printer pixels.
    virtual int PhysicalOffsetX() const = 0;
    /// The printable area's top edge from the sheet's, printer pixels.
    virtual int PhysicalOffsetY() const = 0;

    /// Copies, collation and duplex of the jobs begun from now on.
    const TJobOptions& JobOptions() const;
    /// Sets the options of the jobs begun from now on.
    void SetJobOptions(const TJobOptions& options);

    /// A print job: pages are painted in printer pixels with the corner of the
    /// printable area as origin, so the sheet's corner is at
    /// (-PhysicalOffsetX, -PhysicalOffsetY). EndDoc hands the job to the system;
    /// Abort drops it so that nothing is printed.
    virtual void BeginDoc(const QString& title) = 0;
    /// The painter of the page being drawn.
    virtual QPainter& Canvas() = 0;
    /// Ends the page being drawn and begins the next.
    virtual void NewPage() = 0;
    /// Ends the job and hands it to the system.
    virtual void EndDoc() = 0;
    /// Drops the job: nothing of it is printed.
    virtual void Abort() = 0;
    /// Whether a job is open (between BeginDoc and EndDoc or Abort).
    virtual bool Printing() const = 0;

private:
    std::unique_ptr<TPrinterPrivate> FPrivate;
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
