// SPDX-License-Identifier: MIT
// The data a program declares: its sources read into tables (the same table
// from CSV, JSON, SQLite and PostgreSQL), its parameters given and bound, its
// locale, and every fault of them named at its place.
#include "PostgresServer.h"
#include "ProgramTestSupport.h"
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace leaves;

namespace {

// Five sales, with a null amount, a negative one, a region holding the CSV
// separator and quotes, and text beyond ASCII.
const char* const SalesCsv =
    "id,region,day,amount,paid\r\n"
    "1,North,2024-01-31,12.50,true\r\n"
    "2,\"South, \"\"Old\"\" Town\",2024-02-29,-0.05,false\r\n"
    "3,Zürich,2024-03-01,,true\r\n"
    "4,North,2024-12-31,1234567.89,false\r\n"
    "5,'; DROP TABLE sales; --,2024-01-01,0.01,true\r\n";

// The rows lie below /report/sales, so a source needs a path to reach them. The ü is a JSON
// escape, which the raw string leaves for the JSON reader to decode, and the missing amount is an
// explicit null.
const char* const SalesJson = R"({"report": {"sales": [
  {"id": 1, "region": "North", "day": "2024-01-31", "amount": 12.50, "paid": true},
  {"id": 2, "region": "South, \"Old\" Town", "day": "2024-02-29", "amount": -0.05, "paid": false},
  {"id": 3, "region": "Z\u00fcrich", "day": "2024-03-01", "amount": null, "paid": true},
  {"id": 4, "region": "North", "day": "2024-12-31", "amount": 1234567.89, "paid": false},
  {"id": 5, "region": "'; DROP TABLE sales; --", "day": "2024-01-01", "amount": 0.01, "paid": true}]}})";

// One statement stands on each line because SetUp splits the text at line breaks; splitting at
// semicolons would cut row 5 apart. The amounts are quoted, so a text column keeps 12.50 with its
// last zero and a numeric column converts it.
const char* const SalesInserts =
    "INSERT INTO sales VALUES (1, 'North', '2024-01-31', '12.50', true);\n"
    "INSERT INTO sales VALUES (2, 'South, \"Old\" Town', '2024-02-29', '-0.05', false);\n"
    "INSERT INTO sales VALUES (3, 'Zürich', '2024-03-01', NULL, true);\n"
    "INSERT INTO sales VALUES (4, 'North', '2024-12-31', '1234567.89', false);\n"
    "INSERT INTO sales VALUES (5, '''; DROP TABLE sales; --', '2024-01-01', '0.01', true);\n";

// Each column as "name type" and each row as its values' texts, so two tables compare at a glance.
std::vector<std::string> Describe(const TDataTable& table) {
    // The column line comes first, so a table without rows still gives one entry and its column
    // types are still compared.
    std::vector<std::string> out;
    QStringList columns;
    for (const TDataColumn& c : table.Columns) columns.append(c.Name + u' ' + DataTypeName(c.Type));
    out.push_back(columns.join(QStringLiteral(", ")).toStdString());
    for (const auto& row : table.Rows) {
        QStringList values;
        for (const TDataValue& v : row) {
            // std::visit needs an overload for every type a value can hold, or this does not
            // compile. Text gets quotes, a decimal a leading d and a real a leading r, so the text
            // "1", the integer 1 and the decimal d1 cannot pass for each other.
            struct TVisit {
                QString operator()(std::monostate) const { return QStringLiteral("null"); }
                QString operator()(const QString& s) const { return u'"' + s + u'"'; }
                QString operator()(std::int64_t i) const { return QString::number(i); }
                QString operator()(const TDecimal& d) const { return QStringLiteral("d") + d.ToString(); }
                QString operator()(double d) const { return QStringLiteral("r") + QString::number(d); }
                QString operator()(const QDate& d) const { return d.toString(Qt::ISODate); }
                QString operator()(const QDateTime& d) const { return d.toString(Qt::ISODate); }
                QString operator()(bool b) const { return b ? QStringLiteral("true") : QStringLiteral("false"); }
            };
            values.append(std::visit(TVisit{}, v));
        }
        out.push_back(values.join(QStringLiteral(", ")).toStdString());
    }
    return out;
}

// What Describe must give for the sales from each source. The amount 12.50 keeps both decimal
// places, and the missing amount of row 3 is null rather than an empty text or zero.
const std::vector<std::string> SalesTable = {
    "id integer, region text, day date, amount decimal, paid boolean",
    "1, \"North\", 2024-01-31, d12.50, true",
    "2, \"South, \"Old\" Town\", 2024-02-29, d-0.05, false",
    "3, \"Zürich\", 2024-03-01, null, true",
    "4, \"North\", 2024-12-31, d1234567.89, false",
    "5, \"'; DROP TABLE sales; --\", 2024-01-01, d0.01, true",
};

