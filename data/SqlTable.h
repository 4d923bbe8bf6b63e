// SPDX-License-Identifier: MIT
#pragma once
// Tables from SQL: a query run on SQLite or PostgreSQL through Qt SQL, its
// parameters bound as values of a prepared statement (":name" in the query),
// never written into its text.
#include "data/DataTable.h"
#include <map>

class QSqlQuery;

namespace leaves {

// The rows a query that has run gives. Column types come from the driver:
// whole numbers, reals, PostgreSQL's numeric as exact decimals, dates,
// date-times, booleans, text; Declared overrides them by column name. Throws
// TDataError for a value that does not read as its declared type.
TDataTable TableFromQuery(QSqlQuery& query, const std::map<QString, TDataType>& declared = {});

// Runs Sql on the SQLite database File (opened read-only), binding each
// ":name" of the query to Parameters' value of that name.
TDataTable QuerySqlite(const QString& file, const QString& sql, const std::map<QString, TDataValue>& parameters,
                       const std::map<QString, TDataType>& declared = {});

// The same on PostgreSQL, in a read-only session. Connection is a libpq connection string of
// keyword=value pairs ("host=/run/postgresql dbname=sales"); what it leaves
// out comes from the PG* environment variables, and the password from
// ~/.pgpass (or PGPASSWORD).
TDataTable QueryPostgres(const QString& connection, const QString& sql, const std::map<QString, TDataValue>& parameters,
                         const std::map<QString, TDataType>& declared = {});

// Why Connection may not be used, empty when it may: it is no list of
// keyword=value pairs, or it holds a password.
QString ConnectionStringFault(const QString& connection);

// The ":name" parameters Sql uses, in order of first use, quoted texts,
// quoted names and comments aside.
std::vector<QString> QueryParameterNames(const QString& sql);

}  // namespace leaves
