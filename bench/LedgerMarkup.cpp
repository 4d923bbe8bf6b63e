// SPDX-License-Identifier: MIT
#include "LedgerMarkup.h"
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>
#include <functional>
#include <vector>

namespace {

using TGroup = std::vector<QStringList>;  // rows of cell texts

// Reads a JSON file of recorded calls into plain cell texts and writes them out as HTML or as
// Typst markup. The texts stay unescaped in the groups, and each writer escapes them for its own
// format. Both paged writers take their division from Sheets, so the same program and row count
// put the same groups on the same sheets. A separate function counts the pages of a finished PDF.
struct TLedgerRows {
    QStringList Heading;         // the column headings
    std::vector<TGroup> Groups;  // a row outside a group is a group of its own
};

// Replays the calls in file order; names other than the four handled are skipped. A file that
// cannot be read or parsed gives an empty array, and so no heading and no groups.
TLedgerRows ReadRows(const QString& program) {
    QFile file(program);
    file.open(QIODevice::ReadOnly);
    const QJsonArray calls = QJsonDocument::fromJson(file.readAll()).object().value("calls").toArray();
    TLedgerRows rows;
    bool open = false;
    // Keeps empty cells as empty strings, so a cell's index remains its column number.
    const auto texts = [](const QJsonValue& value) {
        QStringList cells;
        for (const QJsonValue cell : value.toArray()) cells.append(cell.toString());
        return cells;
    };
    for (const QJsonValue value : calls) {
        const QJsonObject call = value.toObject();
        const QString name = call.value("call").toString();
        if (name == "AddColumnHeader") {
            rows.Heading = texts(call.value("texts"));
        } else if (name == "BeginGroup") {
            rows.Groups.emplace_back();
            open = true;
        } else if (name == "EndGroup") {
            open = false;
        } else if (name == "WriteColumns") {
            // A row outside BeginGroup and EndGroup opens a group of its own, so it can be moved
            // to another sheet independently.
            if (!open) rows.Groups.emplace_back();
            rows.Groups.back().push_back(texts(call.value("values")));
        }
    }
    return rows;
}

// The groups in sheets of RowsPerPage rows, each sheet its range of groups.
std::vector<std::pair<size_t, size_t>> Sheets(const TLedgerRows& rows, int rowsPerPage) {
    // Each pair is a half-open range: (0, 13) followed by (13, 26) covers groups 0 to 25 without
    // gap or overlap. Heading rows are not counted against rowsPerPage.
    std::vector<std::pair<size_t, size_t>> sheets;
    for (size_t first = 0; first < rows.Groups.size();) {
        size_t last = first;
        for (size_t used = 0; last < rows.Groups.size(); ++last) {
            used += rows.Groups[last].size();
            // Ends the sheet before the group that would overfill it: at 40 rows per page, 13
            // groups of three use 39 and a fourteenth would make 42. The second condition admits
            // an oversized group as the first on its sheet, so each range holds at least one group
            // and the loop ends.
            if (used > static_cast<size_t>(rowsPerPage) && last > first) break;
        }
        sheets.emplace_back(first, last);
        first = last;
    }
    return sheets;
}

// Serves headings and body rows alike, with the tag telling them apart. Cells from the fourth on
// are aligned right through class n. All three values go into one arg call, so a "%1" in a cell's
// text stays as it is.
QString HtmlRow(const QStringList& cells, const QString& tag) {
    QString html = QStringLiteral("<tr>");
    for (qsizetype i = 0; i < cells.size(); ++i)
        html += QStringLiteral("<%1%2>%3</%1>")
                    .arg(tag, i >= 3 ? QStringLiteral(" class=n") : QString(), cells[i].toHtmlEscaped());
    return html + QStringLiteral("</tr>");
}

// One tbody for each group is what lets the unpaged document's style forbid a page break inside
// it.
QString Tbodies(const std::vector<TGroup>& groups, size_t from, size_t to) {
    QString html;
    for (size_t g = from; g < to; ++g) {
        html += QStringLiteral("<tbody>");
        for (const QStringList& row : groups[g]) html += HtmlRow(row, QStringLiteral("td"));
        html += QStringLiteral("</tbody>");
    }
    return html;
}

// Goes into the paged style sheet at %1 while the string holds no cell text yet, so a percent sign
// in a cell cannot be mistaken for a placeholder.
const char* const TableStyle =
    "table { width: 100%; border-collapse: collapse; } th { text-align: left; "
    "text-decoration: underline; } .n { text-align: right; } td, th { padding: 0 2mm; }";

// A Typst string literal of Text.
QString TypstString(const QString& text) {
    QString s = text;
    // Backslashes must be doubled first; in the other order, the backslash added before a quote
    // would itself be doubled and the quote would end the literal. The text 5" becomes "5\"" in
    // the output.
    s.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + s + u'"';
}

}  // namespace