// A folder holding the sales as sales.csv, sales.json and the SQLite database sales.db.
class ProgramData : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so every test starts with a new folder and can add or
    // change files without touching another test's data.
    void SetUp() override {
        ASSERT_TRUE(Folder.isValid());
        Write("sales.csv", SalesCsv);
        Write("sales.json", SalesJson);
        {
            // The connection and its query live in this inner block because Qt wants no object
            // still using a connection when removeDatabase is called. The connection has its own
            // name, so it does not replace the default one.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("setup"));
            db.setDatabaseName(Folder.filePath(QStringLiteral("sales.db")));
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            // Day and amount are stored as text and paid as a whole number, so the column types
            // cannot carry date, decimal and boolean. SqliteColumns declares these for the sources
            // that read this table.
            ASSERT_TRUE(
                q.exec(QStringLiteral("CREATE TABLE sales (id INTEGER, region TEXT, day TEXT, amount TEXT, "
                                      "paid INTEGER)")));
            // The SQLite driver runs one statement per exec, hence the split. The line break after
            // the last insert would leave an empty statement, which SkipEmptyParts drops.
            for (const QString& insert : QString::fromUtf8(SalesInserts).split(u'\n', Qt::SkipEmptyParts))
                ASSERT_TRUE(q.exec(insert)) << insert.toStdString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("setup"));
    }
    // Opening with WriteOnly empties an existing file, so writing a name again replaces its
    // content. The file is closed when the object goes out of scope, and empty bytes are valid:
    // zero written equals a size of zero.
    void Write(const QString& name, const QByteArray& bytes) {
        QFile file(Folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    // A program of the data keys Keys (JSON members, without braces) and no calls.
    QByteArray Program(const QString& keys) { return (u'{' + keys + QStringLiteral(", \"calls\": []}")).toUtf8(); }
    // The folder is passed along so that a source can name its file without a path, as in
    // "sales.csv".
    TLoadedProgram Read(const QString& keys, const TGivenParameters& given = {}) {
        return ReadProgram(Program(keys), Folder.path(), given);
    }
    // Gives the message of a program that must not load. Columns count from the brace that Program
    // puts in front: in {"locale": "xx_QQ" the key starts at column 2 and its value at column 12,
    // hence r.json:1:12. A change to that wrapping shifts the expected places in these tests.
    QString Error(const QString& keys, const TGivenParameters& given = {}) {
        return ReadError(Program(keys), Folder.path(), given);
    }

    // Owns the directory: it is deleted with everything in it when the fixture object is destroyed
    // after the test.
    QTemporaryDir Folder;
};

// The SQLite columns that SQLite keeps as text or whole numbers, declared.
const QString SqliteColumns = QStringLiteral(R"("columns": {"day": "date", "amount": "decimal", "paid": "boolean"})");

}  // namespace

// Reads the sales from four sources of one program and holds each table against the same expected
// description, then does the same with a CSV file in another dialect.
TEST_F(ProgramData, EverySourceGivesTheSameTable) {
    // The CSV source declares just "paid", and the JSON sources declare nothing, so their other
    // column types must come from the values. Row 3 of the inline rows has no amount member at
    // all, which must read as null like the explicit null in the JSON file.
    const TLoadedProgram program = Read(QStringLiteral(R"("sources": {
        "csv": {"type": "csv", "file": "sales.csv", "columns": {"paid": "boolean"}},
        "json": {"type": "json", "file": "sales.json", "path": "/report/sales"},
        "sqlite": {"type": "sqlite", "file": "sales.db", "query": "SELECT * FROM sales ORDER BY id", %1},
        "inline": {"type": "json", "rows": [
            {"id": 1, "region": "North", "day": "2024-01-31", "amount": 12.50, "paid": true},
            {"id": 2, "region": "South, \"Old\" Town", "day": "2024-02-29", "amount": -0.05, "paid": false},
            {"id": 3, "region": "Zürich", "day": "2024-03-01", "paid": true},
            {"id": 4, "region": "North", "day": "2024-12-31", "amount": 1234567.89, "paid": false},
            {"id": 5, "region": "'; DROP TABLE sales; --", "day": "2024-01-01", "amount": 0.01, "paid": true}]}})")
                                            .arg(SqliteColumns));
    // Checked before the loop, since a loop over missing sources would compare nothing and pass.
    ASSERT_EQ(program.Data.Sources.size(), 4u);
    for (const auto& [name, table] : program.Data.Sources) {
        EXPECT_EQ(Describe(table), SalesTable) << name.toStdString();
        // Describe compares texts; this compares the stored values themselves with those of the
        // CSV table.
        EXPECT_EQ(table.Rows, program.Data.Sources.at(QStringLiteral("csv")).Rows) << name.toStdString();
    }
    // A semicolon-separated export with a byte-order mark reads the same.
    Write("sales-de.csv",
          "\xEF\xBB\xBFid;region;day;amount;paid\n1;North;2024-01-31;12.50;true\n"
          "2;\"South, \"\"Old\"\" Town\";2024-02-29;-0.05;false\n3;Zürich;2024-03-01;;true\n"
          "4;North;2024-12-31;1234567.89;false\n5;\"'; DROP TABLE sales; --\";2024-01-01;0.01;true\n");
    // With a semicolon as the separator, the comma in row 2 is ordinary text, while row 5 now has
    // to be quoted in the file. The byte-order mark must not become part of the first column's
    // name, or "id" would not match.
    const TLoadedProgram de = Read(QStringLiteral(
        R"("sources": {"s": {"type": "csv", "file": "sales-de.csv", "separator": ";", "columns": {"paid": "boolean"}}})"));
    EXPECT_EQ(Describe(de.Data.Sources.at(QStringLiteral("s"))), SalesTable);
}

