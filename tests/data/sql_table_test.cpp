// SPDX-License-Identifier: MIT
#include "data/DataError.h"
#include "data/SqlTable.h"
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace leaves;

namespace {

// A SQLite database with one table of customers, made in a temporary folder.
class SqliteTable : public ::testing::Test {
protected:
    // Builds the database through a connection of its own, named "setup", which is gone again
    // before a test runs its queries on the file.
    void SetUp() override {
        ASSERT_TRUE(FFolder.isValid());
        FFile = FFolder.filePath(QStringLiteral("t.db"));
        {
            // The inner block destroys the query and the connection object before removeDatabase
            // below; Qt warns about a connection still in use when it is removed while such
            // objects exist.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("setup"));
            db.setDatabaseName(FFile);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            // The rows differ on purpose: amounts are kept as text, row 2 has a quote in its name
            // and no day, and row 3's name is literally '; DROP TABLE x; -- once SQL has read the
            // doubled quotes.
            for (const char* sql : {"CREATE TABLE x (id INTEGER, name TEXT, amount TEXT, price REAL, day TEXT)",
                                    "INSERT INTO x VALUES (1, 'Ann', '12.50', 0.1, '2024-01-31')",
                                    "INSERT INTO x VALUES (2, 'O''Brien', '-0.05', 2.5, NULL)",
                                    "INSERT INTO x VALUES (3, '''; DROP TABLE x; --', '7', 3, '2024-02-29')"})
                ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
        }
        QSqlDatabase::removeDatabase(QStringLiteral("setup"));
    }

    // Returns the message of the data error, or "(ran)" when the query succeeds, so that an
    // unexpected success shows up as a plain difference between two texts.
    std::string Error(const QString& sql, const std::map<QString, TDataValue>& parameters = {},
                      const std::map<QString, TDataType>& declared = {}) {
        try {
            QuerySqlite(FFile, sql, parameters, declared);
        } catch (const TDataError& e) {
            return e.Message().toStdString();
        }
        return "(ran)";
    }

    QTemporaryDir FFolder;
    QString FFile;
};

}  // namespace

TEST_F(SqliteTable, TypesComeFromTheValuesOrTheDeclaration) {
    const TDataTable t =
        QuerySqlite(FFile, QStringLiteral("SELECT id, name, amount, price, day FROM x ORDER BY id"), {},
                    {{QStringLiteral("amount"), TDataType::dtDecimal},
                     {QStringLiteral("price"), TDataType::dtDecimal},
                     {QStringLiteral("day"), TDataType::dtDate}});
    ASSERT_EQ(t.Rows.size(), 3u);
    // Neither id nor name is declared, so their types come from what the database returned.
    EXPECT_EQ(t.Columns[0].Type, TDataType::dtInteger);
    EXPECT_EQ(t.Columns[1].Type, TDataType::dtText);
    EXPECT_EQ(std::get<std::int64_t>(t.Rows[0][0]), 1);
    EXPECT_EQ(std::get<QString>(t.Rows[1][1]), "O'Brien");
    EXPECT_EQ(std::get<TDecimal>(t.Rows[1][2]).ToString(), "-0.05");
    // A REAL SQLite keeps reads as the decimal its shortest digits spell, not 0.1000000000000000055...
    EXPECT_EQ(std::get<TDecimal>(t.Rows[0][3]).ToString(), "0.1");
    // SQLite turns the inserted 3 into a floating-point number in a REAL column, yet the decimal
    // shows no ".0".
    EXPECT_EQ(std::get<TDecimal>(t.Rows[2][3]).ToString(), "3");
    EXPECT_EQ(std::get<QDate>(t.Rows[2][4]), QDate(2024, 2, 29));
    // A NULL stays null in a column declared as a date; it is not a failed conversion.
    EXPECT_TRUE(IsNull(t.Rows[1][4]));
    // Undeclared, SQLite's own kinds: a REAL column is real.
    EXPECT_EQ(QuerySqlite(FFile, QStringLiteral("SELECT price, count(*) AS n FROM x"), {}).Columns[0].Type,
              TDataType::dtReal);
}