// One table for the whole ledger. The browser chooses the page breaks, guided by the style rules
// that repeat the thead and keep each tbody whole.
QByteArray LedgerHtml(const QString& program) {
    const TLedgerRows rows = ReadRows(program);
    QString html = QStringLiteral(
        "<!DOCTYPE html><html><head><meta charset=utf-8><style>"
        "@page { size: A4; margin: 12mm 15mm; } body { font: 9pt 'Liberation Sans', Arial, sans-serif; }"
        "table { width: 100%; border-collapse: collapse; } thead { display: table-header-group; }"
        "th { text-align: left; text-decoration: underline; } .n { text-align: right; }"
        "tbody { page-break-inside: avoid; break-inside: avoid; } td, th { padding: 0 2mm; }"
        "</style></head><body><h4>Greenleaf Furniture Ltd &mdash; General ledger, 2026</h4><table>");
    html += "<thead>" + HtmlRow(rows.Heading, QStringLiteral("th")) + "</thead>" +
            Tbodies(rows.Groups, 0, rows.Groups.size());
    return (html + "</table></body></html>").toUtf8();
}

// Each sheet is a box with its own table, headings and page number, and the style puts a page
// break after all but the last. The pages pointer may be null; it receives 0 when there are no
// groups.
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
    const auto sheets = Sheets(rows, rowsPerPage);
    for (size_t s = 0; s < sheets.size(); ++s)
        html += QStringLiteral(
                    "<div class=page><div class=head>Greenleaf Furniture Ltd<span class=right>General "
                    "ledger, 2026</span></div><table><thead>") +
                HtmlRow(rows.Heading, QStringLiteral("th")) + QStringLiteral("</thead>") +
                Tbodies(rows.Groups, sheets[s].first, sheets[s].second) +
                QStringLiteral("</table><div class=foot>Page ") + QString::number(s + 1) +
                QStringLiteral("</div></div>");
    if (pages) *pages = static_cast<int>(sheets.size());
    return (html + "</body></html>").toUtf8();
}

// Typst does the layout, with the running header and the page number coming from the page setup
// instead of being written on each sheet. The six columns add up to 165 mm, within the 180 mm that
// A4 leaves between 15 mm margins. Alignment switches at x = 3, the same fourth column as in the
// HTML.
QByteArray PagedLedgerTypst(const QString& program, int rowsPerPage) {
    const TLedgerRows rows = ReadRows(program);
    QString typst = QStringLiteral(
        "#set page(paper: \"a4\", margin: (x: 15mm, y: 12mm), header-ascent: 4mm,\n"
        "  header: [*Greenleaf Furniture Ltd* #h(1fr) *General ledger, 2026* #line(length: 100%, stroke: 0.5pt)],\n"
        "  footer: align(center, context [Page #counter(page).display()]))\n"
        "#set text(font: \"Liberation Sans\", size: 9pt)\n"
        "#let cols = (22mm, 20mm, 62mm, 22mm, 20mm, 19mm)\n"
        "#let sheet(..cells) = table(columns: cols, stroke: none, inset: (x: 1.5mm, y: 1.2pt),\n"
        "  align: (x, y) => if x >= 3 { right } else { left }, ..cells)\n");
    // Built once, since the same headings open each sheet's table. The trailing comma is allowed
    // in Typst's argument lists.
    QString heading;
    for (const QString& cell : rows.Heading)
        heading += QStringLiteral("underline(strong(%1)), ").arg(TypstString(cell));
    const auto sheets = Sheets(rows, rowsPerPage);
    for (size_t s = 0; s < sheets.size(); ++s) {
        // Breaks stand between sheets only, so the document does not begin with an empty page.
        if (s > 0) typst += QStringLiteral("#pagebreak()\n");
        typst += QStringLiteral("#sheet(table.header(") + heading + QStringLiteral("),\n");
        for (size_t g = sheets[s].first; g < sheets[s].second; ++g)
            for (const QStringList& row : rows.Groups[g]) {
                // Typst fills the table cell by cell and knows nothing of the rows here. Each row
                // therefore has to supply six cells, empty ones included, or the cells after it
                // would shift into the wrong columns.
                for (const QString& cell : row) typst += TypstString(cell) + QStringLiteral(", ");
                // The line break just keeps the markup readable; it does not end a table row.
                typst += u'\n';
            }
        typst += QStringLiteral(")\n");
    }
    return typst.toUtf8();
}

// Returns 0 both for a file that cannot be opened and for one without a match. The pattern is
// matched against the raw bytes, so page objects have to be stored uncompressed to be counted.
int PdfPageCount(const QString& file) {
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly)) return 0;
    // The boundary after "Page" rejects "/Type /Pages", which marks a node of the page tree and
    // not a page.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page\\b"));
    return static_cast<int>(QString::fromLatin1(pdf.readAll()).count(page));
}