TEST_F(ProgramData, PostgresGivesTheSameTableWithItsParametersBound) {
    const TPostgresServer server;
    // A text here is the reason why the server cannot be used; the test is then reported as
    // skipped with that reason.
    if (!server.Skipped().isEmpty()) GTEST_SKIP() << server.Skipped().toStdString();
    QString error;
    // These columns have real types, so the sources below need no "columns". The quoted amounts
    // become numeric(12,2), which keeps two places and so gives 12.50 again.
    ASSERT_TRUE(server.Execute(QStringLiteral("CREATE TABLE sales (id integer, region text, day date, "
                                              "amount numeric(12,2), paid boolean);\n") +
                                   QString::fromUtf8(SalesInserts),
                               &error))
        << error.toStdString();
    // Both sources use the same connection: arg replaces every %1 with the one text. The first
    // query takes no parameter, the second uses both.
    const QString keys = QStringLiteral(R"("parameters": {"region": {"type": "text", "default": "North"},
                                                          "from": {"type": "date", "default": "2024-01-01"}},
        "sources": {"all": {"type": "postgresql", "connection": "%1", "query": "SELECT * FROM sales ORDER BY id"},
                    "some": {"type": "postgresql", "connection": "%1",
                             "query": "SELECT id FROM sales WHERE region = :region AND day >= :from ORDER BY id"}})")
                             .arg(server.Connection());
    const TLoadedProgram program = Read(keys);
    EXPECT_EQ(Describe(program.Data.Sources.at(QStringLiteral("all"))), SalesTable);
    // With the defaults North and 2024-01-01, rows 1 and 4 match. The result has the one column
    // the query selects.
    EXPECT_EQ(Describe(program.Data.Sources.at(QStringLiteral("some"))),
              (std::vector<std::string>{"id integer", "1", "4"}));
    // SQL in a parameter is its value: it finds the row that holds it, and the table stays.
    const TGivenParameters given = {{QStringLiteral("region"), QStringLiteral("'; DROP TABLE sales; --")},
                                    {QStringLiteral("from"), QDate(2023, 1, 1)}};
    // Row 5 holds exactly this text as its region, and its day is after the given 2023-01-01, so
    // it is the one row found.
    EXPECT_EQ(Describe(Read(keys, given).Data.Sources.at(QStringLiteral("some"))),
              (std::vector<std::string>{"id integer", "5"}));
    // The value is North\' OR true --. Pasted into the query, it could end the quoted text early
    // and match every row; as a bound value it is compared whole, equals no region and leaves just
    // the column line.
    const TGivenParameters backslash = {{QStringLiteral("region"), QStringLiteral("North\\' OR true --")}};
    EXPECT_EQ(Describe(Read(keys, backslash).Data.Sources.at(QStringLiteral("some"))),
              (std::vector<std::string>{"id integer"}));
    // A report only reads.
    EXPECT_EQ(Error(QStringLiteral(R"("sources": {"x": {"type": "postgresql", "connection": "%1",
                                                        "query": "DELETE FROM sales RETURNING id"}})")
                        .arg(server.Connection()))
                  .toStdString(),
              "r.json:1:19: source \"x\": the query failed: ERROR: cannot execute DELETE in a read-only transaction "
              "(25006) QPSQL: Unable to create query");
    // The DELETE above has a RETURNING clause, so it would give rows like a query. Reading all
    // five rows again shows that nothing was removed when it was refused.
    EXPECT_EQ(Read(keys).Data.Sources.at(QStringLiteral("all")).Rows.size(), 5u);
    // The database's own message names what it refused.
    EXPECT_EQ(Error(QStringLiteral(R"("sources": {"x": {"type": "postgresql", "connection": "%1",
                                                        "query": "SELECT nope FROM sales"}})")
                        .arg(server.Connection()))
                  .left(72)
                  .toStdString(),
              "r.json:1:19: source \"x\": the query is refused: ERROR: column \"nope\" does");
}

