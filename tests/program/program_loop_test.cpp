// SPDX-License-Identifier: MIT
// ForEachRow: rows filtered and sorted, groups with their headers, footers and
// totals held against sums the test makes itself, groups kept together as the
// same calls in C++ keep them, page totals carried and brought forward across
// page breaks, and a table from a Qt item model.
#include "ProgramTestSupport.h"
#include "TestSupport.h"
#include "data/ModelTable.h"
#include <leaves/Leaves.h>
#include <QStandardItemModel>

using namespace leaves;

namespace {

// Runs ForEachRow programs over tables built in memory and holds the texts drawn on the pages
// against lists worked out in the tests. The fixture's Run reads a program, records it on Leaves
// and gathers the texts page by page; RunTexts joins those pages where page breaks do not matter.
// Expected totals are added up in TDecimal, so they are exact to the last digit. Faulty programs
// are held to their messages: those found on reading with their position too, those found while
// running by the end of the message.
TDecimal D(const char* text) { return *TDecimal::Parse(QString::fromLatin1(text)); }

// A table of a text column "key" and a decimal column "amount".
TDataTable KeyedAmounts(const std::vector<std::pair<QString, TDataValue>>& rows) {
    // Columns come first, then the rows, which start empty. Each row lists its values in column
    // order, so a pair goes in as key, then amount; a null amount stands for a row without a
    // value.
    TDataTable t{{{"key", TDataType::dtText}, {"amount", TDataType::dtDecimal}}, {}};
    for (const auto& [key, amount] : rows) t.Rows.push_back({key, amount});
    return t;
}

// Writes a value as a plain "{amount}" is expected to draw it: null as an empty text, a decimal
// through ToString. Anything else is taken for an integer, and std::get throws for other types, so
// a text or a date must not be passed.
QString Plain(const TDataValue& v) {
    if (IsNull(v)) return {};
    if (const auto* d = std::get_if<TDecimal>(&v)) return d->ToString();
    return QString::number(std::get<std::int64_t>(v));
}

class ProgramLoop : public LeavesTest {
protected:
    void SetUp() override {
        LeavesTest::SetUp();
        // At 254 dpi a millimetre is ten whole pixels (254 / 25.4), so positions given in
        // millimetres lose nothing to rounding.
        Create(At254Dpi());
    }
    // Runs Calls over Sources; the texts of every page, page by page.
    std::vector<QStringList> Run(const QString& calls, std::map<QString, TDataTable> sources) {
        // The reader takes the tables by value, hence the move. The loaded program is a temporary
        // that lives to the end of this statement, which covers the whole run; the pages are read
        // from Leaves afterwards. A fault in reading or running leaves Run as an exception, so the
        // caller gets no half-filled list.
        RunReportProgram(ReadProgram(ProgramText(calls), std::move(sources)), *Leaves);
        std::vector<QStringList> pages;
        for (int i = 0; i < Leaves->PageCount(); ++i) pages.push_back(TextsOf(DrawnTexts(Leaves->Page(i))));
        return pages;
    }
    QStringList RunTexts(const QString& calls, std::map<QString, TDataTable> sources) {
        QStringList all;
        for (const QStringList& page : Run(calls, std::move(sources))) all += page;
        return all;
    }
};

// Each group's footer, the rows' running totals and the report's footer,
// against totals summed here row by row.
TEST_F(ProgramLoop, GroupFootersAndTotalsMatchSumsMadeIndependently) {
    // The group footer draws seven fields parted by bars, in the order the expected text below
    // fills them. The sums in a group footer cover that group alone, while running(amount) in the
    // row text carries on across groups, and the report's footer covers all rows.
    const QString calls = QStringLiteral(R"(
        {"call": "ForEachRow", "source": "t",
         "groups": [{"by": "key", "footer": [{"call": "WriteText", "format": true,
             "text": "{key}|{sum(amount)}|{count()}|{count(amount)}|{min(amount)}|{max(amount)}|{avg(amount)}"}]}],
         "calls": [{"call": "WriteText", "format": true, "text": "row {key} {amount} {running(amount)}"}],
         "footer": [{"call": "WriteText", "format": true, "text": "total|{sum(amount)}|{count()}|{report.max(amount)}"}],
         "empty": [{"call": "WriteText", "text": "no rows"}]})");
    const TDataValue null;
    const struct {
        const char* Name;
        std::vector<std::pair<QString, TDataValue>> Rows;
    } cases[] = {
        {"empty source", {}},
        {"one row", {{"a", D("1.50")}}},
        {"a group of one among others", {{"a", D("1.00")}, {"b", D("2.25")}, {"b", D("0.75")}}},
        {"a key that changes back", {{"a", D("1")}, {"b", D("2")}, {"a", D("4")}}},
        {"nulls", {{"a", null}, {"a", D("3.10")}, {"a", null}, {"b", null}}},
        {"negative amounts", {{"a", D("-10.05")}, {"a", D("4.00")}, {"a", D("-0.01")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QStringList expected;
        TDecimal running;
        TDecimal grand;
        std::optional<TDecimal> grandMax;
        // One pass handles one group. The inner loop moves end to the first row with another key,
        // so a key that comes back starts a new group: a 1, b 2, a 4 gives three footers with sums
        // 1, 2 and 4, and a total of 7. It always takes row i itself, so i = end moves forward
        // each time.
        for (size_t i = 0; i < c.Rows.size();) {
            size_t end = i;
            TDecimal sum;
            std::int64_t values = 0;
            std::optional<TDecimal> least, most;
            for (; end < c.Rows.size() && c.Rows[end].first == c.Rows[i].first; ++end) {
                const TDataValue& v = c.Rows[end].second;
                // A null counts as a row but not as a value, and leaves every sum and extreme as
                // it was. In the "nulls" case group a has three rows and one value, 3.10, which is
                // its sum, least, most and average; group b has one row and no value, so its
                // footer reads "b|0|1|0|||".
                if (!IsNull(v)) {
                    const TDecimal d = std::get<TDecimal>(v);
                    sum += d, running += d, grand += d, ++values;
                    least = least ? std::min(*least, d) : d;
                    most = most ? std::max(*most, d) : d;
                    grandMax = grandMax ? std::max(*grandMax, d) : d;
                }
                expected << QStringLiteral("row %1 %2 %3").arg(c.Rows[end].first, Plain(v), running.ToString());
            }
            // The average has at least two decimals, and more if the sum has more: 2.25 and 0.75
            // add up to 3.00 and average 1.50, and a lone whole 1 is still averaged at two
            // decimals. A group without values has an empty average, which also avoids a division
            // by zero.
            const QString avg = values ? sum.DividedBy(values, std::max(sum.Scale(), 2)).ToString() : QString();
            // Each arg call fills the lowest numbered places still open, so the chain must follow
            // the order of the fields: key and sum, then rows, then values, then least, most and
            // average.
            expected << QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                            .arg(c.Rows[i].first, values ? sum.ToString() : "0")
                            .arg(end - i)
                            .arg(values)
                            .arg(least ? least->ToString() : "", most ? most->ToString() : "", avg);
            i = end;
        }
        // An empty source draws the "empty" calls alone: neither a group footer nor the report's
        // "total" line is expected.
        if (c.Rows.empty())
            expected << "no rows";
        else
            expected << QStringLiteral("total|%1|%2|%3")
                            .arg(grand.ToString())
                            .arg(c.Rows.size())
                            .arg(grandMax ? grandMax->ToString() : "");
        // Texts trimmed: a row that ends in an empty value leaves no trailing blank on the page.
        QStringList drawn = RunTexts(calls, {{"t", KeyedAmounts(c.Rows)}});
        for (QString& t : drawn) t = t.trimmed();
        for (QString& t : expected) t = t.trimmed();
        // The whole list is compared, and the cases share one Leaves, so each run must replace the
        // pages of the case before it.
        EXPECT_EQ(drawn, expected);
    }
}

TEST_F(ProgramLoop, AMillionCentsSumExactly) {
    TDataTable t{{{"amount", TDataType::dtDecimal}}, {}};
    // One unit at scale 2 is 0.01, so a million rows add up to 10000.00. Binary floating point
    // cannot hold 0.01 exactly and could drift over so many additions; the decimal sum may not.
    // The program's "calls" are empty, so only the footer is drawn, where the running total has
    // reached the full sum.
    t.Rows.assign(1000000, {TDecimal(1, 2)});
    EXPECT_EQ(RunTexts(R"({"call": "ForEachRow", "source": "t", "calls": [],
                          "footer": [{"call": "WriteText", "format": true,
                                      "text": "{sum(amount)} {count()} {avg(amount)} {running(amount)}"}]})",
                       {{"t", std::move(t)}}),
              QStringList{"10000.00 1000000 0.01 10000.00"});
}

TEST_F(ProgramLoop, FiltersAndSortsRowsStably) {
    TDataTable t{{{"region", TDataType::dtText}, {"amount", TDataType::dtDecimal}, {"n", TDataType::dtInteger}}, {}};
    const TDataValue null;
    // The column n numbers the rows in source order, which makes the order of equal rows visible.
    // Rows 1, 3, 4 and 6 pass the first filter. North comes first with 4 (7.50), then 1 and 6,
    // which tie at 5.00 and keep their order, then South with 3.
    t.Rows = {{"North", D("5.00"), 1},  {"West", D("9.00"), 2},  {"South", D("5.00"), 3}, {"North", D("7.50"), 4},
              {"South", D("-1.00"), 5}, {"North", D("5.00"), 6}, {"South", null, 7},      {"North", D("0.00"), 8}};
    // Positive amounts outside the West: nulls and zeros fail the test; by
    // region, then largest amount first, equal amounts in the source's order.
    EXPECT_EQ(RunTexts(R"j({"call": "ForEachRow", "source": "t",
                          "where": "amount > 0 and not (region == 'West')", "sort": ["region", "-amount"],
                          "calls": [{"call": "WriteText", "format": true, "text": "{n}"}]})j",
                       {{"t", t}}),
              (QStringList{"4", "1", "6", "3"}));
    Leaves->BeginDoc();
    // Row 7 passes on n alone (7 * 2 = 14) although its amount is null, row 8 passes with 16, and
    // row 5 passes by its negative amount. Sorting by "-n" then gives 8, 7, 5.
    EXPECT_EQ(RunTexts(R"({"call": "ForEachRow", "source": "t", "where": "n * 2 >= 14 or amount < 0", "sort": ["-n"],
                          "calls": [{"call": "WriteText", "format": true, "text": "{n}"}]})",
                       {{"t", t}}),
              (QStringList{"8", "7", "5"}));
}

