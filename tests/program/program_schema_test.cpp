// SPDX-License-Identifier: MIT
// The schema of report programs names exactly the calls and properties the
// reader accepts (the examples are validated against it by python3-jsonschema).
#include "ProgramTestSupport.h"
#include "ReportProgram.h"
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <set>

namespace {

TEST(ProgramSchema, NamesEveryCallAndPropertyTheReaderAccepts) {
    QFile file(QStringLiteral(LEAVES_SCHEMA));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject defs = QJsonDocument::fromJson(file.readAll()).object().value("$defs").toObject();
    std::set<QString> calls, properties;
    for (const QJsonValue def : defs) {
        const QJsonObject props = def.toObject().value("properties").toObject();
        if (props.contains("call")) calls.insert(props.value("call").toObject().value("const").toString());
        if (props.contains("set")) properties.insert(props.value("set").toObject().value("const").toString());
    }
    const QStringList acceptedCalls = leaves::ProgramCallNames(), acceptedProperties = leaves::ProgramPropertyNames();
    EXPECT_EQ(calls, std::set<QString>(acceptedCalls.begin(), acceptedCalls.end()));
    EXPECT_EQ(properties, std::set<QString>(acceptedProperties.begin(), acceptedProperties.end()));
}

// Programs at the edges of what the format allows: each reads (and so joins
// the programs the schema must accept too).
TEST(ProgramSchema, TheReaderReadsTheFormatsEdges) {
    const char* const programs[] = {
        R"({"page": {"paper": "a4"}, "calls": []})",
        R"({"page": {"paper": "LeTTeR", "orientation": "poLandscape", "font": {}}, "calls": []})",
        R"({"page": {"paper": [10, 10000], "resolution": 72}, "calls": []})",
        "\xEF\xBB\xBF{\"$schema\": \"report-program.schema.json\", \"calls\": []}",
        R"({"calls": [{"call": "NewLine", "comment": "a remark"}, {"call": "NewLines", "count": 1e2},
                      {"call": "NewLines", "count": 2.0}, {"set": "Font.Style", "value": []},
                      {"set": "Font.Style", "value": ["fsStrikeOut", "fsBold"]}]})",
    };
    for (const char* text : programs) EXPECT_EQ(ReadError(text).toStdString(), "") << text;
}

}  // namespace
