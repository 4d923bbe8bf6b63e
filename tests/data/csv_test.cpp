// SPDX-License-Identifier: MIT
#include "data/CsvReader.h"
#include "data/DataError.h"
#include <QStringList>
#include <gtest/gtest.h>

using namespace leaves;

namespace {

// The records as "line: field|field", quoted fields in brackets.
std::vector<std::string> Records(const QByteArray& bytes, QChar separator = u',') {
    std::vector<std::string> out;
    for (const TCsvRecord& r : ReadCsv(bytes, separator, QStringLiteral("t.csv"))) {
        QStringList fields;
        // The brackets keep an empty quoted field, shown as [], apart from an empty unquoted one,
        // which shows as nothing.
        for (const TCsvField& f : r.Fields) fields.append(f.Quoted ? u'[' + f.Text + u']' : f.Text);
        // The fields are filled in last, so a percent sign and digit in their text is not taken
        // for a placeholder.
        out.push_back(QStringLiteral("%1: %2").arg(r.Line).arg(fields.join(u'|')).toStdString());
    }
    return out;
}

// Gives the message of the TDataError, or "(read)" if the text was accepted, so a missing fault
// shows up as a plain string difference.
std::string Error(const QByteArray& bytes) {
    try {
        ReadCsv(bytes, u',', QStringLiteral("t.csv"));
    } catch (const TDataError& e) {
        return e.Message().toStdString();
    }
    return "(read)";
}

}  // namespace

TEST(Csv, ReadsRfc4180Fields) {
    struct TCase {
        QByteArray Text;
        std::vector<std::string> Records;
    };
    const TCase cases[] = {
        {"a,b\n1,2\n", {"1: a|b", "2: 1|2"}},
        {"a,b\r\n1,2\r\n", {"1: a|b", "2: 1|2"}},  // CRLF
        {"a,b\n1,2", {"1: a|b", "2: 1|2"}},        // no line break after the last record
        {"\xEF\xBB\xBF"
         "a,b\n1,2\n",
         {"1: a|b", "2: 1|2"}},  // byte-order mark
        {"a,b\n\"x,y\",\"say \"\"hi\"\"\"\n", {"1: a|b", "2: [x,y]|[say \"hi\"]"}},
        // A line break inside quotes belongs to the field; the next record's line counts it.
        {"a,b\n\"one\r\ntwo\",3\n4,5\n", {"1: a|b", "2: [one\r\ntwo]|3", "4: 4|5"}},
        {"a,b\n,\"\"\n", {"1: a|b", "2: |[]"}},      // empty unquoted and empty quoted
        {"a,b\nÄ,日本\n", {"1: a|b", "2: Ä|日本"}},  // UTF-8
    };
    for (const TCase& c : cases) EXPECT_EQ(Records(c.Text), c.Records) << c.Text.toStdString();
    // The quoted field contains the separator itself and must stay whole.
    EXPECT_EQ(Records("a;b\n\"1;5\";2\n", u';'), (std::vector<std::string>{"1: a|b", "2: [1;5]|2"}));
    // With a tab as separator the comma is ordinary text, so 1,5 needs no quotes.
    EXPECT_EQ(Records("a\tb\n1,5\t2\n", u'\t'), (std::vector<std::string>{"1: a|b", "2: 1,5|2"}));
}

TEST(Csv, FaultsNameTheirLine) {
    const std::pair<QByteArray, std::string> cases[] = {
        {"a,b\n1,2\n3\n", "t.csv:3: 1 field where the header has 2"},
        {"a,b\n1,2,3\n", "t.csv:2: 3 fields where the header has 2"},
        {"a,b\n\"open,2\n3,4\n", "t.csv:2: a quoted field is never closed"},
        {"a,b\n\"x\"y,2\n", "t.csv:2: text after the closing quote of a field"},
        {"a,b\n1,2\nx\"y,2\n", "t.csv:3: a quote inside an unquoted field; quote the field and double the quote"},
        {"a,b\n1,2\n\xC3\x28,1\n", "t.csv:3: the text is not UTF-8"},
    };
    for (const auto& [text, message] : cases) EXPECT_EQ(Error(text), message) << text.toStdString();
}
