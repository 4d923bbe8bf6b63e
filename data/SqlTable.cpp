// SPDX-License-Identifier: MIT
#include "data/SqlTable.h"
#include "data/ColumnTypes.h"
#include "data/DataError.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <atomic>
#include <limits>

namespace leaves {

namespace {

// Runs a SQL query through Qt's SQLite or PostgreSQL driver and gives its result as a typed table.
// QuerySqlite and QueryPostgres check their source, then hand RunQuery a driver and a function
// that sets up the connection. RunQuery opens a connection of its own, prepares the query, binds
// the parameters that QueryParameterNames finds in it, and passes the executed query to
// TableFromQuery. That one reads every row before it settles the types, because SQLite's can be
// told only from the values. Failures on the way are thrown as TDataError.
constexpr int PostgresNumeric = 1700;  // the type oid of numeric

// Unsigned 64-bit numbers are left out because they may not fit a signed 64-bit integer;
// FromVariant checks their range separately.
bool IsWholeType(int id) {
    return id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::UInt || id == QMetaType::Short ||
           id == QMetaType::UShort || id == QMetaType::Char || id == QMetaType::SChar || id == QMetaType::UChar ||
           id == QMetaType::Long;
}

// A column's type as PostgreSQL's driver reports it.
TDataType DriverType(const QSqlField& field) {
    const int id = field.metaType().id();
    // The type oid is tested before the Qt type; otherwise a numeric column would be taken for
    // whatever Qt type the driver gives it, and lose its exactness.
    if (field.typeID() == PostgresNumeric) return TDataType::dtDecimal;
    if (IsWholeType(id) || id == QMetaType::ULongLong) return TDataType::dtInteger;
    if (id == QMetaType::Double || id == QMetaType::Float) return TDataType::dtReal;
    if (id == QMetaType::Bool) return TDataType::dtBoolean;
    if (id == QMetaType::QDate) return TDataType::dtDate;
    if (id == QMetaType::QDateTime) return TDataType::dtDateTime;
    return TDataType::dtText;
}

// SQLite keeps a type per value, not per column: whole numbers, reals or
// text, as the values of the column are.
TDataType ValuesType(const std::vector<std::vector<QVariant>>& rows, std::size_t column) {
    std::optional<TDataType> type;
    for (const auto& row : rows) {
        const QVariant& v = row[column];
        // Nulls say nothing about the type; a column of nulls alone, or without rows, ends as
        // text.
        if (v.isNull()) continue;
        const int id = v.typeId();
        // Only these three can come out, so a date or boolean column in SQLite has to be declared
        // to be read as one.
        const TDataType own = IsWholeType(id)                                     ? TDataType::dtInteger
                              : id == QMetaType::Double || id == QMetaType::Float ? TDataType::dtReal
                                                                                  : TDataType::dtText;
        // Whole numbers and reals together make a real column, and a single text makes the whole
        // column text for good: 1 and 2.5 give real; 1, 2.5 and "n/a" give text.
        if (!type)
            type = own;
        else if (*type != own)
            type = own == TDataType::dtText || *type == TDataType::dtText ? TDataType::dtText : TDataType::dtReal;
    }
    return type.value_or(TDataType::dtText);
}

std::optional<TDataValue> FromVariant(const QVariant& v, TDataType type) {
    // A null is a value that reads as any type, unlike the empty optional, which means the value
    // does not fit the type.
    if (v.isNull()) return TDataValue(std::monostate());
    const int id = v.typeId();
    const bool whole = IsWholeType(id) || id == QMetaType::ULongLong;
    const bool real = id == QMetaType::Double || id == QMetaType::Float;
    bool ok = false;
    // A case that cannot take the value breaks out instead of returning, so that a text still gets
    // its chance after the switch.
    switch (type) {
        case TDataType::dtText: return TDataValue(v.toString());
        case TDataType::dtInteger:
            if (id == QMetaType::ULongLong) {
                const qulonglong u = v.toULongLong();
                // From 2^63 on, the cast below would turn the number negative.
                if (u > qulonglong(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
                return TDataValue(std::int64_t(u));
            }
            // Reals are not rounded into an integer column: even 2.0 is refused, as it is neither
            // whole by type nor a text.
            if (whole) return TDataValue(std::int64_t(v.toLongLong()));
            break;
        case TDataType::dtDecimal:
            if (whole && id != QMetaType::ULongLong) return TDataValue(TDecimal::FromInteger(v.toLongLong()));
            // A real that SQLite stored: its shortest text is the decimal that was written.
            if (real) return ValueFromText(QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest), type);
            break;
        case TDataType::dtReal:
            if (whole || real) {
                const double d = v.toDouble(&ok);
                if (ok) return TDataValue(d);
            }
            break;
        case TDataType::dtDate:
            if (id == QMetaType::QDate) return TDataValue(v.toDate());
            break;
        case TDataType::dtDateTime:
            if (id == QMetaType::QDateTime) return TDataValue(v.toDateTime());
            break;
        case TDataType::dtBoolean:
            if (id == QMetaType::Bool) return TDataValue(v.toBool());
            // SQLite has no boolean type and keeps 0 and 1 instead; any other number is refused.
            if (whole && (v.toLongLong() == 0 || v.toLongLong() == 1)) return TDataValue(v.toLongLong() == 1);
            break;
    }
    // Reads what arrives as text, such as a date in SQLite under a declared type, or PostgreSQL's
    // numeric, which comes as its digits under the precision policy set in RunQuery.
    if (id == QMetaType::QString) return ValueFromText(v.toString(), type);
    return std::nullopt;
}

// A value to bind. A decimal goes to PostgreSQL as its digits, which it reads
// as numeric; SQLite has no decimal type and compares a text with a number as
// different kinds, so it gets the decimal as the number SQLite itself keeps.
QVariant ToVariant(const TDataValue& value, bool sqlite) {
    // 12 is bound as an integer, which stays exact at any size, and 12.50 as the real 12.5.
    if (const auto* d = std::get_if<TDecimal>(&value); d && sqlite)
        return d->Scale() == 0 ? QVariant(qlonglong(d->Units())) : QVariant(d->ToDouble());
    struct TVisit {
        // An invalid QVariant is bound as SQL NULL.
        QVariant operator()(std::monostate) const { return QVariant(); }
        QVariant operator()(const QString& v) const { return v; }
        QVariant operator()(std::int64_t v) const { return qlonglong(v); }
        QVariant operator()(const TDecimal& v) const { return v.ToString(); }
        QVariant operator()(double v) const { return v; }
        QVariant operator()(const QDate& v) const { return v; }
        QVariant operator()(const QDateTime& v) const { return v; }
        QVariant operator()(bool v) const { return v; }
    };
    return std::visit(TVisit{}, value);
}

[[noreturn]] void DatabaseFailed(const QString& what, const QSqlError& error) {
    // One line: PostgreSQL's messages break lines and pad with spaces.
    const QString said = error.text().simplified();
    throw TDataError(said.isEmpty() ? what : QStringLiteral("%1: %2").arg(what, said));
}

// A connection of its own for each query, closed and removed after it;
// Opening, when there is one, runs on it first.
template <class TSetUp>
TDataTable RunQuery(const QString& driver, TSetUp&& setUp, const QString& opening, const QString& sql,
                    const std::map<QString, TDataValue>& parameters, const std::map<QString, TDataType>& declared) {
    // Qt keeps connections in one register for the whole process, and adding a name again replaces
    // the earlier connection. The counter gives each query a new name, and being atomic it does so
    // across threads too.
    static std::atomic<int> serial{0};
    const QString name = QStringLiteral("leaves-data-%1").arg(++serial);
    // Declared outside the block so that the result outlives the connection.
    TDataTable table;
    {
        // Removed after the last handle on it, db, has gone.
        struct TRemove {
            QString Name;
            // Locals are destroyed in reverse order, so this runs after db has gone, also when an
            // exception leaves the block. Removing a connection while a handle remains makes Qt
            // warn and breaks its queries.
            ~TRemove() { QSqlDatabase::removeDatabase(Name); }
        } remove{name};
        QSqlDatabase db = QSqlDatabase::addDatabase(driver, name);
        if (!db.isValid())
            throw TDataError(
                QCoreApplication::translate("LeavesData", "the Qt SQL driver %1 is not installed").arg(driver));
        // Before open, as Qt applies the database name and the connect options only when it opens
        // the connection.
        setUp(db);
        if (!db.open())
            DatabaseFailed(QCoreApplication::translate("LeavesData", "cannot open the database"), db.lastError());
        // Must run before the query itself: PostgreSQL applies session characteristics to the
        // transactions that follow, not to one under way.
        if (!opening.isEmpty()) {
            QSqlQuery first(db);
            if (!first.exec(opening))
                DatabaseFailed(QCoreApplication::translate("LeavesData", "cannot open the database"),
                               first.lastError());
        }
        {
            // The enclosing block ends the query before db is closed and removed.
            QSqlQuery query(db);
            // Rows are read once, in order, so the driver need not keep them for going back. Code
            // that reads this query may therefore step only with next().
            query.setForwardOnly(true);
            // Makes the driver give numeric values as their digits instead of as doubles. Qt
            // applies the policy when a query is prepared, so this has to stay above prepare.
            query.setNumericalPrecisionPolicy(QSql::HighPrecision);
            if (!query.prepare(sql))
                DatabaseFailed(QCoreApplication::translate("LeavesData", "the query is refused"), query.lastError());
            // Goes by the names the SQL uses, not by the parameters given: a spare parameter is
            // ignored, a missing one throws, and a name used twice is bound once.
            for (const QString& parameter : QueryParameterNames(sql)) {
                const auto given = parameters.find(parameter);
                if (given == parameters.end())
                    throw TDataError(
                        QCoreApplication::translate("LeavesData", "the query uses :%1, which is no parameter")
                            .arg(parameter));
                query.bindValue(u':' + parameter, ToVariant(given->second, driver == QStringLiteral("QSQLITE")));
            }
            if (!query.exec())
                DatabaseFailed(QCoreApplication::translate("LeavesData", "the query failed"), query.lastError());
            // Has to happen while the connection is open; the table then holds its own values and
            // needs the query no more.
            table = TableFromQuery(query, declared);
        }
        db.close();
    }
    return table;
}

// The keyword=value pairs of a libpq connection string; values may be quoted
// in single quotes, with \' and \\ inside. Empty when it is no such list.
std::optional<std::vector<std::pair<QString, QString>>> ConnectionPairs(const QString& text) {
    std::vector<std::pair<QString, QString>> pairs;
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto skipSpace = [&] {
        while (i < n && text[i].isSpace()) ++i;
    };
    // An empty text gives an empty list, which is not a failure. For example, dbname='my db'
    // user=ann gives the pairs (dbname, my db) and (user, ann).
    for (skipSpace(); i < n; skipSpace()) {
        const qsizetype start = i;
        while (i < n && (text[i].isLetterOrNumber() || text[i] == u'_')) ++i;
        QString key = text.sliced(start, i - start);
        skipSpace();
        // Spaces around the '=' are allowed, but a word without one is not. A connection URI is
        // refused here as well, since a ':' follows its first word.
        if (key.isEmpty() || i >= n || text[i] != u'=') return std::nullopt;
        ++i;
        skipSpace();
        QString value;
        if (i < n && text[i] == u'\'') {
            for (++i;; ++i) {
                // The quote was never closed.
                if (i >= n) return std::nullopt;
                // The backslash goes and the character after it is taken as it is, so \' does not
                // end the value.
                if (text[i] == u'\\' && i + 1 < n) {
                    value += text[++i];
                    continue;
                }
                if (text[i] == u'\'') break;
                value += text[i];
            }
            ++i;
        } else {
            while (i < n && !text[i].isSpace()) value += text[i++];
        }
        pairs.emplace_back(std::move(key), std::move(value));
    }
    return pairs;
}

}  // namespace

TDataTable TableFromQuery(QSqlQuery& query, const std::map<QString, TDataType>& declared) {
    // The query must have been executed and still stand before its first row; the loop leaves it
    // past the last one.
    const QSqlRecord record = query.record();
    std::vector<std::vector<QVariant>> rows;
    while (query.next()) {
        std::vector<QVariant> row;
        row.reserve(std::size_t(record.count()));
        for (int c = 0; c < record.count(); ++c) row.push_back(query.value(c));
        rows.push_back(std::move(row));
    }
    // next() returns false at the end and on an error alike. Without this check, a result cut
    // short by a lost connection would pass for a complete one.
    if (query.lastError().isValid())
        DatabaseFailed(QCoreApplication::translate("LeavesData", "the query failed"), query.lastError());
    const bool sqlite = query.driver() && query.driver()->dbmsType() == QSqlDriver::SQLite;
    TDataTable table;
    for (int c = 0; c < record.count(); ++c) {
        const QString name = record.fieldName(c);
        const auto given = declared.find(name);
        // A declared type comes first, whatever the database says. After that SQLite's columns go
        // by their values, and any other database's by what its driver reports.
        const TDataType type = given != declared.end() ? given->second
                               : sqlite                ? ValuesType(rows, std::size_t(c))
                                                       : DriverType(record.field(c));
        table.Columns.push_back({name, type});
    }
    table.Rows.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<TDataValue> values;
        values.reserve(rows[r].size());
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            // Columns and cells were both filled in the record's order, so one index serves both.
            const TDataColumn& column = table.Columns[c];
            std::optional<TDataValue> value = FromVariant(rows[r][c], column.Type);
            if (!value)
                throw TDataError(
                    QCoreApplication::translate("LeavesData", "row %1, column \"%2\": \"%3\" is not of type %4")
                        .arg(r + 1)
                        .arg(column.Name, rows[r][c].toString(), DataTypeName(column.Type)));
            values.push_back(*std::move(value));
        }
        table.Rows.push_back(std::move(values));
    }
    return table;
}

