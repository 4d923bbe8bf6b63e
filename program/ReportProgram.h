// SPDX-License-Identifier: MIT
#pragma once
// A report program: page settings and an ordered list of calls on TLeaves,
// read from a JSON file. Reading checks everything that can be checked before
// the report is laid out (names, argument types and ranges, images), so a
// faulty file is refused before anything is written; errors name the file,
// line, column and call.
#include "Expression.h"
#include "Json.h"
#include "ProgramData.h"
#include "ProgramImages.h"
#include <leaves/Exception.h>
#include <leaves/Printer.h>
#include <QLocale>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <vector>

namespace leaves {

class TLeaves;

struct TPageSettings {
    QPageSize Paper{QPageSize::A4};  // the sheet in portrait
    TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
    int Resolution = 600;  // device pixels per inch the report is laid out in
    QString FontName;      // empty: the component's own default
    int FontSize = 0;      // 0: the component's own default
    TSourcePos Pos;        // of the "page" object; the file's start when there is none
};

// What the calls of a running program share: the values that getter calls
// stored, the resolution of the device being laid out for, the loops running
// (their rows and totals) and the locale values are formatted in.
struct TProgramState {
    TProgramValues Values;
    int DpiX = 0;
    int DpiY = 0;
    const TExpressionScope* Scope = nullptr;
    const TProgramData* Data = nullptr;
    QLocale Locale = QLocale::c();  // the program's, set when it runs
    // The running total each page carries forward ("<<carried>>"), by page
    // number, as a loop with a page total recorded it.
    std::map<int, QString> CarriedTotals;
};

struct TLoadedProgram {
    QString FileName;  // as messages show it
    TPageSettings Page;
    // The checked file itself: the calls are read again, one at a time, as
    // they run, so that a program takes little more memory than its text.
    QByteArray Text;
    QString BaseFolder;                 // relative image paths resolve against it
    TJsonMark Calls;                    // the "calls" array
    int CallCount = 0;                  // its entries
    TSourcePos LastCallPos;             // of the last entry; the page settings' when there is none
    std::vector<TProgramImage> Images;  // each DrawBitmap call's image, in call order
    TProgramData Data;                  // its parameters' values and its sources' rows
};

// A faulty program; the message reads FILE:LINE:COLUMN: call N (Name): what.
class TProgramError : public Exception {
public:
    using Exception::Exception;
};

// Reads a program from Text. ShownName names it in messages; relative image
// and data-source paths resolve against BaseFolder. Given holds the values of
// parameters the program declares, by name; it reads its sources then, with
// them bound. Sources are tables the caller gives by name (TableFromModel
// makes one of a QAbstractItemModel, TableFromQuery of a QSqlQuery), for the
// program's loops to run over beside any it declares; one named as a declared
// source stands in for it, which is then not read. Throws TProgramError.
TLoadedProgram ReadReportProgram(const QByteArray& text, const QString& shownName, const QString& baseFolder,
                                 const TGivenParameters& given = {}, std::map<QString, TDataTable> sources = {});
// Reads the program file at Path (a regular file or a named pipe, of at most
// 1 GiB); its images and sources resolve against its folder; Given and
// Sources as for ReadReportProgram.
TLoadedProgram ReadReportProgramFile(const QString& path, const TGivenParameters& given = {},
                                     std::map<QString, TDataTable> sources = {});
// Reads the program on standard input, shown as "<stdin>", to its end (at most
// 1 GiB); its images and sources resolve against the current folder.
TLoadedProgram ReadReportProgramStandardInput(const TGivenParameters& given = {});

// Lays the program out into Leaves from BeginDoc to EndDoc on the printer
// installed (see CreateLayoutPrinter). An Exception the component raises comes
// out as a TProgramError naming the call that raised it, or the page settings
// when the document cannot begin on them, or the document's end.
void RunReportProgram(const TLoadedProgram& program, TLeaves& leaves);

// The operations ("call") and properties ("set") the reader accepts.
QStringList ProgramCallNames();
QStringList ProgramPropertyNames();

// "FILE:LINE:COLUMN: what".
QString ProgramMessage(const QString& file, TSourcePos pos, const QString& what);

}  // namespace leaves
