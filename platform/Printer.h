#pragma once
// The application-wide printer: printer list, current printer, orientation,
// device capabilities and a print job. Queries may throw Exception when the
// printer cannot answer. No printer installed is a normal state.
#include <QString>
#include <QStringList>
#include <memory>

class QPainter;

enum class TPrinterOrientation : unsigned char { poPortrait, poLandscape };

class TPrinter {
public:
    virtual ~TPrinter() = default;

    // Names of the printers the system knows; empty when none is installed.
    virtual QStringList Printers() const = 0;
    // The current printer's device name; throws when there is no current printer.
    virtual QString PrinterName() const = 0;
    virtual TPrinterOrientation Orientation() const = 0;
    virtual void SetOrientation(TPrinterOrientation o) = 0;

    // Device capabilities in the current orientation (printer pixels).
    virtual int DpiX() const = 0;
    virtual int DpiY() const = 0;
    virtual int PhysicalWidth() const = 0;
    virtual int PhysicalHeight() const = 0;
    virtual int PhysicalOffsetX() const = 0;
    virtual int PhysicalOffsetY() const = 0;

    // A print job: pages are painted in printer pixels with the sheet's
    // top-left corner as origin.
    virtual void BeginDoc(const QString& title) = 0;
    virtual QPainter& Canvas() = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
    virtual void Abort() = 0;
    virtual bool Printing() const = 0;
};

// The printer object shared by the whole application (CUPS unless replaced).
TPrinter& Printer();
// Replaces the application-wide printer; nullptr restores the CUPS printer.
void SetPrinter(std::unique_ptr<TPrinter> printer);
