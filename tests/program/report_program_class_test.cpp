// SPDX-License-Identifier: MIT
// TReportProgram, the reader as an outside C++ caller sees it: a program file
// or text run with parameter values and the caller's own tables (an item
// model, a SQL query), and its faults as exceptions.
#include "TestSupport.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>
#include <leaves/ReportProgram.h>
#include <QDate>
#include <QPoint>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardItemModel>

using namespace leaves;

namespace {

class ReportProgramClass : public LeavesTest {
protected:
    void SetUp() override {
        LeavesTest::SetUp();
        Create(At254Dpi());
    }
    QStringList Texts() const {
        QStringList all;
        for (int i = 0; i < Leaves->PageCount(); ++i) all += TextsOf(DrawnTexts(Leaves->Page(i)));
        return all;
    }
    // The message of the exception Run throws; empty when it runs.
    QString RunError(const TReportProgram& program) {
        try {
            program.Run(*Leaves);
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
};

}  // namespace

// The sales invoice example, its customer and month given from C++ as a whole
// number and as a text: the lines and totals of that customer's month.
TEST_F(ReportProgramClass, RunsAFileWithTheParametersGiven) {
    TReportProgram program;
    program.LoadFromFile(QStringLiteral(LEAVES_EXAMPLES "/sales/invoice.json"));
    program.SetParameter(QStringLiteral("customer"), 2);
    program.SetParameter(QStringLiteral("month"), QStringLiteral("2026-03"));
    program.Run(*Leaves);
    const QStringList texts = Texts();
    for (const char* text : {"Mill Lane Cafe", "2026-03-0002", "31 March 2026", "17,921.40", "3,584.28", "21,505.68"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    EXPECT_EQ(texts.count(QStringLiteral("Birch shelf")), 4);
}

// Tables the caller holds: an item model, a query's rows, and one standing in
// for a source the program declares (whose file is then never opened).
TEST_F(ReportProgramClass, RunsOverTheCallersTables) {
    QStandardItemModel model(0, 2);
    model.setHorizontalHeaderLabels({"name", "qty"});
    for (const auto& [name, qty] : {std::pair{"Ash", 2}, {"Birch", 5}}) {
        auto* count = new QStandardItem;
        count->setData(qty, Qt::EditRole);
        model.appendRow({new QStandardItem(QString::fromUtf8(name)), count});
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("caller"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT 'x;y' AS word UNION ALL SELECT 'z' ORDER BY 1")));
        TReportProgram program;
        program.LoadFromText(R"({"sources": {"words": {"type": "csv", "file": "nowhere.csv"}}, "calls": [
            {"call": "ForEachRow", "source": "items", "calls": [{"call": "WriteText", "format": true, "text": "{name} {qty * 2}"}],
             "footer": [{"call": "WriteText", "format": true, "text": "{sum(qty)}"}]},
            {"call": "ForEachRow", "source": "words", "calls": [{"call": "WriteText", "format": true, "text": "{word}"}]}]})");
        program.SetSource(QStringLiteral("items"), model);
        QSqlQuery idle(db);
        try {
            program.SetSource(QStringLiteral("words"), idle);
            ADD_FAILURE() << "a query that never ran was taken";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message().toStdString(),
                      "source \"words\": the query has not run, or selects no rows: execute a SELECT before giving it");
        }
        program.SetSource(QStringLiteral("words"), query);
        model.clear();  // the rows were taken when given
        program.Run(*Leaves);
        EXPECT_EQ(Texts(), (QStringList{"Ash 4", "Birch 10", "7", "x;y", "z"}));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("caller"));
}

TEST_F(ReportProgramClass, FaultsAreExceptionsThatNameTheirPlace) {
    TReportProgram program;
    program.LoadFromText(R"({"parameters": {"n": {"type": "integer"}},
        "calls": [{"call": "WriteText", "text": "never"}]})",
                         QStringLiteral("mine.json"));
    EXPECT_EQ(RunError(program).toStdString(),
              "mine.json:1:17: parameter \"n\": no value given and no \"default\"; give one with --param n=VALUE");
    program.SetParameter(QStringLiteral("n"), QDate(2024, 1, 1));
    EXPECT_EQ(RunError(program).toStdString(),
              "mine.json:1:17: parameter \"n\": the value given is of type date, not integer");
    EXPECT_EQ(Leaves->PageCount(), 0);
    try {
        program.SetParameter(QStringLiteral("n"), QPoint(1, 2));
        ADD_FAILURE() << "a point was taken";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message().toStdString(),
                  "parameter \"n\": a value of type QPoint is not a report value; give a text, a whole number, a "
                  "boolean, a real, a date or a date-time");
    }
    program.SetParameter(QStringLiteral("n"), QStringLiteral("7"));
    EXPECT_EQ(RunError(program), QString());
    EXPECT_EQ(Texts(), QStringList{"never"});
    program.LoadFromFile(QStringLiteral("/nonexistent/report.json"));
    EXPECT_TRUE(RunError(program).startsWith(QStringLiteral("/nonexistent/report.json: cannot read: ")));
}