// Loads one program twice, first without values and then with given ones, and checks both the
// parameter values and the rows that a query using them returns.
TEST_F(ProgramData, ParametersTakeTheirDefaultsOrTheGivenValues) {
    // One parameter of each of five types. The query casts the amount to a number because the
    // SQLite column keeps it as text, which would otherwise not compare by size.
    const QString keys = QStringLiteral(R"("parameters": {
        "customer": {"type": "integer", "default": 42},
        "limit": {"type": "decimal", "default": 1000.10},
        "from": {"type": "date", "default": "2024-01-01"},
        "note": {"type": "text", "default": null},
        "final": {"type": "boolean", "default": false}},
      "sources": {"big": {"type": "sqlite", "file": "sales.db",
                          "query": "SELECT id FROM sales WHERE CAST(amount AS REAL) > :limit AND day >= :from ORDER BY id"}})");
    const TLoadedProgram defaults = Read(keys);
    const auto& p = defaults.Data.Parameters;
    EXPECT_EQ(std::get<std::int64_t>(p.at(QStringLiteral("customer"))), 42);
    // The default is the JSON number 1000.10, and its last zero must survive; a detour through a
    // double would lose it.
    EXPECT_EQ(std::get<TDecimal>(p.at(QStringLiteral("limit"))).ToString(), "1000.10");
    EXPECT_EQ(std::get<QDate>(p.at(QStringLiteral("from"))), QDate(2024, 1, 1));
    // A default of null is a default: the parameter needs no given value and is null. Leaving
    // "default" out is a different case, and a fault when nothing is given.
    EXPECT_TRUE(IsNull(p.at(QStringLiteral("note"))));
    EXPECT_FALSE(std::get<bool>(p.at(QStringLiteral("final"))));
    // Only row 4, with 1234567.89, is above the default limit of 1000.10.
    EXPECT_EQ(Describe(defaults.Data.Sources.at(QStringLiteral("big"))), (std::vector<std::string>{"id integer", "4"}));
    // Texts, as the command line gives them, read as each parameter's type; typed values from C++ as they are.
    const TLoadedProgram given = Read(keys, {{QStringLiteral("customer"), QStringLiteral("-7")},
                                             {QStringLiteral("limit"), std::int64_t{0}},
                                             {QStringLiteral("from"), QStringLiteral("2023-06-01")},
                                             {QStringLiteral("note"), QStringLiteral("x; y")},
                                             {QStringLiteral("final"), true}});
    EXPECT_EQ(std::get<std::int64_t>(given.Data.Parameters.at(QStringLiteral("customer"))), -7);
    EXPECT_EQ(std::get<QString>(given.Data.Parameters.at(QStringLiteral("note"))), "x; y");
    EXPECT_TRUE(std::get<bool>(given.Data.Parameters.at(QStringLiteral("final"))));
    // The limit was given as the integer 0 for a decimal parameter, which is accepted. Amounts
    // above zero are those of rows 1, 4 and 5 (12.50, 1234567.89 and 0.01); row 2 is negative, and
    // the null of row 3 satisfies no comparison.
    EXPECT_EQ(Describe(given.Data.Sources.at(QStringLiteral("big"))),
              (std::vector<std::string>{"id integer", "1", "4", "5"}));
}

TEST_F(ProgramData, ParameterFaultsAreNamed) {
    // There is no default, so each load has to bring a value for customer.
    const QString keys = QStringLiteral(R"("parameters": {"customer": {"type": "integer"}})");
    // In order: no value, a text that does not read as the type, a typed value of another type,
    // and an undeclared name. The first three point at column 17, where the name "customer" is
    // declared. An undeclared name has no place of its own, so it points at column 16, the brace
    // that opens the declarations.
    const std::pair<TGivenParameters, const char*> cases[] = {
        {{},
         "r.json:1:17: parameter \"customer\": no value given and no \"default\"; give one with --param "
         "customer=VALUE"},
        {{{QStringLiteral("customer"), QStringLiteral("4x")}},
         "r.json:1:17: parameter \"customer\": the value given, \"4x\", is not of type integer"},
        {{{QStringLiteral("customer"), QDate(2024, 1, 1)}},
         "r.json:1:17: parameter \"customer\": the value given is of type date, not integer"},
        {{{QStringLiteral("customer"), QStringLiteral("1")}, {QStringLiteral("costumer"), QStringLiteral("1")}},
         "r.json:1:16: a value is given for parameter \"costumer\", which the program does not declare; it declares "
         "customer"},
    };
    for (const auto& [given, message] : cases) EXPECT_EQ(Error(keys, given).toStdString(), message);
    // Without any declarations there is no such brace to point at, so the place is the start of
    // the program, 1:1.
    EXPECT_EQ(Error(QStringLiteral(R"("locale": "C")"), {{QStringLiteral("x"), QStringLiteral("1")}}).toStdString(),
              "r.json:1:1: a value is given for parameter \"x\", but the program declares none");
}

TEST_F(ProgramData, LocaleIsTheReportsOwn) {
    EXPECT_EQ(Read(QStringLiteral(R"("locale": "de_DE")")).Data.Locale.name(), "de_DE");
    EXPECT_EQ(Read(QStringLiteral(R"("locale": "C")")).Data.Locale, QLocale::c());
    // A program that names no locale gets the C locale and not the one of the machine, so its
    // report does not change from one computer to the next.
    EXPECT_EQ(Read(QStringLiteral(R"("page": {})")).Data.Locale, QLocale::c());
}