// A format after the expression's colon may hold colons of its own (digits,
// a time pattern), and a colon inside a quoted text belongs to the expression.
TEST_F(ProgramLoop, FormatsInTextsKeepTheirOwnColons) {
    TDataTable t{{{"amount", TDataType::dtDecimal}, {"at", TDataType::dtDateTime}}, {}};
    // number:1 rounds the amount to -1234.6, and money:0 rounds it to 1235 and shows the minus as
    // brackets. In the date text the first colon after "at" ends the expression and the second
    // ends the word "date"; the one in HH:mm is part of the pattern.
    t.Rows = {{D("-1234.567"), QDateTime(QDate(2024, 3, 31), QTime(14, 5))}};
    EXPECT_EQ(RunTexts(R"({"call": "ForEachRow", "source": "t", "calls": [{"call": "WriteText", "format": true,
                          "text": "{amount:number:1}|{amount:money:0}|{at:date:d.M. HH:mm}|{'a:b' + 'c'}|{'x:y':text}"}]})",
                       {{"t", t}}),
              QStringList{"-1234.6|(1235)|31.3. 14:05|a:bc|x:y"});
}

// A loop inside a loop: its filter and texts see the outer row's fields
// beside its own, and its totals are its own rows'.
TEST_F(ProgramLoop, AnInnerLoopSeesTheOuterRow) {
    TDataTable customers{{{"id", TDataType::dtInteger}, {"name", TDataType::dtText}}, {}};
    customers.Rows = {
        {std::int64_t{1}, QString("Ash")}, {std::int64_t{2}, QString("Birch")}, {std::int64_t{3}, QString("Cedar")}};
    TDataTable orders{{{"customer", TDataType::dtInteger}, {"amount", TDataType::dtDecimal}}, {}};
    // The orders are not in customer order, so the inner loop has to go through the whole source
    // for each customer. Birch gets 5.00 and 2.50 in source order and the sum 7.50, with nothing
    // of Ash's 1.25 in it. Cedar has no order, and its "empty" calls still see the outer row's
    // name.
    orders.Rows = {{std::int64_t{2}, D("5.00")}, {std::int64_t{1}, D("1.25")}, {std::int64_t{2}, D("2.50")}};
    EXPECT_EQ(RunTexts(R"({"call": "ForEachRow", "source": "customers", "calls": [
                          {"call": "ForEachRow", "source": "orders", "where": "customer == id",
                           "calls": [{"call": "WriteText", "format": true, "text": "{name} {amount}"}],
                           "footer": [{"call": "WriteText", "format": true, "text": "{name}: {sum(amount)}"}],
                           "empty": [{"call": "WriteText", "format": true, "text": "{name}: none"}]}]})",
                       {{"customers", customers}, {"orders", orders}}),
              (QStringList{"Ash 1.25", "Ash: 1.25", "Birch 5.00", "Birch 2.50", "Birch: 7.50", "Cedar: none"}));
}