// The file must already exist, which also rules out SQLite's special name :memory:.
TDataTable QuerySqlite(const QString& file, const QString& sql, const std::map<QString, TDataValue>& parameters,
                       const std::map<QString, TDataType>& declared) {
    // SQLite would make an empty database of a file that is not there.
    if (!QFileInfo(file).isFile())
        throw TDataError(QCoreApplication::translate("LeavesData", "%1: no such database file").arg(file));
    return RunQuery(
        QStringLiteral("QSQLITE"),
        [&](QSqlDatabase& db) {
            db.setDatabaseName(file);
            // A statement that tries to write to the file fails, and the failure is reported like
            // that of any other query.
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        },
        QString(), sql, parameters, declared);
}

TDataTable QueryPostgres(const QString& connection, const QString& sql, const std::map<QString, TDataValue>& parameters,
                         const std::map<QString, TDataType>& declared) {
    // This has to come first: it also establishes that the text splits into pairs, which the code
    // below relies on when it uses pairs without a test.
    if (const QString fault = ConnectionStringFault(connection); !fault.isEmpty()) throw TDataError(fault);
    // libpq waits for a server that does not answer as long as TCP does
    // (minutes); a report gives up after 10 seconds unless told otherwise.
    QString options = connection;
    const auto pairs = ConnectionPairs(connection);
    const bool timed = std::any_of(pairs->begin(), pairs->end(),
                                   [](const auto& pair) { return pair.first == QStringLiteral("connect_timeout"); });
    // "dbname=sales" becomes "dbname=sales connect_timeout=10". The environment variable is looked
    // at because libpq prefers the connection string, so adding the default would override what
    // the user set there.
    if (!timed && !qEnvironmentVariableIsSet("PGCONNECT_TIMEOUT")) options += QStringLiteral(" connect_timeout=10");
    // A report reads: the session refuses to change the database, as SQLite's read-only file does.
    return RunQuery(
        QStringLiteral("QPSQL"), [&](QSqlDatabase& db) { db.setConnectOptions(options); },
        QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"), sql, parameters, declared);
}

// Gives the first fault found as a message, or an empty text for none. It looks only at the form:
// a keyword that libpq does not know passes here.
QString ConnectionStringFault(const QString& connection) {
    const auto pairs = ConnectionPairs(connection);
    if (!pairs)
        return QCoreApplication::translate("LeavesData",
                                           "the connection is not a list of keyword=value pairs "
                                           "(\"host=/run/postgresql dbname=sales\")");
    for (const auto& [key, value] : *pairs) {
        if (key == QStringLiteral("password"))
            return QCoreApplication::translate(
                "LeavesData",
                "the connection holds a password, which a report program must not carry: put it in ~/.pgpass "
                "or PGPASSWORD instead");
        // Qt's driver joins its options with ';' taken for spaces.
        if (value.contains(u';'))
            return QCoreApplication::translate("LeavesData", "the connection's %1 holds a ';'").arg(key);
    }
    return {};
}

// Gives the names after a ':' in the order of first use, each once, skipping texts, quoted names
// and comments. For "select ':a', x::text from t where d > :from and d < :to or :from = 0" that is
// from and to.
std::vector<QString> QueryParameterNames(const QString& sql) {
    std::vector<QString> names;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {  // a text or a quoted name, quotes doubled inside
            for (++i; i < n; ++i)
                if (sql[i] == c) {
                    // A doubled quote does not end the text, so in 'it''s :x' the :x is still part
                    // of it. An unclosed quote runs to the end of the SQL.
                    if (i + 1 < n && sql[i + 1] == c)
                        ++i;
                    else
                        break;
                }
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n') ++i;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            // Leaves i on the closing '/', which the loop's own step then passes; an unclosed
            // comment takes up the rest.
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 1;
        } else if (c == u':' && i + 1 < n && sql[i + 1] == u':') {
            // Passing both colons keeps the type's name from being taken for a parameter.
            ++i;  // a PostgreSQL cast, "amount::text"
        } else if (c == u':' && i + 1 < n && (sql[i + 1].isLetter() || sql[i + 1] == u'_')) {
            // A name starts with a letter or an underscore, so the array slice a[1:2] holds no
            // parameter.
            const qsizetype start = ++i;
            while (i < n && (sql[i].isLetterOrNumber() || sql[i] == u'_')) ++i;
            QString name = sql.sliced(start, i - start);
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
            // Steps back onto the name's last character, because the loop moves on by one. Without
            // it, ":a::text" would go on at the cast's second colon and yield a parameter named
            // text.
            --i;
        }
    }
    return names;
}

}  // namespace leaves
