// SPDX-License-Identifier: MIT
#include "data/ColumnTypes.h"
#include "data/DataError.h"
#include <QCoreApplication>
#include <QStringList>

namespace leaves {

namespace {

// Turns the cell texts of a raw table into typed values. A declared column type is taken as given;
// otherwise the types its cells read as by themselves are joined into one. All column types are
// settled before the first row is converted. Inference and conversion share the same parsers,
// which return nothing for a text they can't read; the table-level functions turn that into an
// error naming the cell's place. AllTypes feeds the lookup and the listing of type names, so a
// type absent from it can't be found by name.
constexpr TDataType AllTypes[] = {TDataType::dtText, TDataType::dtInteger,  TDataType::dtDecimal, TDataType::dtReal,
                                  TDataType::dtDate, TDataType::dtDateTime, TDataType::dtBoolean};

std::optional<std::int64_t> Integer(QStringView text) {
    // Digits only (after a sign): toLongLong would also take spaces and "0x".
    qsizetype i = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    // An empty text or a lone sign has no digits and is no integer.
    if (i == text.size()) return std::nullopt;
    for (qsizetype j = i; j < text.size(); ++j)
        if (text[j] < u'0' || text[j] > u'9') return std::nullopt;
    // Digits alone may still overflow 64 bits: 9223372036854775808 fails here, and NaturalType
    // then tries it as a decimal.
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return value;
}

std::optional<double> Real(QStringView text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || text.trimmed().size() != text.size()) return std::nullopt;
    return value;
}

std::optional<QDate> Date(QStringView text) {
    // The exact length of 2024-05-01. NaturalType tries dates first, so without this check a date
    // followed by a time could read as a bare date and lose the time.
    if (text.size() != 10) return std::nullopt;
    const QDate date = QDate::fromString(text.toString(), Qt::ISODate);
    if (!date.isValid()) return std::nullopt;
    return date;
}

std::optional<QDateTime> DateTime(QStringView text) {
    // 2024-05-01T10:30 has 16 characters; testing the length first also keeps text[10] in range.
    if (text.size() < 16 || (text[10] != u'T' && text[10] != u't')) return std::nullopt;
    const QDateTime time = QDateTime::fromString(text.toString(), Qt::ISODateWithMs);
    if (!time.isValid()) return std::nullopt;
    return time;
}

// The type a cell's value reads as by itself.
TDataType NaturalType(const TRawCell& cell) {
    switch (cell.Kind) {
        case TRawCell::TKind::Boolean: return TDataType::dtBoolean;
        case TRawCell::TKind::Number:
            if (Integer(cell.Text)) return TDataType::dtInteger;
            if (TDecimal::Parse(cell.Text)) return TDataType::dtDecimal;
            // Taken as real without parsing; Real gets to refuse the text only when the cell is
            // converted.
            return TDataType::dtReal;
        case TRawCell::TKind::Field:
            if (Integer(cell.Text)) return TDataType::dtInteger;
            if (TDecimal::Parse(cell.Text)) return TDataType::dtDecimal;
            // A field that is no number is read like a string. By itself it never becomes a
            // boolean or a real; those must be declared for the column.
            [[fallthrough]];
        case TRawCell::TKind::String:
            if (Date(cell.Text)) return TDataType::dtDate;
            if (DateTime(cell.Text)) return TDataType::dtDateTime;
            return TDataType::dtText;
        case TRawCell::TKind::Missing: break;
    }
    return TDataType::dtText;
}

bool IsNumber(TDataType type) {
    return type == TDataType::dtInteger || type == TDataType::dtDecimal || type == TDataType::dtReal;
}

// The type that holds both: integers widen to decimals, both to reals; any
// other pair is text, when every value was written as text.
std::optional<TDataType> Joined(TDataType a, TDataType b, bool allText) {
    if (a == b) return a;
    // The wider type wins by enum order, so TDataType must keep integer, decimal and real
    // ascending: integer with real gives real.
    if (IsNumber(a) && IsNumber(b)) return std::max(a, b);
    if (allText) return TDataType::dtText;
    return std::nullopt;
}

QString Place(const TRawTable& raw, const TRawCell& cell) {
    // Without a positive column number the place is just file and line.
    return cell.Column > 0 ? QStringLiteral("%1:%2:%3").arg(raw.File).arg(cell.Line).arg(cell.Column)
                           : QStringLiteral("%1:%2").arg(raw.File).arg(cell.Line);
}

// Folds the cells' natural types from top to bottom. Every row must have a cell at this column
// index.
TDataType ColumnType(const TRawTable& raw, std::size_t column) {
    std::optional<TDataType> type;
    const TRawCell* first = nullptr;
    bool allText = true;
    for (const auto& row : raw.Rows) {
        const TRawCell& cell = row[column];
        // Missing cells have no say in the type, so gaps don't turn a column of integers into
        // text.
        if (cell.Kind == TRawCell::TKind::Missing) continue;
        // Covers this cell and those above it. Fields 12 and abc therefore join to text, while a
        // number 12 followed by the string abc throws.
        allText = allText && (cell.Kind == TRawCell::TKind::Field || cell.Kind == TRawCell::TKind::String);
        const TDataType natural = NaturalType(cell);
        if (!type) {
            type = natural, first = &cell;
            continue;
        }
        const std::optional<TDataType> joined = Joined(*type, natural, allText);
        if (!joined)
            throw TDataError(
                QCoreApplication::translate("LeavesData",
                                            "%1: column \"%2\" holds a value of type %3 here and of type %4 at %5; "
                                            "declare its type under \"columns\"")
                    .arg(Place(raw, cell), raw.Columns[column], DataTypeName(natural), DataTypeName(*type),
                         Place(raw, *first)));
        type = joined;
    }
    // A column with no values at all becomes text.
    return type.value_or(TDataType::dtText);
}

}  // namespace