// A group kept together records the pages that BeginGroup and EndGroup
// around the same calls record in C++, and no group is split over two pages.
TEST_F(ProgramLoop, GroupsKeptTogetherAreTheCppGroups) {
    TDataTable t{{{"g", TDataType::dtInteger}, {"n", TDataType::dtInteger}}, {}};
    // The groups differ in length: 3, 10 or 17 rows as g % 3 is 0, 1 or 2. Each length comes four
    // times, so there are 120 rows, and with a header and a footer per group 144 lines.
    for (std::int64_t g = 1; g <= 12; ++g)
        for (std::int64_t n = 1; n <= 3 + 7 * (g % 3); ++n) t.Rows.push_back({g, n});
    RunReportProgram(ReadProgram(ProgramText(R"(
        {"call": "ForEachRow", "source": "t",
         "groups": [{"by": "g", "keepTogether": true,
                     "header": [{"call": "WriteText", "format": true, "text": "group {g}"}],
                     "footer": [{"call": "WriteText", "format": true, "text": "end {g}: {count()}"}]}],
         "calls": [{"call": "WriteText", "format": true, "text": "line {n}"}]})"),
                                 {{"t", t}}),
                     *Leaves);
    // Taken as strings now, because the C++ half below records on the same Leaves and replaces
    // these pages.
    const QStringList program = DescribePages(*Leaves);
    std::vector<QStringList> pages;
    for (int i = 0; i < Leaves->PageCount(); ++i) pages.push_back(TextsOf(DrawnTexts(Leaves->Page(i))));
    // With fewer pages there would be hardly a break at which a group could be split, and the
    // check below would prove little.
    ASSERT_GT(pages.size(), 2u);
    for (const QStringList& page : pages)
        for (const QString& text : page)
            if (text.startsWith("group ")) {
                // mid(6) drops "group " and leaves the number. For "group 5" the count is 3 + 7 *
                // 2 = 17, so "end 5: 17" must stand on the same page.
                EXPECT_TRUE(
                    page.contains("end " + text.mid(6) + ": " + QString::number(3 + 7 * (text.mid(6).toInt() % 3))))
                    << text.toStdString() << " is split";
            }
    Leaves->BeginDoc();
    for (std::int64_t g = 1; g <= 12; ++g) {
        // The header and footer texts lie inside the group, as keepTogether must hold them with
        // the rows. Opening the group after the header would let a page break part the two.
        Leaves->BeginGroup();
        Leaves->WriteText(QStringLiteral("group %1").arg(g));
        const std::int64_t count = 3 + 7 * (g % 3);
        for (std::int64_t n = 1; n <= count; ++n) Leaves->WriteText(QStringLiteral("line %1").arg(n));
        Leaves->WriteText(QStringLiteral("end %1: %2").arg(g).arg(count));
        Leaves->EndGroup();
    }
    Leaves->EndDoc();
    EXPECT_EQ(program, DescribePages(*Leaves));
}