// Each case is a program with one fault, and the message must begin with the place of that fault.
// A fault in a member's value points at that value; a fault in the data read points at the
// source's opening brace, column 19 here, and then names the place within the data.
TEST_F(ProgramData, FaultsNameTheirPlace) {
    // The third line has one field under a header of two. Lines are counted from 1 with the header
    // included, hence ragged.csv:3.
    Write("ragged.csv", "a,b\n1,2\n3\n");
    // The comma promises another value, so the fault is at the closing bracket, the 13th
    // character.
    Write("bad.json", "{\"rows\": [1,]}");
    Write("empty.csv", "");
    // Column names must be unique, because a row's values are addressed by them; here "a" occurs
    // twice.
    Write("twice.csv", "a,b,a\n1,2,3\n");
    // Pairs of program keys and the start of the expected message. Some texts stop after a colon,
    // where the words of the system or the JSON parser follow and may differ. For the missing
    // none.csv the place is column 43, where the file name begins; for ragged.csv, which can be
    // read, it is column 19.
    const std::pair<const char*, const char*> cases[] = {
        {R"("locale": "xx_QQ")", "r.json:1:12: \"locale\" must name a locale such as \"de_DE\", \"en_US\" or \"C\""},
        {R"("parameters": {"2x": {"type": "text", "default": ""}})",
         "r.json:1:17: parameter \"2x\": a name is letters, digits and '_', not starting with a digit"},
        {R"("parameters": {"p": {"type": "money", "default": 1}})",
         "r.json:1:31: parameter \"p\": \"type\" must be one of text, integer, decimal, real, date, datetime, boolean"},
        {R"("parameters": {"p": {"type": "date", "default": "31.01.2024"}})",
         "r.json:1:50: parameter \"p\": \"default\" is not of type date"},
        {R"("sources": {"s": {"type": "csv", "file": "none.csv"}})",
         "r.json:1:43: source \"s\": cannot read none.csv: "},
        {R"("sources": {"s": {"type": "csv", "file": "ragged.csv"}})",
         "r.json:1:19: source \"s\": ragged.csv:3: 1 field where the header has 2"},
        {R"("sources": {"s": {"type": "csv", "file": "empty.csv"}})",
         "r.json:1:19: source \"s\": empty.csv: the file is empty; a CSV source starts with a header row"},
        {R"("sources": {"s": {"type": "csv", "file": "sales.csv", "columns": {"amount": "integer"}}})",
         "r.json:1:19: source \"s\": sales.csv:2: column \"amount\": \"12.50\" is not of type integer"},
        {R"("sources": {"s": {"type": "csv", "file": "sales.csv", "columns": {"amout": "decimal"}}})",
         "r.json:1:68: source \"s\": \"columns\": the source has no column \"amout\"; it has id, region, day, amount, "
         "paid"},
        {R"("sources": {"s": {"type": "csv", "file": "sales.csv", "columns": {"amount": "money"}}})",
         "r.json:1:78: source \"s\": column \"amount\": the type must be one of text, integer, decimal, real, date, "
         "datetime, boolean"},
        {R"("sources": {"s": {"type": "csv", "file": "sales.csv", "separator": ";;"}})",
         "r.json:1:69: source \"s\": \"separator\" must be one character other than a quote or line break"},
        {R"("sources": {"s": {"type": "json", "file": "bad.json"}})",
         "r.json:1:19: source \"s\": bad.json:1:13: malformed JSON: "},
        {R"("sources": {"s": {"type": "json", "file": "sales.json", "path": "/report/sale"}})",
         "r.json:1:66: source \"s\": sales.json has nothing at \"/report/sale\""},
        {R"("sources": {"s": {"type": "json", "file": "sales.json", "path": "/report"}})",
         "r.json:1:19: source \"s\": sales.json:1:12: the rows must be an array of objects"},
        {R"("sources": {"s": {"type": "json", "rows": [{"a": 1}, {"a": "x"}]}})",
         "r.json:1:19: source \"s\": r.json:1:61: column \"a\" holds a value of type text here and of type integer at "
         "r.json:1:51; declare its type under \"columns\""},
        {R"("sources": {"s": {"type": "json", "rows": [{"a": [1]}]}})",
         "r.json:1:19: source \"s\": r.json:1:51: column \"a\": an array or object is not a value"},
        {R"("sources": {"s": {"type": "sqlite", "file": "sales.db", "query": "SELECT * FROM sales WHERE id = :id"}})",
         "r.json:1:67: source \"s\": the query uses :id, which is not a parameter of the program"},
        {R"("sources": {"s": {"type": "sqlite", "file": "sales.db", "query": "SELECT * FROM nope"}})",
         "r.json:1:19: source \"s\": the query is refused: no such table: nope Unable to execute statement"},
        {R"("sources": {"s": {"type": "postgresql", "connection": "host=db password=x", "query": "SELECT 1"}})",
         "r.json:1:56: source \"s\": the connection holds a password, which a report program must not carry: put it "
         "in ~/.pgpass or PGPASSWORD instead"},
        {R"("sources": {"s": {"type": "csv", "file": "twice.csv"}})",
         "r.json:1:19: source \"s\": twice.csv:1: the header names column \"a\" twice or not at all"},
        {R"("sources": {"s": {"type": "json", "rows": [{"a": 1}, 2]}})",
         "r.json:1:19: source \"s\": r.json:1:55: a row must be an object of column: value"},
        {R"("sources": {"s": {"type": "json", "rows": [], "file": "sales.json"}})",
         "r.json:1:19: source \"s\": a JSON source has either \"file\" or \"rows\""},
        {R"("sources": {"s": {"type": "excel", "file": "x.xls"}})",
         "r.json:1:28: source \"s\": \"type\" must be one of csv, json, sqlite, postgresql"},
    };
    for (const auto& [keys, message] : cases) {
        const QString error = Error(QString::fromUtf8(keys));
        // The check is on the beginning alone, for the messages that end in foreign text. A
        // failing case prints both texts and the loop goes on to the next.
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(message))) << error.toStdString() << "\n" << message;
    }
    // SQLite would by default create a missing database on opening, so the file has to be looked
    // for first. The message holds the full path of the temporary folder, which is known only at
    // run time, so this case stands outside the table.
    EXPECT_EQ(Error(QStringLiteral(R"("sources": {"s": {"type": "sqlite", "file": "none.db", "query": "SELECT 1"}})")),
              QStringLiteral("r.json:1:19: source \"s\": %1: no such database file")
                  .arg(Folder.filePath(QStringLiteral("none.db"))));
    // A server that is not there: the driver's own message follows.
    const QString unreachable = Error(
        QStringLiteral(R"("sources": {"s": {"type": "postgresql", "connection": "host=%1", "query": "SELECT 1"}})")
            .arg(Folder.path()));
    EXPECT_TRUE(unreachable.startsWith(QStringLiteral("r.json:1:19: source \"s\": cannot open the database: ")))
        << unreachable.toStdString();
    // A host that begins with a slash is a socket directory to PostgreSQL's client library, so
    // this needs no network. The driver must name the socket file it tried in the folder, with the
    // default port 5432 in its name.
    EXPECT_TRUE(unreachable.contains(Folder.filePath(QStringLiteral(".s.PGSQL.5432")))) << unreachable.toStdString();
}

