// SPDX-License-Identifier: MIT
#include "data/ModelTable.h"
#include <leaves/Exception.h>
#include <QAbstractItemModel>
#include <QCoreApplication>

namespace leaves {

namespace {

// Copies the top level of a Qt item model into a typed table in two passes. The first settles each
// column's name and type, declared or taken by TypeOf from a cell; the second reads every cell as
// its column's type through Converted and throws on the first that does not fit. Both passes fetch
// cells the same way and leave it to IsNullVariant to say what is null, so a cell skipped when
// choosing the type also becomes a null in the rows.
TDataType TypeOf(const QVariant& v) {
    switch (v.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar: return TDataType::dtInteger;
        case QMetaType::Double:
        case QMetaType::Float: return TDataType::dtReal;
        case QMetaType::QDate: return TDataType::dtDate;
        case QMetaType::QDateTime: return TDataType::dtDateTime;
        case QMetaType::Bool: return TDataType::dtBoolean;
        // Other types, unsigned 64-bit numbers among them, become text, which Converted accepts
        // for every value.
        default: return TDataType::dtText;
    }
}

// V as a value of Type; empty when it does not read as one.
std::optional<TDataValue> Converted(const QVariant& v, TDataType type) {
    bool ok = true;
    switch (type) {
        case TDataType::dtText: return TDataValue(v.toString());
        case TDataType::dtInteger: {
            const qlonglong i = v.toLongLong(&ok);
            // toLongLong rounds a real instead of failing, so the result is compared with the
            // original: 2.0 gives 2, while 2.5 is refused.
            if (ok && (v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float))
                ok = double(i) == v.toDouble();
            return ok ? std::optional<TDataValue>(std::int64_t{i}) : std::nullopt;
        }
        case TDataType::dtDecimal: {
            // A real's shortest text reads back as the real it is.
            const QString text = v.metaType().id() == QMetaType::Double
                                     ? QString::number(v.toDouble(), 'f', QLocale::FloatingPointShortest)
                                     : v.toString().trimmed();
            // Parse knows no exponent, hence the 'f' form above: 0.00001 arrives as "0.00001", not
            // as "1e-05".
            const std::optional<TDecimal> d = TDecimal::Parse(text);
            return d ? std::optional<TDataValue>(*d) : std::nullopt;
        }
        case TDataType::dtReal: {
            const double r = v.toDouble(&ok);
            return ok ? std::optional<TDataValue>(r) : std::nullopt;
        }
        case TDataType::dtDate: {
            // A value of another type is read from its text, which must then be an ISO 8601 date.
            const QDate d =
                v.metaType().id() == QMetaType::QDate ? v.toDate() : QDate::fromString(v.toString(), Qt::ISODate);
            return d.isValid() ? std::optional<TDataValue>(d) : std::nullopt;
        }
        case TDataType::dtDateTime: {
            const QDateTime t = v.metaType().id() == QMetaType::QDateTime
                                    ? v.toDateTime()
                                    : QDateTime::fromString(v.toString(), Qt::ISODate);
            return t.isValid() ? std::optional<TDataValue>(t) : std::nullopt;
        }
        case TDataType::dtBoolean:
            // Only a real boolean or the exact lower-case words pass; 1 and "TRUE" are refused.
            if (v.metaType().id() == QMetaType::Bool) return TDataValue(v.toBool());
            if (v.toString() == u"true" || v.toString() == u"false") return TDataValue(v.toString() == u"true");
            return std::nullopt;
    }
    return std::nullopt;
}

// An empty text counts as null, so even a text column holds no empty texts from a model.
bool IsNullVariant(const QVariant& v) {
    return !v.isValid() || v.isNull() || (v.metaType().id() == QMetaType::QString && v.toString().isEmpty());
}

}  // namespace

TDataTable TableFromModel(const QAbstractItemModel& model, const std::map<QString, TDataType>& declared) {
    TDataTable table;
    const int rows = model.rowCount(), columns = model.columnCount();
    // The edit role comes first because the display role may hold text formatted for the screen,
    // which would lose the value's type.
    const auto cell = [&](int row, int column) {
        const QModelIndex index = model.index(row, column);
        QVariant v = model.data(index, Qt::EditRole);
        return v.isValid() ? v : model.data(index, Qt::DisplayRole);
    };
    for (int c = 0; c < columns; ++c) {
        TDataColumn column{model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), TDataType::dtText};
        // The name is the only key, so columns that share a name share the declared type.
        if (const auto d = declared.find(column.Name); d != declared.end()) {
            column.Type = d->second;
        } else {
            // The first non-null cell decides alone: if it is 1, a later 2.5 makes the second pass
            // throw and does not widen the column to real. A column with no such cell stays text.
            for (int r = 0; r < rows; ++r)
                if (const QVariant v = cell(r, c); !IsNullVariant(v)) {
                    column.Type = TypeOf(v);
                    break;
                }
        }
        table.Columns.push_back(std::move(column));
    }
    table.Rows.reserve(size_t(rows));
    for (int r = 0; r < rows; ++r) {
        std::vector<TDataValue> row;
        row.reserve(size_t(columns));
        for (int c = 0; c < columns; ++c) {
            const QVariant v = cell(r, c);
            if (IsNullVariant(v)) {
                // A default-constructed value is the null alternative; it keeps the row as long as
                // the list of columns.
                row.emplace_back();
                continue;
            }
            const TDataColumn& column = table.Columns[size_t(c)];
            std::optional<TDataValue> value = Converted(v, column.Type);
            // An empty optional means unreadable, never null, as nulls were handled above. Rows
            // count from 1 in the message.
            if (!value)
                throw Exception(QCoreApplication::translate("LeavesData", "Row %1, column \"%2\": \"%3\" is not %4.")
                                    .arg(r + 1)
                                    .arg(column.Name, v.toString(), DataTypeName(column.Type)));
            row.push_back(std::move(*value));
        }
        table.Rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace leaves
