// SPDX-License-Identifier: MIT
#include "LedgerContent.h"

using namespace leaves;

namespace ledger {

// Generates a ledger purely from entry numbers and a running balance, so that each run gets the
// same texts, and writes it to the component as grouped rows under a bold heading. Entries must be
// made in order from a zero balance, since each adds its amount to the balance it prints.
const QStringList kHeadings = {"Date", "Description", "Qty", "Amount"};

namespace {
QString Money(int64_t cents) {
    // The sign is set aside first: -5 cents has 0 units, which would lose it. -123456 becomes
    // "-1,234.56".
    const QString units = QString::number((cents < 0 ? -cents : cents) / 100);
    QString grouped;
    for (qsizetype i = 0; i < units.size(); ++i) {
        if (i > 0 && (units.size() - i) % 3 == 0) grouped += u',';
        grouped += units[i];
    }
    return (cents < 0 ? "-" : "") + grouped + u'.' +
           QString::number((cents < 0 ? -cents : cents) % 100).rightJustified(2, u'0');
}
}  // namespace

TEntry MakeEntry(int i, int64_t& balance) {
    static const char* const kTexts[] = {"Office supplies and stationery", "Freight, northern warehouse",
                                         "Consulting services, third quarter", "Refund of overpaid invoice",
                                         "Maintenance of delivery vehicles"};
    // Entries 0, 1 and 2 give 1500, 9419 and -17338 cents, leaving a balance of -6419.
    const int64_t amount = (i % 3 == 2 ? -1 : 1) * (1500 + (i * 7919) % 250000);
    balance += amount;
    // Days stop at 28, so they exist in any month.
    const QString date =
        QStringLiteral("2026-%1-%2").arg(1 + i % 12, 2, 10, QChar(u'0')).arg(1 + i % 28, 2, 10, QChar(u'0'));
    return {{{date, kTexts[i % 5], QString::number(1 + i % 17), Money(amount)},
             {"", QStringLiteral("Ref. INV-%1, paid by transfer").arg(10000 + i), "", ""},
             {"", "Balance", "", Money(balance)}}};
}

std::vector<TEntry> MakeLedger(int entries) {
    std::vector<TEntry> ledger;
    int64_t balance = 0;
    for (int i = 0; i < entries; ++i) ledger.push_back(MakeEntry(i, balance));
    return ledger;
}

void AddLedgerColumns(TLeaves& l) {
    l.SetNegsToParenthesesInCurrCols(true);
    for (int c = 0; c < kColumns; ++c) l.AddColumn(kEdges[c], kEdges[c + 1], kKinds[c]);
    // Bold applies to the headings alone; resetting it keeps the entry rows regular.
    l.Font().SetStyle(static_cast<unsigned>(TFontStyle::fsBold));
    l.AddColumnHeader(kHeadings);
    l.Font().SetStyle(0);
}

void WriteEntry(TLeaves& l, const TEntry& entry) {
    l.BeginGroup();
    for (const TRow& row : entry.Rows) l.WriteColumns(row);
    l.EndGroup();
}

}  // namespace ledger