TEST_F(SqliteTable, ParametersAreBoundNeverSpliced) {
    // The SQL writes the parameter with a colon, the map below names it without.
    const QString byName = QStringLiteral("SELECT id FROM x WHERE name = :who");
    const auto ids = [&](const TDataValue& who) {
        std::vector<std::int64_t> out;
        for (const auto& row : QuerySqlite(FFile, byName, {{QStringLiteral("who"), who}}).Rows)
            out.push_back(std::get<std::int64_t>(row[0]));
        return out;
    };
    EXPECT_EQ(ids(QStringLiteral("Ann")), std::vector<std::int64_t>{1});
    EXPECT_EQ(ids(QStringLiteral("O'Brien")), std::vector<std::int64_t>{2});
    // The metacharacters are the value: they find the row that holds them and drop nothing.
    EXPECT_EQ(ids(QStringLiteral("'; DROP TABLE x; --")), std::vector<std::int64_t>{3});
    // Spliced into quotes this would read name = 'x' OR '1'='1' and find all three rows; as a
    // bound value it matches no name.
    EXPECT_EQ(ids(QStringLiteral("x' OR '1'='1")), std::vector<std::int64_t>{});
    // A count returns one row whatever the table holds, so this shows that x still exists, not how
    // many rows it has.
    EXPECT_EQ(QuerySqlite(FFile, QStringLiteral("SELECT count(*) FROM x"), {}).Rows.size(), 1u);
    // Rows 2 and 3 pass the integer condition and row 2 alone has the amount -0.05. The decimal
    // has to match a column that stores text, so it must reach SQLite in a form equal to '-0.05'.
    const TDataTable typed =
        QuerySqlite(FFile, QStringLiteral("SELECT id FROM x WHERE id >= :from AND amount = :a"),
                    {{QStringLiteral("from"), std::int64_t{2}}, {QStringLiteral("a"), *TDecimal::Parse(u"-0.05")}});
    EXPECT_EQ(typed.Rows.size(), 1u);
}

TEST_F(SqliteTable, FaultsCarryTheDatabasesMessage) {
    // An unknown column is reported as "refused", while a statement that breaks off when it runs,
    // like the DELETE below, is reported as "failed".
    EXPECT_EQ(Error(QStringLiteral("SELECT nope FROM x")),
              "the query is refused: no such column: nope Unable to execute statement");
    EXPECT_EQ(Error(QStringLiteral("SELECT id FROM x WHERE id = :id")), "the query uses :id, which is no parameter");
    // Read-only: a report never changes its database.
    EXPECT_EQ(Error(QStringLiteral("DELETE FROM x")).rfind("the query failed: attempt to write a readonly database", 0),
              0u);
    // Row numbers in messages start at 1, so the first row's "Ann" is in row 1.
    EXPECT_EQ(Error(QStringLiteral("SELECT name FROM x"), {}, {{QStringLiteral("name"), TDataType::dtInteger}}),
              "row 1, column \"name\": \"Ann\" is not of type integer");
    const QString missing = FFolder.filePath(QStringLiteral("none.db"));
    try {
        QuerySqlite(missing, QStringLiteral("SELECT 1"), {});
        FAIL() << "a missing database was opened";
    } catch (const TDataError& e) {
        EXPECT_EQ(e.Message(), missing + QStringLiteral(": no such database file"));
    }
    // SQLite by default creates a file that it is asked to open and does not find; the refused
    // query must leave none behind.
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST(SqlText, ParameterNamesSkipTextsCommentsAndCasts) {
    // Names come in order of first use, without the colon and without repeats: the first case uses
    // :a twice and lists it once. In the second, the line comment ends at the line break, so :yes
    // after it counts. In the third, the doubled quote does not end the text, and the two colons
    // of a cast start no name.
    const std::pair<const char*, std::vector<QString>> cases[] = {
        {"SELECT * FROM t WHERE a = :a AND b = :b_2 OR a = :a", {QStringLiteral("a"), QStringLiteral("b_2")}},
        {"SELECT ':no', \":no\" FROM t -- :no\n WHERE x = :yes /* :no */", {QStringLiteral("yes")}},
        {"SELECT amount::text, 'it''s :no' FROM t WHERE d > :from", {QStringLiteral("from")}},
        {"SELECT 1", {}},
    };
    for (const auto& [sql, names] : cases) EXPECT_EQ(QueryParameterNames(QString::fromLatin1(sql)), names) << sql;
}

TEST(SqlText, ConnectionStringsCarryNoPassword) {
    // An accepted text is one for which ConnectionStringFault returns an empty message. Spaces
    // around the equals sign and quoted values with blanks are allowed, but a quote left open is
    // refused.
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"host=/run/postgresql dbname=sales", true},
        {"host = localhost  application_name='leaves report'", true},
        {"host=db password=secret", false},
        {"password = 'a b'", false},
        {"postgresql://user:secret@db/sales", false},  // no keyword=value list
        {"dbname='open", false},
    };
    for (const auto& [text, accepted] : cases)
        EXPECT_EQ(ConnectionStringFault(QString::fromLatin1(text)).isEmpty(), accepted) << text;
    EXPECT_EQ(ConnectionStringFault(QStringLiteral("password=x")).toStdString(),
              "the connection holds a password, which a report program must not carry: put it in ~/.pgpass or "
              "PGPASSWORD instead");
}
