// SPDX-License-Identifier: MIT
#pragma once
// The ledger program's headings and rows as the markup of the converters
// and typesetters the report-program benchmarks race: HTML and Typst.
#include <QByteArray>
#include <QString>

// One table whose header row repeats on every page and whose day groups stay
// on one page (one tbody a group), under a heading: the converter paginates.
QByteArray LedgerHtml(const QString& program);
// The component's pages: the day groups laid out RowsPerPage rows to a sheet
// (a group that does not fit starts the next), each sheet under the running
// header, with the column headings and "Page N" at its foot, in the
// program's margins. Any converter gives the same pages, page numbers
// included, and none of its time goes into paginating. Pages, when given,
// is set to the sheet count.
QByteArray PagedLedgerHtml(const QString& program, int rowsPerPage, int* pages = nullptr);
// The same sheets in Typst: one table a sheet under the page's running
// header, "Page N" in its footer.
QByteArray PagedLedgerTypst(const QString& program, int rowsPerPage);
// The pages of a PDF file (its page objects).
int PdfPageCount(const QString& file);
