// SPDX-License-Identifier: MIT
#include "data/CsvReader.h"
#include "data/DataError.h"
#include <QCoreApplication>
#include <QStringDecoder>

namespace leaves {

namespace {

// Splits a whole CSV buffer into records in one forward pass. ReadCsv has DecodeUtf8 turn the
// bytes into text, drops trailing line breaks, then moves a single index through the text,
// choosing at each field's first character between the quoted and the unquoted form. The first
// record fixes the number of fields for the rest. Faults in the input leave through Fail as a
// TDataError, so a caller gets the whole list of records or none.
[[noreturn]] void Fail(const QString& file, int line, const QString& what) {
    throw TDataError(QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(what));
}

// Stateless makes a sequence cut off at the end of the bytes an error too, instead of one kept
// waiting for more input.
QString DecodeUtf8(const QByteArray& bytes, const QString& file) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError()) {
        // The line of the first byte that does not decode, for the message.
        int line = 1;
        // Decodes line by line until one fails: with a bad byte in the third line, two lines pass
        // and line stands at 3. Cutting at '\n' never splits a character, as that byte does not
        // occur inside a UTF-8 sequence.
        for (qsizetype start = 0; start < bytes.size();) {
            const qsizetype end = bytes.indexOf('\n', start);
            const qsizetype stop = end < 0 ? bytes.size() : end;
            QStringDecoder probe(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString decoded = probe(QByteArrayView(bytes).sliced(start, stop - start));
            if (probe.hasError()) break;
            ++line;
            start = stop + 1;
        }
        Fail(file, line, QCoreApplication::translate("LeavesData", "the text is not UTF-8"));
    }
    // Left in, the mark would become part of the first column's name, or hide the quote that opens
    // it.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

}  // namespace

std::vector<TCsvRecord> ReadCsv(const QByteArray& bytes, QChar separator, const QString& file) {
    QString text = DecodeUtf8(bytes, file);
    // Blank lines after the last record are no records: editors leave them.
    while (text.endsWith(u'\n') || text.endsWith(u'\r')) text.chop(1);
    std::vector<TCsvRecord> records;
    int line = 1;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        TCsvRecord record;
        record.Line = line;
        // One field per turn. A blank line between records is a record of one empty field, so it
        // passes only under a header of one column.
        for (;;) {
            TCsvField field;
            if (i < n && text[i] == u'"') {
                field.Quoted = true;
                // A quoted field may run over many lines; the message names the one where it
                // opened.
                const int opened = line;
                for (++i;; ++i) {
                    if (i >= n)
                        Fail(file, opened, QCoreApplication::translate("LeavesData", "a quoted field is never closed"));
                    if (text[i] == u'"') {
                        // A doubled quote stands for one and the field goes on: "a""b" in quotes
                        // gives a"b. A single quote closes it.
                        if (i + 1 < n && text[i + 1] == u'"') {
                            field.Text += u'"';
                            ++i;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    // Line breaks inside quotes stay in the text but still count, so later
                    // messages name the right line.
                    if (text[i] == u'\n') ++line;
                    field.Text += text[i];
                }
                if (i < n && text[i] != separator && text[i] != u'\n' &&
                    !(text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n') && !(text[i] == u'\r' && i + 1 == n))
                    Fail(file, line,
                         QCoreApplication::translate("LeavesData", "text after the closing quote of a field"));
            } else {
                const qsizetype start = i;
                while (i < n && text[i] != separator && text[i] != u'\n' && text[i] != u'\r') {
                    if (text[i] == u'"')
                        Fail(file, line,
                             QCoreApplication::translate("LeavesData",
                                                         "a quote inside an unquoted field; quote the field and "
                                                         "double the quote"));
                    ++i;
                }
                if (i < n && text[i] == u'\r' && !(i + 1 == n || text[i + 1] == u'\n'))
                    Fail(file, line,
                         QCoreApplication::translate("LeavesData", "a carriage return inside an unquoted field"));
                field.Text = text.sliced(start, i - start);
            }
            record.Fields.push_back(std::move(field));
            // After a separator there is always another field, even at the end of the text: "a,b,"
            // gives three, the last one empty.
            if (i < n && text[i] == separator) {
                ++i;
                continue;
            }
            if (i < n && text[i] == u'\r') ++i;
            if (i < n && text[i] == u'\n') ++i, ++line;
            break;
        }
        // By now line has moved past the record, so the message uses the line where the record
        // began.
        if (!records.empty() && record.Fields.size() != records.front().Fields.size()) {
            const std::size_t header = records.front().Fields.size();
            Fail(file, record.Line,
                 (record.Fields.size() == 1
                      ? QCoreApplication::translate("LeavesData", "1 field where the header has %1").arg(header)
                      : QCoreApplication::translate("LeavesData", "%1 fields where the header has %2")
                            .arg(record.Fields.size())
                            .arg(header)));
        }
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace leaves