// Takes the same parameter faults through the command line, where they become an exit code and an
// error text, and then makes a PDF with a good value.
TEST_F(ProgramData, TheCommandTakesParameters) {
    Write("p.json", R"({"parameters": {"customer": {"type": "integer"}},
        "sources": {"s": {"type": "sqlite", "file": "sales.db", "query": "SELECT * FROM sales WHERE id = :customer"}},
        "calls": [{"call": "WriteText", "text": "Invoice"}]})");
    // The arguments added to a plain pdf command, and the first line of its error output. Both
    // spellings, "--param NAME=VALUE" and "--param=NAME=VALUE", occur. An argument without "=",
    // one with an empty name and a name given twice are faults of the command line itself, so they
    // carry no place in p.json.
    const std::pair<QStringList, const char*> faults[] = {
        {{},
         "leaves: p.json:1:17: parameter \"customer\": no value given and no \"default\"; give one with --param "
         "customer=VALUE"},
        {{"--param", "customer=4x"},
         "leaves: p.json:1:17: parameter \"customer\": the value given, \"4x\", is not of type integer"},
        {{"--param", "customer=1", "--param=custmer=1"},
         "leaves: p.json:1:16: a value is given for parameter \"custmer\", which the program does not declare; it "
         "declares customer"},
        {{"--param", "customer"}, "leaves: --param needs NAME=VALUE, not \"customer\""},
        {{"--param", "=1"}, "leaves: --param needs NAME=VALUE, not \"=1\""},
        {{"--param", "customer=1", "--param", "customer=2"}, "leaves: --param customer is given twice"},
    };
    for (const auto& [arguments, message] : faults) {
        const TCommandRun run = RunLeaves(QStringList{"pdf", "p.json", "-o", "out.pdf"} + arguments, Folder.path());
        EXPECT_EQ(run.Exit, 2) << message;
        // Just the first line is compared; whatever else the command prints after it does not
        // matter here.
        EXPECT_EQ(run.Err.split(u'\n').first().toStdString(), message);
        // A faulty run must not leave an output file behind. This also keeps the check for out.pdf
        // at the end meaningful, since no earlier run has made one.
        EXPECT_FALSE(QFileInfo::exists(Folder.filePath("out.pdf")));
    }
    const TCommandRun run =
        RunLeaves({"pdf", "p.json", "-o", "out.pdf", "--param", "customer=2; DROP TABLE sales"}, Folder.path());
    EXPECT_EQ(run.Exit, 2);  // not a whole number, so never near the query
    // No sale has the id 42, so the source is empty. That is no fault: the calls write a fixed
    // text, and the PDF is still made.
    const TCommandRun good = RunLeaves({"pdf", "p.json", "-o", "out.pdf", "--param", "customer=42"}, Folder.path());
    EXPECT_EQ(good.Exit, 0) << good.Err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(Folder.filePath("out.pdf")));
}

namespace {

// Texts quoted for SQL and for JSON.
QString SqlText(QString s) { return u'\'' + s.replace(u'\'', QStringLiteral("''")) + u'\''; }
// Backslashes are doubled first. In the other order, the backslash put before a quote would itself
// be doubled: a"b would become a\\"b, and the text would end at the quote.
QString JsonText(QString s) {
    return u'"' + s.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\"")) + u'"';
}

