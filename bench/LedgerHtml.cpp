// SPDX-License-Identifier: MIT
#include "LedgerHtml.h"
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <vector>

namespace {

// Turns a JSON file of recorded calls into an HTML ledger, either as one long table that the
// browser pages or as sheets divided here by row count. ReadRows replays the calls into ready-made
// HTML rows, collected in groups that must stay together. Both writers then wrap each group in a
// tbody of its own. A separate function counts the pages of a finished PDF.
struct TLedgerRows {
    QString Heading;                           // the column headings' row
    std::vector<std::vector<QString>> Groups;  // rows; a row outside a group is a group of its own
};

// The three values go into a single arg call, so a "%1" within the cell's text is not taken for a
// placeholder. The text is escaped first, as it may hold "<" or "&".
QString Cell(const QString& tag, const QString& text, bool number) {
    return QStringLiteral("<%1%2>%3</%1>")
        .arg(tag, number ? QStringLiteral(" class=n") : QString(), text.toHtmlEscaped());
}

// Calls with other names are ignored, and a later AddColumnHeader replaces the earlier heading. A
// file that cannot be read or parsed yields an empty call array and thus no rows.
TLedgerRows ReadRows(const QString& program) {
    QFile file(program);
    file.open(QIODevice::ReadOnly);
    const QJsonArray calls = QJsonDocument::fromJson(file.readAll()).object().value("calls").toArray();
    TLedgerRows rows;
    bool open = false;
    for (const QJsonValue value : calls) {
        const QJsonObject call = value.toObject();
        const QString name = call.value("call").toString();
        const auto row = [&](const char* key, const QString& tag) {
            QString cells;
            const QJsonArray texts = call.value(key).toArray();
            // Columns from the fourth on get the class that aligns them right.
            for (qsizetype i = 0; i < texts.size(); ++i) cells += Cell(tag, texts[i].toString(), i >= 3);
            return QStringLiteral("<tr>%1</tr>").arg(cells);
        };
        if (name == "AddColumnHeader") {
            rows.Heading = row("texts", "th");
        } else if (name == "BeginGroup") {
            rows.Groups.emplace_back();
            open = true;
        } else if (name == "EndGroup") {
            open = false;
        } else if (name == "WriteColumns") {
            // While a group is open, rows join the last one; otherwise each row starts its own,
            // which also ensures that back() has something to return.
            if (!open) rows.Groups.emplace_back();
            rows.Groups.back().push_back(row("values", "td"));
        }
    }
    return rows;
}

// Writes the groups from "from" up to but not including "to", so one sheet's end can serve as the
// next one's start.
QString Tbodies(const std::vector<std::vector<QString>>& groups, size_t from, size_t to) {
    QString html;
    for (size_t g = from; g < to; ++g) {
        html += QStringLiteral("<tbody>");
        for (const QString& row : groups[g]) html += row;
        html += QStringLiteral("</tbody>");
    }
    return html;
}

// Replaces the %1 in the paged document's style sheet before any cell text is appended, so percent
// signs in cells are never read as placeholders.
const char* const TableStyle =
    "table { width: 100%; border-collapse: collapse; } th { text-align: left; "
    "text-decoration: underline; } .n { text-align: right; } td, th { padding: 0 2mm; }";

}  // namespace

// Leaves paging to the browser: the thead's display type repeats the headings, and the tbody rule
// keeps a group from being split.
QByteArray LedgerHtml(const QString& program) {
    const TLedgerRows rows = ReadRows(program);
    QString html = QStringLiteral(
        "<!DOCTYPE html><html><head><meta charset=utf-8><style>"
        "@page { size: A4; margin: 12mm 15mm; } body { font: 9pt 'Liberation Sans', Arial, sans-serif; }"
        "table { width: 100%; border-collapse: collapse; } thead { display: table-header-group; }"
        "th { text-align: left; text-decoration: underline; } .n { text-align: right; }"
        "tbody { page-break-inside: avoid; break-inside: avoid; } td, th { padding: 0 2mm; }"
        "</style></head><body><h4>Greenleaf Furniture Ltd &mdash; General ledger, 2026</h4><table>");
    html += "<thead>" + rows.Heading + "</thead>" + Tbodies(rows.Groups, 0, rows.Groups.size());
    return (html + "</table></body></html>").toUtf8();
}

// A4 less two 12 mm margins leaves 273 mm, against a sheet box of 272 mm. rowsPerPage counts table
// rows without the headings. With no groups there are no sheets, and the count is 0.
QByteArray PagedLedgerHtml(const QString& program, int rowsPerPage, int* pages) {
    const TLedgerRows rows = ReadRows(program);
    // A sheet's box is the page's height less its margins, but a little
    // short of it, so that rounding never spills it onto a second sheet.
    QString html = QStringLiteral(
                       "<!DOCTYPE html><html><head><meta charset=utf-8><style>"
                       "@page { size: A4; margin: 12mm 15mm; } body { margin: 0; font: 9pt 'Liberation Sans', "
                       "Arial, sans-serif; } .page { position: relative; height: 272mm; page-break-after: always; }"
                       ".page:last-child { page-break-after: auto; } .head { border-bottom: 0.5pt solid black; "
                       "padding-bottom: 1mm; margin-bottom: 4mm; font-weight: bold; } .right { float: right; }"
                       ".foot { position: absolute; bottom: 0; width: 100%; text-align: center; } %1"
                       "</style></head><body>")
                       .arg(QLatin1String(TableStyle));
    int sheets = 0;
    for (size_t first = 0; first < rows.Groups.size();) {
        size_t last = first;
        for (size_t used = 0; last < rows.Groups.size(); ++last) {
            used += rows.Groups[last].size();
            // With 40 rows per page and groups of three, 13 groups use 39 rows and the next would
            // make 42, so the sheet ends. A group larger than a page is still taken when it comes
            // first; without that condition the outer loop would never advance.
            if (used > static_cast<size_t>(rowsPerPage) && last > first) break;
        }
        ++sheets;
        html += QStringLiteral(
                    "<div class=page><div class=head>Greenleaf Furniture Ltd<span class=right>General "
                    "ledger, 2026</span></div><table><thead>") +
                rows.Heading + QStringLiteral("</thead>") + Tbodies(rows.Groups, first, last) +
                QStringLiteral("</table><div class=foot>Page ") + QString::number(sheets) +
                QStringLiteral("</div></div>");
        first = last;
    }
    if (pages) *pages = sheets;
    return (html + "</body></html>").toUtf8();
}

int PdfPageCount(const QString& file) {
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly)) return 0;
    // The word boundary keeps "/Pages", the page tree's nodes, out of the count. Page objects must
    // stand uncompressed in the file to be found.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page\\b"));
    // Latin-1 maps each byte to one character, so binary data passes through without decoding
    // errors.
    return static_cast<int>(QString::fromLatin1(pdf.readAll()).count(page));
}