// The footer of each page shows the running total of the rows on it and the
// pages before; the next page brings it forward above its first row. Rows
// of a group kept together that moves to the next page count there.
TEST_F(ProgramLoop, PageTotalsAreCarriedAndBroughtForward) {
    TDataTable t{{{"n", TDataType::dtInteger}, {"g", TDataType::dtInteger}, {"amount", TDataType::dtDecimal}}, {}};
    // Every seventh amount is negative, so the total falls as well as rises: row 7 is -7.07 and
    // row 8 is 2.96. The whole-number division puts rows 1 to 8 in group 0 and then nine rows in
    // each group, up to the last one, which has only rows 297 to 300.
    for (std::int64_t n = 1; n <= 300; ++n) t.Rows.push_back({n, n / 9, TDecimal(n % 7 == 0 ? -n * 101 : n * 37, 2)});
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "groups kept together" : "rows");
        Leaves->BeginDoc();
        // Put in place of %1 in the program. The clause brings its own trailing comma, so the JSON
        // stays valid when it is left out.
        const QString groups = kept ? R"("groups": [{"by": "g", "keepTogether": true}],)" : "";
        const std::vector<QStringList> pages = Run(QStringLiteral(R"(
            {"set": "TextAlign", "value": "taRight"},
            {"call": "AddFooterText", "text": "Carried forward <<carried>>"},
            {"set": "TextAlign", "value": "taLeft"},
            {"call": "ForEachRow", "source": "t", %1
             "pageTotal": {"sum": "amount", "broughtForward": [
                 {"call": "WriteText", "format": true, "text": "Brought forward {running(amount)}"}]},
             "calls": [{"call": "WriteText", "format": true, "text": "row {n}"}]})")
                                                       .arg(groups),
                                                   {{"t", t}});
        ASSERT_GT(pages.size(), 3u);
        // Both carry over from page to page. The total adds only rows found on the pages so far,
        // so a group that moved to the next page counts there, and carried is what the next page
        // must bring forward. The first page has nothing before it and is not asked for such a
        // line.
        TDecimal total;
        QString carried;
        int footerRight = -1;
        for (size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE(p + 1);
            const QStringList& page = pages[p];
            if (p > 0) {
                EXPECT_EQ(page.value(0), "Brought forward " + carried);
            }
            for (const QString& text : page)
                if (text.startsWith("row ")) total += std::get<TDecimal>(t.Rows[size_t(text.mid(4).toInt() - 1)][2]);
            carried = total.ToString();
            EXPECT_EQ(page.back(), "Carried forward " + carried);
            // Right-aligned: the total's last digit stays at the margin whatever its width.
            const TDrawnText footer = DrawnTexts(Leaves->Page(int(p))).back();
            // A negative value means that no footer has been measured yet; the first page sets the
            // edge that the others must meet.
            if (footerRight < 0) footerRight = footer.X + footer.Width;
            EXPECT_EQ(footer.X + footer.Width, footerRight);
        }
    }
}