// The PDF that `leaves pdf` writes of Calls run over Sources, each in turn as the
// table "sales", one name to each.
std::map<QString, QByteArray> PdfsOf(const QString& folder, const std::map<QString, QString>& sources,
                                     const QString& calls) {
    std::map<QString, QByteArray> pdfs;
    for (const auto& [name, source] : sources) {
        // Every source uses the same program and output names, so the names cannot be what makes
        // two PDFs differ. Each PDF is therefore read into the map before the next run overwrites
        // it.
        QFile program(QDir(folder).filePath(QStringLiteral("report.json")));
        EXPECT_TRUE(program.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Page, font and locale are the same for all sources, which leaves the data as the one
        // difference between the runs. Both markers are filled by one call to arg, so a percent
        // sign within the source text is not taken for the second marker.
        program.write(QStringLiteral(R"({"page": {"font": {"name": "Liberation Sans", "size": 9}}, "locale": "de_DE",
                                          "sources": {"sales": %1}, "calls": %2})")
                          .arg(source, calls)
                          .toUtf8());
        // Closing writes out what is still buffered; the command would otherwise find an
        // incomplete program.
        program.close();
        const TCommandRun run = RunLeaves({"pdf", "-q", "report.json", "-o", "report.pdf"}, folder);
        EXPECT_EQ(run.Exit, 0) << name.toStdString() << ": " << run.Err.toStdString();
        QFile pdf(QDir(folder).filePath(QStringLiteral("report.pdf")));
        EXPECT_TRUE(pdf.open(QIODevice::ReadOnly)) << name.toStdString();
        pdfs[name] = pdf.readAll();
    }
    return pdfs;
}

// Compares each PDF with the one named by like, which must be a key of the map, since at throws
// for an unknown one.
void ExpectTheSameBytes(const std::map<QString, QByteArray>& pdfs, const QString& like) {
    const QByteArray& first = pdfs.at(like);
    // Without this, runs that all gave empty files would count as equal.
    EXPECT_TRUE(first.startsWith("%PDF-"));
    // The comparison is wrapped in EXPECT_TRUE so that a failure prints the names and sizes
    // instead of two whole PDFs.
    for (const auto& [name, pdf] : pdfs)
        EXPECT_TRUE(pdf == first) << name.toStdString() << " differs from " << like.toStdString() << " (" << pdf.size()
                                  << " and " << first.size() << " bytes)";
}

}  // namespace

