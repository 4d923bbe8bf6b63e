// SPDX-License-Identifier: MIT
#pragma once
// CSV as RFC 4180 writes it: records of fields split by a separator, a field
// in double quotes holding separators, line breaks and doubled quotes; lines
// end in CRLF or LF, and blank lines after the last record are none. The text
// is UTF-8, a byte-order mark before it skipped.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <vector>

namespace leaves {

struct TCsvField {
    QString Text;
    bool Quoted = false;  // written in quotes: "" is an empty text, not a missing value
};

struct TCsvRecord {
    int Line = 0;  // where the record starts, from 1
    std::vector<TCsvField> Fields;
};

// The records of Bytes, the header row first. File names the source in
// messages. Throws TDataError on text that is not UTF-8, a quote left open,
// a quote inside an unquoted field or text after a closing quote, and a record
// whose number of fields differs from the header's.
std::vector<TCsvRecord> ReadCsv(const QByteArray& bytes, QChar separator, const QString& file);

}  // namespace leaves