TEST_F(ProgramLoop, ErrorsNameTheCallAndThePlace) {
    const std::map<QString, TDataTable> sources{{"t", KeyedAmounts({{"a", D("1")}})}};
    const struct {
        QString Calls;
        const char* At;  // the text the message's position points at
        const char* Message;
    } cases[] = {
        {R"({"call": "ForEachRow", "source": "sales", "calls": []})", R"("sales")",
         "call 1 (ForEachRow): unknown source \"sales\"; known are t"},
        {R"({"call": "ForEachRow", "source": "t", "sort": ["key", "-price"], "calls": []})", R"(["key")",
         "call 1 (ForEachRow): \"sort\": the rows have no field \"price\"; they have key, amount"},
        {R"({"call": "ForEachRow", "source": "t", "groups": [{"by": "region"}], "calls": []})", R"("region")",
         "call 1.groups[1] (ForEachRow): \"by\": the rows have no field \"region\"; they have key, amount"},
        {R"({"call": "ForEachRow", "source": "t", "calls": [{"call": "WriteText", "format": true, "text": "{price}"}]})",
         "price}",
         "call 1.calls[1] (WriteText): \"text\": \"price\" is neither a field of the rows nor a stored value"},
        {R"({"call": "ForEachRow", "source": "t", "calls": [], "footer": [{"call": "WriteText", "format": true, "text": "{sum(key)}"}]})",
         "key)", "call 1.footer[1] (WriteText): \"text\": \"sum\" adds numbers; \"key\" is text"},
        {R"({"call": "ForEachRow", "source": "t", "calls": [{"call": "WriteText", "format": true, "text": "{amount:euro}"}]})",
         "euro",
         "call 1.calls[1] (WriteText): \"text\": unknown format \"euro\"; known are text, number, number:N, money, "
         "money:N, date, date:PATTERN"},
        {R"({"call": "ForEachRow", "source": "t", "calls": [], "empty": [{"call": "WriteText", "format": true, "text": "{count()}"}]})",
         "count()",
         "call 1.empty[1] (WriteText): \"text\": \"count\" counts the rows of a loop: use it inside ForEachRow"},
        {R"({"call": "ForEachRow", "source": "t", "where": "key == 'a", "calls": []})", "'a",
         "call 1 (ForEachRow): \"where\": a text without its closing quote"},
        {R"j({"call": "ForEachRow", "source": "t", "where": "amount > avg(amount)", "calls": []})j", "avg",
         "call 1 (ForEachRow): \"where\": \"avg\" cannot be used here: a row is tested before the totals are known"},
        {R"({"call": "ForEachRow", "source": "t", "pageTotal": {"sum": "key"}, "calls": []})", R"("key")",
         "call 1.pageTotal (ForEachRow): \"sum\" adds numbers; \"key\" is text"},
        {R"({"call": "NewLines", "count": "3 / 2.0"})", R"("3 / 2.0")",
         "call 1 (NewLines): \"count\": expected a whole number, not decimal"},
        {R"({"call": "ForEachRow", "source": "t"})", "{\"call\": \"ForEachRow\"",
         "call 1 (ForEachRow): missing \"calls\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Calls.toStdString());
        const QByteArray text = ProgramText(c.Calls);
        EXPECT_EQ(ReadError(text, sources),
                  QStringLiteral("r.json:1:%1: %2").arg(text.indexOf(c.At) + 1).arg(QString::fromUtf8(c.Message)));
    }
    // Faults only the rows show: a filter that is no test, operands of the wrong types.
    const struct {
        QString Calls;
        const char* Message;
    } running[] = {
        {R"({"call": "ForEachRow", "source": "t", "where": "amount", "calls": []})",
         "call 1 (ForEachRow): \"where\" must be true or false, not decimal"},
        {R"({"call": "ForEachRow", "source": "t", "calls": [{"call": "WriteText", "format": true, "text": "{key > 1}"}]})",
         "call 1.calls[1] (WriteText): cannot compare text with integer"},
        {R"({"call": "ForEachRow", "source": "t", "calls": [{"call": "NewLines", "count": "amount * 1.5"}]})",
         "call 1.calls[1] (NewLines): expected a whole number, not decimal"},
        // Raised inside the page break that a row's call makes.
        {R"j({"call": "ForEachRow", "source": "many", "calls": [{"call": "WriteText", "text": "row"}],
             "pageTotal": {"sum": "amount", "broughtForward": [{"call": "NewLines", "count": "running(amount)"}]}})j",
         "call 1.pageTotal.broughtForward[1] (NewLines): expected a whole number, not decimal"},
    };
    // Enough rows to fill a page, so that a break comes and runs the broughtForward calls; the one
    // row of "t" would never get there.
    TDataTable many = KeyedAmounts({});
    for (int i = 0; i < 200; ++i) many.Rows.push_back({QString("a"), D("0.10")});
    for (const auto& c : running) {
        SCOPED_TRACE(c.Calls.toStdString());
        const QByteArray text = ProgramText(c.Calls);
        // Reading stands outside the try: these programs must read without a fault, and only the
        // run may throw.
        const TLoadedProgram program = ReadProgram(text, {{"t", sources.at("t")}, {"many", many}});
        try {
            RunReportProgram(program, *Leaves);
            ADD_FAILURE() << "ran";
        } catch (const TProgramError& e) {
            EXPECT_TRUE(e.Message().endsWith(QString::fromUtf8(c.Message))) << e.Message().toStdString();
        }
    }
}

