// SPDX-License-Identifier: MIT
#pragma once
// TReportProgram: a report program (the JSON format `leaves` reads) run from
// C++, with parameter values and data sources the caller gives.
#include <leaves/Export.h>
#include <QByteArray>
#include <QString>
#include <QVariant>
#include <memory>

class QAbstractItemModel;
class QSqlQuery;

namespace leaves {

class TLeaves;
class TReportProgramPrivate;

/// A report program run from C++. Load it from a file or a text, give the
/// values of its parameters and any tables of your own, then run it into a
/// TLeaves: it lays out the document there from BeginDoc to EndDoc, on the
/// sheet and at the resolution of the program's "page" settings, the same
/// pages `leaves` lays out. The program is read, its sources queried and its
/// parameters checked when it runs, each time it runs; a fault throws
/// leaves::Exception with a message that names the file, line, column and
/// call, and nothing is laid out.
class LEAVES_EXPORT TReportProgram {
public:
    TReportProgram();
    ~TReportProgram();
    TReportProgram(const TReportProgram&) = delete;
    TReportProgram& operator=(const TReportProgram&) = delete;

    /// Takes the program file at Path; its images and data files resolve
    /// against its folder. The file is read when the program runs.
    void LoadFromFile(const QString& path);
    /// Takes the program Text; ShownName names it in messages, and relative
    /// images and data files resolve against BaseFolder (the current folder
    /// when empty).
    void LoadFromText(const QByteArray& text, const QString& shownName = QStringLiteral("<text>"),
                      const QString& baseFolder = QString());

    /// Gives the value of the parameter Name: a QString is read as the
    /// parameter's declared type ("42", "2024-02-01"), as `leaves --param`
    /// reads it; an integer, bool, double, QDate or QDateTime must be of that
    /// type (a whole number also serves a decimal or real parameter); a null
    /// QVariant gives no value. The value is bound to queries as a prepared
    /// statement's parameter, never written into their text. Throws
    /// leaves::Exception for a QVariant of another type.
    void SetParameter(const QString& name, const QVariant& value);
    /// Gives the table Name for the program's loops from Model's rows and
    /// columns (the horizontal header names the columns), copied now: the
    /// model need not outlive this call. A table of a name the program
    /// declares in "sources" stands in for it, which is then not read.
    void SetSource(const QString& name, const QAbstractItemModel& model);
    /// Gives the table Name from the rows Query has left to give (it must be
    /// an executed SELECT), read now. Throws leaves::Exception when the query
    /// has not run or cannot be read.
    void SetSource(const QString& name, QSqlQuery& query);

    /// Reads the program with the parameters and sources given and lays it
    /// out into Leaves. The sheet of the program's page settings becomes the
    /// application-wide printer (see SetPrinter: SetPrinter(nullptr) restores
    /// the CUPS printer), as the pages' device pixels are its own; ExportPdf
    /// writes them as laid out. Throws leaves::Exception.
    void Run(TLeaves& leaves) const;

private:
    std::unique_ptr<TReportProgramPrivate> d;
};

}  // namespace leaves
