// SPDX-License-Identifier: MIT
// The schema of report programs names exactly the calls and properties the
// reader accepts (the examples are validated against it by python3-jsonschema).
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

}  // namespace
