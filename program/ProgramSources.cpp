// SPDX-License-Identifier: MIT
// A program's data sources, each read once into a table: CSV and JSON files,
// inline rows, SQLite and PostgreSQL queries with the parameters bound.
#include "ProgramSources.h"
#include "data/ColumnTypes.h"
#include "data/CsvReader.h"
#include "data/DataError.h"
#include "data/SqlTable.h"
#include <leaves/BoundedRead.h>
#include <QCoreApplication>
#include <QDir>
#include <cctype>

namespace leaves {

namespace {

// The number as written at its offset in Text: its digits are the exact value.
QString NumberLiteral(const QByteArray& text, const TJsonValue& v) {
    // Text must be the very bytes V was parsed from, since Offset counts into them. In {"a":
    // 12.50, "b": 1} the scan for a starts at the 1, stops at the comma and returns "12.50", with
    // the trailing zero that a double would lose.
    qsizetype end = v.Offset;
    // The cast matters because isdigit is undefined for a negative char, which a UTF-8 byte may
    // be. The loop doesn't check the number's form: the parser has accepted it already, and what
    // may follow a number in JSON (a comma, a bracket, white space) is outside this set.
    while (end < text.size() && (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '-' ||
                                 text[end] == '+' || text[end] == '.' || text[end] == 'e' || text[end] == 'E'))
        ++end;
    return QString::fromLatin1(text.mid(v.Offset, end - v.Offset));
}

}  // namespace

void FailAt(const TReaderContext& context, TSourcePos pos, const QString& what) {
    // For faults found where there is no TArgumentReader to report them, such as a source entry
    // that isn't an object at all.
    throw TProgramError(ProgramMessage(context.FileName, pos, what));
}

std::optional<TRawCell> JsonCell(const QByteArray& text, const TJsonValue& v) {
    TRawCell cell;
    cell.Line = v.Pos.Line;
    cell.Column = v.Pos.Column;
    switch (v.Kind) {
        // A null is a cell of its own kind with no text, unlike the empty result below, which says
        // that the value can't be a cell.
        case TJsonValue::TKind::Null: cell.Kind = TRawCell::TKind::Missing; break;
        case TJsonValue::TKind::Bool:
            cell.Kind = TRawCell::TKind::Boolean;
            cell.Text = v.Bool ? QStringLiteral("true") : QStringLiteral("false");
            break;
        case TJsonValue::TKind::Number:
            cell.Kind = TRawCell::TKind::Number;
            cell.Text = NumberLiteral(text, v);
            break;
        case TJsonValue::TKind::String:
            cell.Kind = TRawCell::TKind::String;
            cell.Text = v.String;
            break;
        case TJsonValue::TKind::Array:
        // The caller has to test for this and word the error itself, as JsonRows does with the
        // column's name.
        case TJsonValue::TKind::Object: return std::nullopt;
    }
    return cell;
}

namespace {

// A source's file, relative to the program's folder.
QByteArray ReadSourceFile(const TArgumentReader& r, const TReaderContext& context, const QString& file,
                          TSourcePos pos) {
    try {
        // An absolute path in File stays as it is; only a relative one is joined to BaseFolder.
        // The size given, 1 << 30, is 1 GiB.
        return ReadBoundedFile(QDir(context.BaseFolder).absoluteFilePath(file),
                               {qint64{1} << 30, QCoreApplication::translate("ReportProgram", "data source"), false});
    } catch (const TReadError& e) {
        // Fail throws, so no return is needed after it. The error stands at Pos in the program,
        // where the file is named, as there is no place in the data to point to.
        r.Fail(pos, QCoreApplication::translate("ReportProgram", "cannot read %1: %2").arg(file, e.Message()));
    }
}

TRawTable CsvTable(TArgumentReader& r, const TReaderContext& context) {
    const TJsonValue& file = r.Require(QStringLiteral("file"));
    const QString path = r.String(QStringLiteral("file"));
    // Taken for its position alone; the text comes from the String call below. It is null when the
    // key is absent, but then the separator is the default comma, which passes the test, so the
    // pointer is followed only when the key was given.
    const TJsonValue* separatorValue = r.Take(QStringLiteral("separator"));
    const QString separator = r.String(QStringLiteral("separator"), QStringLiteral(","));
    // The size is counted in UTF-16 units, so a character outside the basic plane counts as two
    // and is refused. A tab passes.
    if (separator.size() != 1 || separator == u"\"" || separator == u"\r" || separator == u"\n")
        r.Fail(separatorValue->Pos,
               QCoreApplication::translate("ReportProgram",
                                           "\"separator\" must be one character other than a quote or line break"));
    r.Finish();
    const std::vector<TCsvRecord> records = ReadCsv(ReadSourceFile(r, context, path, file.Pos), separator[0], path);
    // Faults in the data are thrown as TDataError, without a place in the program; ReadSource
    // catches them and reports them at the source's entry. A file with just a header row passes
    // here and gives a table with columns and no rows.
    if (records.empty())
        throw TDataError(
            QCoreApplication::translate("ReportProgram", "%1: the file is empty; a CSV source starts with a header row")
                .arg(path));
    TRawTable raw;
    raw.File = path;
    for (const TCsvField& field : records.front().Fields) {
        // One test for both faults: the header a,b,a fails at its third field, and a,,b at its
        // second. The comparison is case-sensitive, so "Name" and "name" are two columns.
        if (field.Text.isEmpty() || std::find(raw.Columns.begin(), raw.Columns.end(), field.Text) != raw.Columns.end())
            throw TDataError(QCoreApplication::translate("ReportProgram",
                                                         "%1:%2: the header names column \"%3\" twice or not at all")
                                 .arg(path)
                                 .arg(records.front().Line)
                                 .arg(field.Text));
        raw.Columns.push_back(field.Text);
    }
    // Record 0 was the header. A row gets as many cells as its record has fields; its length isn't
    // compared with the header's here.
    for (std::size_t i = 1; i < records.size(); ++i) {
        std::vector<TRawCell> row;
        for (const TCsvField& field : records[i].Fields) {
            // The record 7,"7",,"" gives a Field, a String, a Missing and a String cell. Quoting
            // is thus kept apart from the text, which alone couldn't tell the last two from each
            // other.
            TRawCell cell;
            // An empty field is a missing value; "" in quotes an empty text.
            cell.Kind = field.Quoted           ? TRawCell::TKind::String
                        : field.Text.isEmpty() ? TRawCell::TKind::Missing
                                               : TRawCell::TKind::Field;
            cell.Text = field.Text;
            cell.Line = records[i].Line;
            row.push_back(std::move(cell));
        }
        raw.Rows.push_back(std::move(row));
    }
    return raw;
}

// The value JSON Pointer Path (RFC 6901: "/invoices/0/lines") names in Root.
const TJsonValue* AtPointer(const TJsonValue& root, const QString& path) {
    // The empty pointer names the whole document, so a file that is itself the array of rows needs
    // no "path".
    if (path.isEmpty()) return &root;
    if (!path.startsWith(u'/')) return nullptr;
    const TJsonValue* at = &root;
    // The first slash is dropped before the split, or it would yield an empty first step:
    // "/invoices/0/lines" becomes invoices, 0, lines. The pointer "/" gives one empty step, which
    // names a member whose key is empty.
    for (QString step : path.mid(1).split(u'/')) {
        // "~1" has to be replaced before "~0". The step "~01" stands for the key "~1"; in the
        // other order it would first become "~1" and then wrongly "/".
        step.replace(QStringLiteral("~1"), QStringLiteral("/")).replace(QStringLiteral("~0"), QStringLiteral("~"));
        if (at->Kind == TJsonValue::TKind::Object) {
            const TJsonValue::TMember* m = at->Find(step);
            if (!m) return nullptr;
            at = &m->Value;
        } else if (at->Kind == TJsonValue::TKind::Array) {
            bool ok = false;
            // A step is an index only inside an array; in an object "0" is looked up as a key. A
            // step that isn't a number, or is out of range, names nothing.
            const qsizetype index = step.toLongLong(&ok);
            if (!ok || index < 0 || index >= qsizetype(at->Items.size())) return nullptr;
            at = &at->Items[std::size_t(index)];
        } else {
            return nullptr;
        }
    }
    // The result points into Root, so it is valid only as long as Root lives and is unchanged.
    return at;
}

// The rows of an array of objects, one column a member name in the order the
// names first appear; a member an object leaves out is null.
TRawTable JsonRows(const TJsonValue& array, const QByteArray& text, const QString& file) {
    TRawTable raw;
    raw.File = file;
    const auto place = [&](TSourcePos pos) {
        return QStringLiteral("%1:%2:%3").arg(file).arg(pos.Line).arg(pos.Column);
    };
    if (array.Kind != TJsonValue::TKind::Array)
        throw TDataError(QCoreApplication::translate("ReportProgram", "%1: the rows must be an array of objects")
                             .arg(place(array.Pos)));
    // Column number by name. Two passes are needed: the columns must all be known before a row is
    // built, so that each row has the full width even if a later object brings a new name.
    std::map<QString, std::size_t> index;
    for (const TJsonValue& item : array.Items) {
        if (item.Kind != TJsonValue::TKind::Object)
            throw TDataError(
                QCoreApplication::translate("ReportProgram", "%1: a row must be an object of column: value")
                    .arg(place(item.Pos)));
        // The size before the push is the new column's number, and emplace leaves a known name
        // alone. [{"a":1},{"b":2,"a":3}] gives columns a, b and rows (1, null), (3, 2).
        for (const TJsonValue::TMember& m : item.Members)
            if (index.emplace(m.Key, raw.Columns.size()).second) raw.Columns.push_back(m.Key);
    }
    for (const TJsonValue& item : array.Items) {
        std::vector<TRawCell> row(raw.Columns.size());
        // A cell whose member is left out has no place of its own, so it takes that of its object;
        // the cells that are present are overwritten below with their value's place.
        for (TRawCell& cell : row) cell.Line = item.Pos.Line, cell.Column = item.Pos.Column;
        for (const TJsonValue::TMember& m : item.Members) {
            const std::optional<TRawCell> cell = JsonCell(text, m.Value);
            if (!cell)
                throw TDataError(
                    QCoreApplication::translate("ReportProgram", "%1: column \"%2\": an array or object is not a value")
                        .arg(place(m.Value.Pos), m.Key));
            // The first pass saw this key, so the lookup always finds it and never adds an entry
            // to the map.
            row[index[m.Key]] = *cell;
        }
        raw.Rows.push_back(std::move(row));
    }
    return raw;
}

TRawTable JsonTable(TArgumentReader& r, const TReaderContext& context) {
    const TJsonValue* file = r.Take(QStringLiteral("file"));
    const TJsonValue* rows = r.Take(QStringLiteral("rows"));
    // True when both are given and when neither is, so past this point exactly one of the two
    // pointers is set.
    if (!file == !rows)
        r.Fail(QCoreApplication::translate("ReportProgram", "a JSON source has either \"file\" or \"rows\""));
    const QString path = r.String(QStringLiteral("path"), QString());
    const TJsonValue* pathValue = r.Take(QStringLiteral("path"));
    if (file && file->Kind != TJsonValue::TKind::String)
        r.Fail(file->Pos, QCoreApplication::translate("ReportProgram", "\"file\" must be a string"));
    if (!path.isEmpty() && !path.startsWith(u'/'))
        r.Fail(pathValue->Pos, QCoreApplication::translate(
                                   "ReportProgram", "\"path\" must be a JSON pointer such as \"/invoices/0/lines\""));
    r.Finish();
    // Shared by inline rows and files. Text must be the bytes Root was parsed from, as the numbers
    // are cut out of it. An empty path always finds the root, so pathValue is set whenever the
    // lookup fails.
    const auto at = [&](const TJsonValue& root, const QByteArray& text, const QString& shown) {
        const TJsonValue* array = AtPointer(root, path);
        if (!array)
            r.Fail(pathValue->Pos,
                   QCoreApplication::translate("ReportProgram", "%1 has nothing at \"%2\"").arg(shown, path));
        return JsonRows(*array, text, shown);
    };
    // Inline rows are part of the program, so their offsets count into the program's own text and
    // errors in them name the program's file. "path" applies to them as well.
    if (rows) return at(*rows, context.Text, context.FileName);
    const QByteArray bytes = ReadSourceFile(r, context, file->String, file->Pos);
    // Root and bytes must both outlive the call of at below, which walks the one and cuts numbers
    // from the other; the table it returns holds its own cells.
    TJsonValue root;
    try {
        root = ParseJson(bytes);
    } catch (const TJsonError& e) {
        // The position is the one in the data file. It becomes part of the message, and ReadSource
        // puts the source's place in the program on top.
        throw TDataError(QCoreApplication::translate("ReportProgram", "%1:%2:%3: malformed JSON: %4")
                             .arg(file->String)
                             .arg(e.Pos.Line)
                             .arg(e.Pos.Column)
                             .arg(e.Message));
    }
    return at(root, bytes, file->String);
}

// Every ":name" of the query is a declared parameter.
void CheckQueryParameters(const TArgumentReader& r, const TJsonValue& query, const TProgramData& data) {
    // Checked before the database is opened, so that a misspelt name is reported at the query in
    // the program.
    for (const QString& name : QueryParameterNames(query.String))
        if (!data.Parameters.count(name))
            r.Fail(query.Pos, QCoreApplication::translate("ReportProgram",
                                                          "the query uses :%1, which is not a parameter of the program")
                                  .arg(name));
}

TDataTable ReadSource(const QString& name, const TJsonValue& v, TReaderContext& context, const TProgramData& data) {
    const QString prefix = QCoreApplication::translate("ReportProgram", "source \"%1\"").arg(name);
    if (v.Kind != TJsonValue::TKind::Object)
        FailAt(context, v.Pos,
               QCoreApplication::translate("ReportProgram", "%1: must be an object with \"type\"").arg(prefix));
    TArgumentReader r(v, context, prefix);
    // The order counts: Enum gives the position in this list, and the code below compares it with
    // 0 for csv, 1 for json and 2 for sqlite, leaving postgresql to the last branch.
    const QStringList types = {QStringLiteral("csv"), QStringLiteral("json"), QStringLiteral("sqlite"),
                               QStringLiteral("postgresql")};
    const int type = r.Enum(QStringLiteral("type"), types);
    std::map<QString, TDataType> declared;
    // Kept beside the types so that a declared column the source turns out to lack can be reported
    // at its key, once the table has been read.
    std::map<QString, TSourcePos> declaredAt;
    if (const TJsonValue* columns = r.Take(QStringLiteral("columns"))) {
        if (columns->Kind != TJsonValue::TKind::Object)
            r.Fail(columns->Pos,
                   QCoreApplication::translate("ReportProgram", "\"columns\" must be an object of column: type"));
        for (const TJsonValue::TMember& m : columns->Members) {
            // A type that isn't a string is treated like an unknown name, so both get the message
            // that lists the valid types.
            const std::optional<TDataType> t =
                m.Value.Kind == TJsonValue::TKind::String ? DataTypeByName(m.Value.String) : std::nullopt;
            if (!t)
                r.Fail(m.Value.Pos,
                       QCoreApplication::translate("ReportProgram", "column \"%1\": the type must be one of %2")
                           .arg(m.Key, DataTypeNames()));
            declared[m.Key] = *t;
            declaredAt[m.Key] = m.KeyPos;
        }
    }
    TDataTable table;
    try {
        if (type == 0 || type == 1) {
            // Both readers return untyped cells; TypeColumns turns them into the table's columns,
            // with the declared types.
            table = TypeColumns(type == 0 ? CsvTable(r, context) : JsonTable(r, context), declared);
        } else {
            const TJsonValue& query = r.Require(QStringLiteral("query"));
            const QString sql = r.String(QStringLiteral("query"));
            CheckQueryParameters(r, query, data);
            if (type == 2) {
                const QString path = r.String(QStringLiteral("file"));
                r.Finish();
                table = QuerySqlite(QDir(context.BaseFolder).absoluteFilePath(path), sql, data.Parameters, declared);
            } else {
                const TJsonValue* connection = r.Take(QStringLiteral("connection"));
                const QString text = r.String(QStringLiteral("connection"), QString());
                if (const QString fault = ConnectionStringFault(text); !fault.isEmpty()) r.Fail(connection->Pos, fault);
                r.Finish();
                table = QueryPostgres(text, sql, data.Parameters, declared);
            }
        }
    } catch (const TDataError& e) {
        // Gives a data error its place in the program, the source's entry. Faults with a closer
        // position, such as that of the query, are raised through r.Fail directly.
        r.Fail(v.Pos, e.Message());
    }
    // This has to wait for the table, as the columns of a file or query are known only then. The
    // map is sorted by name, so of several missing columns the first by name is reported, not the
    // first written.
    for (const auto& [column, pos] : declaredAt)
        if (table.ColumnIndex(column) < 0) {
            QStringList names;
            for (const TDataColumn& c : table.Columns) names.append(c.Name);
            r.Fail(pos, QCoreApplication::translate("ReportProgram",
                                                    "\"columns\": the source has no column \"%1\"; it has %2")
                            .arg(column, names.join(QStringLiteral(", "))));
        }
    return table;
}

// ReadSource runs before the entry in Sources is created, so a source that fails leaves no empty
// table under its name.
void ReadSources(const TJsonValue& v, TReaderContext& context, TProgramData& data) {
    if (v.Kind != TJsonValue::TKind::Object)
        FailAt(context, v.Pos,
               QCoreApplication::translate("ReportProgram", "\"sources\" must be an object of name: {\"type\": ...}"));
    // A table the caller gave under a source's name stands in for it: that
    // source is not read (a program can declare its file for the command and
    // be run over a caller's model).
    for (const TJsonValue::TMember& m : v.Members)
        if (!data.Sources.contains(m.Key)) data.Sources[m.Key] = ReadSource(m.Key, m.Value, context, data);
}

}  // namespace

void ReadProgramData(const TDataKeys& keys, TReaderContext& context, const TGivenParameters& given,
                     TProgramData& data) {
    // The parameters come first because the sources' queries are checked against data.Parameters
    // and run with its values.
    ReadProgramParameters(keys, context, given, data);
    if (keys.Sources) ReadSources(*keys.Sources, context, data);
}

}  // namespace leaves