std::optional<TDataType> DataTypeByName(QStringView name) {
    for (const TDataType type : AllTypes)
        if (DataTypeName(type) == name) return type;
    return std::nullopt;
}

QString DataTypeNames() {
    QStringList names;
    for (const TDataType type : AllTypes) names.append(DataTypeName(type));
    return names.join(QStringLiteral(", "));
}

// Returns nothing when the text doesn't fit the type, leaving it to the caller to report where it
// stood.
std::optional<TDataValue> ValueFromText(QStringView text, TDataType type) {
    switch (type) {
        case TDataType::dtText: return TDataValue(text.toString());
        case TDataType::dtInteger:
            if (const auto v = Integer(text)) return TDataValue(*v);
            break;
        case TDataType::dtDecimal:
            if (const auto v = TDecimal::Parse(text)) return TDataValue(*v);
            break;
        case TDataType::dtReal:
            if (const auto v = Real(text)) return TDataValue(*v);
            break;
        case TDataType::dtDate:
            if (const auto v = Date(text)) return TDataValue(*v);
            break;
        case TDataType::dtDateTime:
            if (const auto v = DateTime(text)) return TDataValue(*v);
            break;
        case TDataType::dtBoolean:
            // Only these exact lower-case words are booleans; True or 1 is not.
            if (text == u"true") return TDataValue(true);
            if (text == u"false") return TDataValue(false);
            break;
    }
    return std::nullopt;
}

std::optional<TDataValue> CellValue(const TRawCell& cell, TDataType type) {
    // A missing cell is an empty value in a column of any type, text included, and so never fails.
    if (cell.Kind == TRawCell::TKind::Missing) return TDataValue(std::monostate());
    // Comes before the kind checks, so numbers and booleans in a text column keep their text as
    // written.
    if (type == TDataType::dtText) return TDataValue(cell.Text);
    const bool boolean = cell.Kind == TRawCell::TKind::Boolean;
    // A boolean cell fits only a boolean column. A string or field may also be parsed as boolean,
    // but a number may not; for the other types, every cell that is not boolean is parsed.
    if (boolean == (type == TDataType::dtBoolean) ||
        (type == TDataType::dtBoolean && cell.Kind != TRawCell::TKind::Number))
        return ValueFromText(cell.Text, type);
    return std::nullopt;
}

TDataTable TypeColumns(const TRawTable& raw, const std::map<QString, TDataType>& declared) {
    TDataTable table;
    for (std::size_t c = 0; c < raw.Columns.size(); ++c) {
        const auto given = declared.find(raw.Columns[c]);
        // A declared type skips ColumnType, so a column of mixed kinds can't throw there; its
        // cells are still checked one by one below.
        table.Columns.push_back({raw.Columns[c], given != declared.end() ? given->second : ColumnType(raw, c)});
    }
    table.Rows.reserve(raw.Rows.size());
    for (const auto& row : raw.Rows) {
        std::vector<TDataValue> values;
        values.reserve(row.size());
        // Cells pair with columns by index, so a row must not be longer than the column list.
        for (std::size_t c = 0; c < row.size(); ++c) {
            const TDataColumn& column = table.Columns[c];
            std::optional<TDataValue> value = CellValue(row[c], column.Type);
            if (!value)
                throw TDataError(
                    QCoreApplication::translate("LeavesData", "%1: column \"%2\": \"%3\" is not of type %4")
                        .arg(Place(raw, row[c]), column.Name, row[c].Text, DataTypeName(column.Type)));
            values.push_back(*std::move(value));
        }
        table.Rows.push_back(std::move(values));
    }
    return table;
}

}  // namespace leaves
