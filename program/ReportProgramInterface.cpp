// SPDX-License-Identifier: MIT
// The installed TReportProgram over the reader: it keeps what the caller gave
// (the program's text or file, parameter values, tables) and reads and runs
// the program with them, each time it runs.
#include "LayoutPrinter.h"
#include "ReportProgram.h"
#include "data/ModelTable.h"
#include "data/SqlTable.h"
#include <leaves/ReportProgram.h>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QSqlQuery>
#include <optional>

namespace leaves {

class TReportProgramPrivate {
public:
    QString Path;  // a file to read when it runs; empty for a text
    QByteArray Text;
    QString ShownName;
    QString BaseFolder;
    TGivenParameters Given;
    std::map<QString, TDataTable> Sources;
};

namespace {

TDataValue ValueOf(const QString& name, const QVariant& value) {
    if (value.isNull()) return {};
    switch (value.typeId()) {
        case QMetaType::QString: return value.toString();
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort: return std::int64_t{value.toLongLong()};
        case QMetaType::Bool: return value.toBool();
        case QMetaType::Double:
        case QMetaType::Float: return value.toDouble();
        case QMetaType::QDate: return value.toDate();
        case QMetaType::QDateTime: return value.toDateTime();
        default:
            throw Exception(
                QCoreApplication::translate("ReportProgram",
                                            "parameter \"%1\": a value of type %2 is not a report value; give a "
                                            "text, a whole number, a boolean, a real, a date or a date-time")
                    .arg(name, QString::fromLatin1(value.typeName())));
    }
}

}  // namespace

TReportProgram::TReportProgram() : d(std::make_unique<TReportProgramPrivate>()) {}

TReportProgram::~TReportProgram() = default;

void TReportProgram::LoadFromFile(const QString& path) {
    d->Path = path;
    d->Text.clear();
}

void TReportProgram::LoadFromText(const QByteArray& text, const QString& shownName, const QString& baseFolder) {
    d->Path.clear();
    d->Text = text;
    d->ShownName = shownName;
    d->BaseFolder = baseFolder.isEmpty() ? QDir::currentPath() : baseFolder;
}

void TReportProgram::SetParameter(const QString& name, const QVariant& value) {
    d->Given.insert_or_assign(name, ValueOf(name, value));
}

void TReportProgram::SetSource(const QString& name, const QAbstractItemModel& model) {
    d->Sources.insert_or_assign(name, TableFromModel(model));
}

void TReportProgram::SetSource(const QString& name, QSqlQuery& query) {
    // A query that has not run, or one that selects nothing, has no columns: it would pass for an empty table.
    if (!query.isActive() || !query.isSelect())
        throw Exception(QCoreApplication::translate("ReportProgram",
                                                    "source \"%1\": the query has not run, or selects no rows: "
                                                    "execute a SELECT before giving it")
                            .arg(name));
    d->Sources.insert_or_assign(name, TableFromQuery(query));
}

void TReportProgram::Run(TLeaves& leaves) const {
    const TLoadedProgram program = d->Path.isEmpty()
                                       ? ReadReportProgram(d->Text, d->ShownName, d->BaseFolder, d->Given, d->Sources)
                                       : ReadReportProgramFile(d->Path, d->Given, d->Sources);
    // The sheet and resolution of the program's own page settings, as `leaves` lays it out.
    SetPrinter(CreateLayoutPrinter(program.Page));
    RunReportProgram(program, leaves);
}

}  // namespace leaves