// A caller's own rows, from a Qt item model, with the amounts declared exact.
TEST_F(ProgramLoop, RunsOverAnItemModel) {
    QStandardItemModel model(0, 3);
    model.setHorizontalHeaderLabels({"region", "amount", "qty"});
    const auto add = [&](const QString& region, const QVariant& amount, int qty) {
        QList<QStandardItem*> row{new QStandardItem(region), new QStandardItem, new QStandardItem};
        // Set as data and not through the item's text, so that the cell keeps the type of its
        // QVariant: a double, a text or nothing at all.
        row[1]->setData(amount, Qt::EditRole);
        row[2]->setData(qty, Qt::EditRole);
        // The model takes ownership of the items, so they are not deleted here.
        model.appendRow(row);
    };
    add("North", 0.1, 2);
    add("North", "0.20", 3);
    add("South", QVariant(), 4);
    // Only "amount" is given a type, so the double 0.1 and the text "0.20" both become decimals
    // and add up to exactly 0.30. The type of "qty" is found from the model's own values. South
    // has only an empty amount, and its sum is drawn as "0".
    const TDataTable table = TableFromModel(model, {{"amount", TDataType::dtDecimal}});
    EXPECT_EQ(table.Columns[2].Type, TDataType::dtInteger);
    EXPECT_EQ(
        RunTexts(
            R"({"call": "AddColumn", "left": 10, "right": 50}, {"call": "AddColumn", "left": 60, "right": 90, "kind": "ckRight"},
                          {"call": "ForEachRow", "source": "sales", "groups": [{"by": "region",
                          "footer": [{"call": "WriteColumns", "format": true, "values": ["{region} {sum(qty)}", "{sum(amount)}"]}]}],
                          "calls": []})",
            {{"sales", table}}),
        (QStringList{"0.30", "North 5", "0", "South 4"}));  // a row's cells are recorded right to left
    // Fails on the declared type: a text that is no number is an error and not a null. The message
    // counts rows from 1, so this fourth row is "Row 4".
    add("East", "ten", 1);
    try {
        TableFromModel(model, {{"amount", TDataType::dtDecimal}});
        ADD_FAILURE() << "read";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Row 4, column \"amount\": \"ten\" is not decimal.");
    }
}

}  // namespace