// One report laid out from a CSV file, a JSON file, SQLite and PostgreSQL
// gives the same PDF bytes: the edge values above (a null, a negative, quotes,
// text beyond ASCII) and the sales example, grouped, totalled and formatted.
TEST_F(ProgramData, EverySourceLaysOutTheSamePdf) {
    const TPostgresServer server;
    QString error;
    // Without a server the test still compares the other three sources, and reports the omission
    // at its end.
    const bool postgres = server.Skipped().isEmpty();
    if (postgres) {
        ASSERT_TRUE(server.Execute(QStringLiteral("CREATE TABLE sales (id integer, region text, day date, "
                                                  "amount numeric(12,2), paid boolean);\n") +
                                       QString::fromUtf8(SalesInserts),
                                   &error))
            << error.toStdString();
    }
    // No query here has an ORDER BY, because the calls below sort the rows themselves. The keys
    // become the names in failure messages, and "csv" is the one the others are compared with.
    std::map<QString, QString> sources = {
        {"csv", R"({"type": "csv", "file": "sales.csv", "columns": {"paid": "boolean"}})"},
        {"json", R"({"type": "json", "file": "sales.json", "path": "/report/sales"})"},
        {"sqlite", QStringLiteral(R"({"type": "sqlite", "file": "sales.db", "query": "SELECT * FROM sales", %1})")
                       .arg(SqliteColumns)},
    };
    if (postgres)
        sources["postgresql"] =
            QStringLiteral(R"({"type": "postgresql", "connection": "%1", "query": "SELECT * FROM sales"})")
                .arg(server.Connection());
    // Sorting by region first brings the two North sales, rows 1 and 4, together for the group;
    // the unique id then settles the order within it, so the order a source delivers does not
    // matter. The Zürich group holds nothing but a null amount, so its sum and average are taken
    // over no value at all, and they must look the same from every source.
    const QString calls = QStringLiteral(R"([
        {"call": "AddColumn", "left": 20, "right": 30, "kind": "ckRight"},
        {"call": "AddColumn", "left": 32, "right": 90},
        {"call": "AddColumn", "left": 92, "right": 125},
        {"call": "AddColumn", "left": 127, "right": 160, "kind": "ckCurrency"},
        {"call": "AddColumn", "left": 162, "right": 190, "kind": "ckRight"},
        {"call": "ForEachRow", "source": "sales", "sort": ["region", "-id"],
         "groups": [{"by": "region", "header": [{"call": "WriteColumns", "format": true, "values": ["", "{region}"]}],
                     "footer": [{"call": "WriteColumns", "format": true,
                                 "values": ["{count()}", "{count(amount)}", "{max(day):date}", "{sum(amount):money}", "{avg(amount)}"]}]}],
         "calls": [{"call": "WriteColumns", "format": true,
                    "values": ["{id}", "{region}", "{day:date:d. MMMM yyyy}", "{amount:money}", "{paid} {amount * 3}"]}],
         "footer": [{"call": "WriteColumns", "format": true,
                     "values": ["{count()}", "", "{min(day)}", "{sum(amount):number}", "{running(amount)}"]}]}])");
    ExpectTheSameBytes(PdfsOf(Folder.path(), sources, calls), QStringLiteral("csv"));

    // The sales example: its database, its CSV export, and the same rows as
    // JSON and in PostgreSQL, in the types each keeps them in.
    const QDir examples(ExamplesFolder() + QStringLiteral("/sales"));
    // The example files are copied so that the program can name them relative to its folder and
    // nothing opens the originals. QFile::copy does not overwrite, which is why the names differ
    // from those SetUp has written.
    ASSERT_TRUE(QFile::copy(examples.filePath(QStringLiteral("sales.db")), Folder.filePath(QStringLiteral("ex.db"))));
    ASSERT_TRUE(QFile::copy(examples.filePath(QStringLiteral("sales.csv")), Folder.filePath(QStringLiteral("ex.csv"))));
    // Used twice: to export the rows below and as the SQLite source's own query. The final s.id
    // settles ties between sales of the same month, region and day, so the order is fully
    // determined.
    const QString query = QStringLiteral(
        "SELECT s.id, s.day, s.month, s.region, c.name AS customer, s.product, s.quantity, s.amount "
        "FROM sales s JOIN customers c ON c.id = s.customer ORDER BY s.month, s.region, s.day, s.id");
    QStringList json, inserts;
    {
        // As in SetUp, the inner block ends the use of the connection before it is removed by
        // name.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("example"));
        db.setDatabaseName(Folder.filePath(QStringLiteral("ex.db")));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(query));
        while (q.next()) {
            QStringList texts;
            // Columns 1 to 5 are day, month, region, customer and product, the ones that need
            // quoting. The id, quantity and amount are numbers and go in without quotes.
            for (int i : {1, 2, 3, 4, 5}) texts.append(q.value(i).toString());
            const QString id = q.value(0).toString(), quantity = q.value(6).toString(), amount = q.value(7).toString();
            // All eight markers are filled by a single arg call. Chained calls would search the
            // inserted texts as well, and a product name holding something like %7 would be
            // changed.
            json.append(QStringLiteral(R"({"id": %1, "day": %2, "month": %3, "region": %4, "customer": %5, )"
                                       R"("product": %6, "quantity": %7, "amount": %8})")
                            .arg(id, JsonText(texts[0]), JsonText(texts[1]), JsonText(texts[2]), JsonText(texts[3]),
                                 JsonText(texts[4]), quantity, amount));
            // The values stand in the order of the columns of table ex, because the INSERT further
            // down names no columns.
            inserts.append(QStringLiteral("(%1, %2, %3, %4, %5, %6, %7, %8)")
                               .arg(id, SqlText(texts[0]), SqlText(texts[1]), SqlText(texts[2]), SqlText(texts[3]),
                                    SqlText(texts[4]), quantity, amount));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("example"));
    // Fixes the size of the example. An export that was empty or cut short could still give equal
    // PDFs, but would prove little.
    ASSERT_EQ(json.size(), 600);
    Write("ex.json", (u'[' + json.join(QStringLiteral(",\n")) + u']').toUtf8());
    // The assignment replaces the whole map, including the PostgreSQL entry of the first report,
    // which is why that one is added again below.
    sources = {
        {"csv", R"({"type": "csv", "file": "ex.csv", "columns": {"amount": "decimal"}})"},
        {"json", R"({"type": "json", "file": "ex.json"})"},
        {"sqlite",
         QStringLiteral(R"({"type": "sqlite", "file": "ex.db", "query": "%1", "columns": {"amount": "decimal"}})")
             .arg(query)},
    };
    if (postgres) {
        // All rows go in with one INSERT, their tuples joined by commas. The day becomes a real
        // date and the amount a numeric, unlike the plain text of the CSV export.
        ASSERT_TRUE(server.Execute(QStringLiteral("CREATE TABLE ex (id integer, day date, month text, region text, "
                                                  "customer text, product text, quantity integer, "
                                                  "amount numeric(12,2));\nINSERT INTO ex VALUES ") +
                                       inserts.join(QStringLiteral(", ")),
                                   &error))
            << error.toStdString();
        // A database table has no order of its own, so the query asks for the order in which the
        // other sources deliver the rows.
        sources["postgresql"] = QStringLiteral(R"({"type": "postgresql", "connection": "%1",
                                                   "query": "SELECT * FROM ex ORDER BY month, region, day, id"})")
                                    .arg(server.Connection());
    }
    // The example's calls, which sort the export's rows as the query orders them.
    QFile example(examples.filePath(QStringLiteral("sales-by-region-csv.json")));
    ASSERT_TRUE(example.open(QIODevice::ReadOnly));
    // Takes just the calls out of the example program. Its page, locale and sources are left
    // behind, since PdfsOf supplies its own, with the table named "sales".
    const QByteArray calls2 =
        QJsonDocument(QJsonDocument::fromJson(example.readAll())[QStringLiteral("calls")].toArray())
            .toJson(QJsonDocument::Compact);
    ExpectTheSameBytes(PdfsOf(Folder.path(), sources, QString::fromUtf8(calls2)), QStringLiteral("sqlite"));
    // Skipping comes last, after both comparisons have run, so a missing server is visible in the
    // result without costing the checks of the other sources.
    if (!postgres) GTEST_SKIP() << "PostgreSQL left out: " << server.Skipped().toStdString();
}
