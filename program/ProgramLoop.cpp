// SPDX-License-Identifier: MIT
// ForEachRow: calls run once per row of a data source, filtered and sorted,
// with nested groups whose header and footer calls run where a key changes,
// the totals of the group and of the whole report in expressions, and the
// running total a page carries forward.
#include "ProgramCatalog.h"
#include "ValueOps.h"
#include "data/ValueFormat.h"
#include <leaves/Leaves.h>
#include <QCoreApplication>
#include <QScopeGuard>
#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <tuple>

namespace leaves {

namespace {

using TCalls = std::vector<TProgramCall>;

struct TSortKey {
    int Column;
    bool Descending;
};

struct TGroupLevel {
    int Column;
    TCalls Header, Footer;
    bool KeepTogether = false;
};

// The page total: the field whose running sum a page carries forward, and
// the calls that bring it forward at the top of the next page.
struct TPageTotal {
    int Column = -1;
    QString Format;
    TCalls BroughtForward;
};

struct TLoop {
    QString FileName;
    QString Source;
    std::shared_ptr<const TExpression> Where;
    std::vector<TSortKey> Sort;
    std::vector<TGroupLevel> Groups;
    TCalls Header, Rows, Footer, Empty;
    std::optional<TPageTotal> PageTotal;
    int Depth = 0;  // loops around this one
};

// One run of a loop: its rows, where it stands, and the totals asked of it.
class TLoopRun final : public TExpressionScope {
public:
    TLoopRun(const TLoop& loop, const TDataTable& table, const TExpressionScope* outer)
        : FLoop(loop), FTable(table), FOuter(outer) {}

    const TDataValue& Field(int loop, int column) const override {
        if (loop < FLoop.Depth) return FOuter->Field(loop, column);
        return FTable.Rows[FCurrent][size_t(column)];
    }

    TDataValue Total(TAggregate fn, int loop, int column, bool wholeReport) const override {
        if (loop < FLoop.Depth) return FOuter->Total(fn, loop, column, wholeReport);
        if (fn == TAggregate::Running) return RunningSum(column, FDone);
        const size_t begin = wholeReport ? 0 : FScopeBegin, end = wholeReport ? FRows.size() : FScopeEnd;
        const auto key = std::make_tuple(fn, column, begin, end);
        if (const auto known = FTotals.find(key); known != FTotals.end()) return known->second;
        return FTotals[key] = Over(fn, column, begin, end);
    }

    void Run(TLeaves& leaves, TProgramState& state);

private:
    const TDataValue& At(size_t row, int column) const { return FTable.Rows[FRows[row]][size_t(column)]; }

    TDataValue Over(TAggregate fn, int column, size_t begin, size_t end) const {
        if (column < 0) return static_cast<std::int64_t>(end - begin);
        TDataValue best, sum = std::int64_t{0};
        std::int64_t count = 0;
        for (size_t i = begin; i < end; ++i) {
            const TDataValue& v = At(i, column);
            if (IsNull(v)) continue;
            ++count;
            if (fn == TAggregate::Sum || fn == TAggregate::Avg) sum = Calculate(TArithmetic::Add, sum, v);
            const bool better = fn == TAggregate::Min ? std::is_lt(SortOrder(v, best)) : std::is_gt(SortOrder(v, best));
            if ((fn == TAggregate::Min || fn == TAggregate::Max) && (IsNull(best) || better)) best = v;
        }
        switch (fn) {
            case TAggregate::Count: return count;
            case TAggregate::Sum: return sum;
            case TAggregate::Avg: return Average(sum, count);
            default: return best;
        }
    }

    // A decimal with at least two digits after the point, or a real; null over no values.
    static TDataValue Average(const TDataValue& sum, std::int64_t count) {
        if (count == 0) return {};
        if (const auto* r = std::get_if<double>(&sum)) return *r / double(count);
        const TDecimal exact = std::holds_alternative<TDecimal>(sum)
                                   ? std::get<TDecimal>(sum)
                                   : TDecimal::FromInteger(std::get<std::int64_t>(sum));
        return exact.DividedBy(count, std::max(exact.Scale(), 2));
    }

    // The sum of Column over the first Done rows, carried on from an earlier
    // such sum. Two are kept a column: the rows' own, and the one at the last
    // page break (page totals, brought forward), each of them only growing.
    TDataValue RunningSum(int column, size_t done) const {
        std::array<TRunning, 2>& sums = FRunning[column];
        TRunning* from = nullptr;
        for (TRunning& r : sums)
            if (r.UpTo <= done && (!from || r.UpTo > from->UpTo)) from = &r;
        if (!from) {
            from = sums[0].UpTo < sums[1].UpTo ? &sums[0] : &sums[1];
            *from = TRunning{};
        }
        for (; from->UpTo < done; ++from->UpTo)
            if (const TDataValue& v = At(from->UpTo, column); !IsNull(v))
                from->Sum = Calculate(TArithmetic::Add, from->Sum, v);
        return from->Sum;
    }

    // Whether the key of any level up to Level differs between rows A and B.
    bool KeyChanged(size_t level, size_t a, size_t b) const {
        for (size_t k = 0; k <= level; ++k)
            if (std::is_neq(SortOrder(At(a, FLoop.Groups[k].Column), At(b, FLoop.Groups[k].Column)))) return true;
        return false;
    }

    void Select(const TProgramState& state);
    void RunCalls(const TCalls& calls, TLeaves& leaves, TProgramState& state, size_t begin, size_t end, size_t done);
    void PageBroke(int pageNumber, TLeaves& leaves, TProgramState& state);
    void BringForward(int pageNumber, TLeaves& leaves, TProgramState& state);
    // The rows placed for good: a group kept together still open may yet move to the next page.
    size_t Settled() const { return FKeptLevel >= 0 ? FKeptBegin : FCompleted; }

    const TLoop& FLoop;
    const TDataTable& FTable;
    const TExpressionScope* FOuter;
    std::vector<size_t> FRows;              // into the table, filtered and sorted
    size_t FCurrent = 0;                    // the table row of the current row
    size_t FScopeBegin = 0, FScopeEnd = 0;  // the rows the innermost group's totals count
    size_t FDone = 0;                       // rows the running totals count: those done, the current one included
    size_t FCompleted = 0;                  // rows whose calls have all run
    int FKeptLevel = -1;                    // the group level kept together, while open
    size_t FKeptBegin = 0;                  // its first row
    std::exception_ptr FPageFault;          // raised by a page break's calls, not yet passed on
    mutable std::map<std::tuple<TAggregate, int, size_t, size_t>, TDataValue> FTotals;
    struct TRunning {
        size_t UpTo = 0;
        TDataValue Sum = std::int64_t{0};
    };
    mutable std::map<int, std::array<TRunning, 2>> FRunning;
};

void TLoopRun::Select(const TProgramState& state) {
    FRows.reserve(FTable.Rows.size());
    for (size_t i = 0; i < FTable.Rows.size(); ++i) {
        FCurrent = i;
        if (FLoop.Where) {
            const TDataValue keep = FLoop.Where->Evaluate(state.Values, this);
            if (!IsNull(keep) && !std::holds_alternative<bool>(keep))
                throw Exception(QCoreApplication::translate("ReportProgram", "\"where\" must be true or false, not %1")
                                    .arg(ValueTypeName(keep)));
            if (IsNull(keep) || !std::get<bool>(keep)) continue;
        }
        FRows.push_back(i);
    }
    if (FLoop.Sort.empty()) return;
    // Stable, so that rows of equal keys keep the source's order.
    std::stable_sort(FRows.begin(), FRows.end(), [&](size_t a, size_t b) {
        for (const TSortKey& key : FLoop.Sort) {
            const std::weak_ordering order =
                SortOrder(FTable.Rows[a][size_t(key.Column)], FTable.Rows[b][size_t(key.Column)]);
            if (std::is_neq(order)) return key.Descending ? std::is_gt(order) : std::is_lt(order);
        }
        return false;
    });
}

void TLoopRun::RunCalls(const TCalls& calls, TLeaves& leaves, TProgramState& state, size_t begin, size_t end,
                        size_t done) {
    FScopeBegin = begin;
    FScopeEnd = end;
    FDone = done;
    for (const TProgramCall& call : calls) {
        RunCall(call, FLoop.FileName, leaves, state);
        if (FPageFault) std::rethrow_exception(std::exchange(FPageFault, nullptr));
    }
}

void TLoopRun::PageBroke(int pageNumber, TLeaves& leaves, TProgramState& state) {
    // Called from the component's page break: a fault goes no further than
    // here, and the call that broke the page raises it once it returns.
    try {
        BringForward(pageNumber, leaves, state);
    } catch (...) {
        if (!FPageFault) FPageFault = std::current_exception();
    }
}

void TLoopRun::BringForward(int pageNumber, TLeaves& leaves, TProgramState& state) {
    const TPageTotal& total = *FLoop.PageTotal;
    const size_t settled = Settled();
    state.CarriedTotals[pageNumber - 1] = FormatDataValue(RunningSum(total.Column, settled), total.Format, state.Locale);
    if (total.BroughtForward.empty()) return;
    // The calls see the running totals as the page before left them.
    const auto kept = std::make_tuple(FScopeBegin, FScopeEnd, FDone);
    RunCalls(total.BroughtForward, leaves, state, 0, FRows.size(), settled);
    std::tie(FScopeBegin, FScopeEnd, FDone) = kept;
}

void TLoopRun::Run(TLeaves& leaves, TProgramState& state) {
    Select(state);
    const size_t n = FRows.size();
    if (n == 0) {
        RunCalls(FLoop.Empty, leaves, state, 0, 0, 0);
        return;
    }
    QMetaObject::Connection pageBreaks;
    if (FLoop.PageTotal)
        state.CarriedTotals.try_emplace(0, FormatDataValue(std::int64_t{0}, FLoop.PageTotal->Format, state.Locale));
    if (FLoop.PageTotal)
        pageBreaks = QObject::connect(&leaves, &TLeaves::newPage, &leaves,
                                      [&](int pageNumber) { PageBroke(pageNumber, leaves, state); });
    const auto disconnect = qScopeGuard([&] { QObject::disconnect(pageBreaks); });
    FCurrent = FRows[0];
    RunCalls(FLoop.Header, leaves, state, 0, n, 0);
    const size_t levels = FLoop.Groups.size();
    std::vector<size_t> groupBegin(levels, 0), groupEnd(levels, 0);
    for (size_t i = 0; i < n; ++i) {
        FCurrent = FRows[i];
        for (size_t k = 0; k < levels; ++k) {
            if (i > 0 && !KeyChanged(k, i - 1, i)) continue;
            size_t end = i + 1;
            while (end < n && !KeyChanged(k, end - 1, end)) ++end;
            groupBegin[k] = i;
            groupEnd[k] = end;
            const TGroupLevel& group = FLoop.Groups[k];
            // Groups do not nest on the page: an outer group kept together holds the inner ones.
            if (group.KeepTogether && FKeptLevel < 0) {
                leaves.BeginGroup();
                // None opens on a page not yet begun, nor where a page break gave the group a fresh page.
                if (leaves.GroupOpen()) {
                    FKeptLevel = static_cast<int>(k);
                    FKeptBegin = i;
                }
            }
            RunCalls(group.Header, leaves, state, i, end, i);
        }
        RunCalls(FLoop.Rows, leaves, state, levels ? groupBegin[levels - 1] : 0, levels ? groupEnd[levels - 1] : n,
                 i + 1);
        FCompleted = i + 1;
        for (size_t k = levels; k-- > 0;) {
            if (groupEnd[k] != i + 1) continue;
            FCurrent = FRows[i];
            RunCalls(FLoop.Groups[k].Footer, leaves, state, groupBegin[k], i + 1, i + 1);
            if (FKeptLevel == static_cast<int>(k)) {
                leaves.EndGroup();
                FKeptLevel = -1;
            }
        }
    }
    RunCalls(FLoop.Footer, leaves, state, 0, n, n);
    if (FPageFault) std::rethrow_exception(std::exchange(FPageFault, nullptr));
    if (FLoop.PageTotal)
        state.CarriedTotals[leaves.PageCount()] =
            FormatDataValue(RunningSum(FLoop.PageTotal->Column, n), FLoop.PageTotal->Format, state.Locale);
}

// Reading the call.

QString Quoted(const QString& key) { return QStringLiteral("\"%1\"").arg(key); }

// The column of the loop's table that Key's string names.
int ColumnOf(TArgumentReader& r, const TJsonValue& v, const TDataTable& table, const QString& key, QStringView name) {
    const int column = table.ColumnIndex(name);
    if (column < 0) {
        QStringList names;
        for (const TDataColumn& c : table.Columns) names.append(c.Name);
        r.Fail(v.Pos, QCoreApplication::translate("ReportProgram", "%1: the rows have no field \"%2\"; they have %3")
                          .arg(Quoted(key), name.toString(), names.join(QStringLiteral(", "))));
    }
    return column;
}

// The calls of Key, an array of call objects, each read as call Number.Key[i].
TCalls ReadCallList(TArgumentReader& r, const TJsonValue* list, const QString& key, const QString& number) {
    TCalls calls;
    if (!list) return calls;
    if (list->Kind != TJsonValue::TKind::Array)
        r.Fail(list->Pos,
               QCoreApplication::translate("ReportProgram", "%1 must be an array of calls").arg(Quoted(key)));
    int i = 0;
    for (const TJsonValue& item : list->Items)
        calls.push_back(ReadCall(item, QStringLiteral("%1.%2[%3]").arg(number, key).arg(++i), r.Context()));
    return calls;
}

}  // namespace

TCallRun ReadForEachRow(TArgumentReader& r) {
    TReaderContext& context = r.Context();
    auto loop = std::make_shared<TLoop>();
    loop->FileName = context.FileName;
    loop->Depth = static_cast<int>(context.Loops.size());
    const QString sourceKey = QStringLiteral("source");
    loop->Source = r.String(sourceKey);
    const std::map<QString, TDataTable>& sources = context.Data->Sources;
    const auto found = sources.find(loop->Source);
    if (found == sources.end()) {
        QStringList names;
        for (const auto& [name, table] : sources) names.append(name);
        r.Fail(r.Require(sourceKey).Pos,
               names.isEmpty()
                   ? QCoreApplication::translate("ReportProgram", "unknown source \"%1\"; the program has none")
                         .arg(loop->Source)
                   : QCoreApplication::translate("ReportProgram", "unknown source \"%1\"; known are %2")
                         .arg(loop->Source, names.join(QStringLiteral(", "))));
    }
    const TDataTable& table = found->second;
    const QString number = r.Number();
    loop->Empty = ReadCallList(r, r.Take(QStringLiteral("empty")), QStringLiteral("empty"), number);
    // Everything else sees the rows' fields.
    context.Loops.push_back(&table);
    const auto leave = qScopeGuard([&] { context.Loops.pop_back(); });
    if (r.Take(QStringLiteral("where"))) loop->Where = r.Condition(QStringLiteral("where"));
    if (const TJsonValue* sort = r.Take(QStringLiteral("sort"))) {
        for (const QString& field : r.Strings(QStringLiteral("sort"))) {
            const bool descending = field.startsWith(u'-');
            loop->Sort.push_back(
                {ColumnOf(r, *sort, table, QStringLiteral("sort"), QStringView(field).mid(descending ? 1 : 0)),
                 descending});
        }
    }
    if (const TJsonValue* groups = r.Take(QStringLiteral("groups"))) {
        if (groups->Kind != TJsonValue::TKind::Array)
            r.Fail(groups->Pos,
                   QCoreApplication::translate("ReportProgram", "\"groups\" must be an array of objects with \"by\""));
        int i = 0;
        for (const TJsonValue& g : groups->Items) {
            if (g.Kind != TJsonValue::TKind::Object)
                r.Fail(g.Pos, QCoreApplication::translate("ReportProgram",
                                                          "\"groups\" must be an array of objects with \"by\""));
            const QString at = QStringLiteral("%1.groups[%2]").arg(number).arg(++i);
            TArgumentReader gr(
                g, context,
                QCoreApplication::translate("ReportProgram", "call %1 (%2)").arg(at, QStringLiteral("ForEachRow")));
            TGroupLevel level;
            const QString by = gr.String(QStringLiteral("by"));
            level.Column = ColumnOf(gr, gr.Require(QStringLiteral("by")), table, QStringLiteral("by"), by);
            level.KeepTogether = gr.Bool(QStringLiteral("keepTogether"), false);
            level.Header = ReadCallList(gr, gr.Take(QStringLiteral("header")), QStringLiteral("header"), at);
            level.Footer = ReadCallList(gr, gr.Take(QStringLiteral("footer")), QStringLiteral("footer"), at);
            gr.Finish();
            loop->Groups.push_back(std::move(level));
        }
    }
    if (const TJsonValue* total = r.Take(QStringLiteral("pageTotal"))) {
        if (total->Kind != TJsonValue::TKind::Object)
            r.Fail(total->Pos,
                   QCoreApplication::translate("ReportProgram", "\"pageTotal\" must be an object with \"sum\""));
        TArgumentReader tr(*total, context,
                           QCoreApplication::translate("ReportProgram", "call %1 (%2)")
                               .arg(number + QStringLiteral(".pageTotal"), QStringLiteral("ForEachRow")));
        TPageTotal pageTotal;
        const QString field = tr.String(QStringLiteral("sum"));
        pageTotal.Column = ColumnOf(tr, tr.Require(QStringLiteral("sum")), table, QStringLiteral("sum"), field);
        const TDataType type = table.Columns[size_t(pageTotal.Column)].Type;
        if (type != TDataType::dtInteger && type != TDataType::dtDecimal && type != TDataType::dtReal)
            tr.Fail(tr.Require(QStringLiteral("sum")).Pos,
                    QCoreApplication::translate("ReportProgram", "\"%1\" adds numbers; \"%2\" is %3")
                        .arg(QStringLiteral("sum"), field, DataTypeName(type)));
        pageTotal.Format = tr.String(QStringLiteral("format"), QString());
        if (QString why; !ParseValueFormat(pageTotal.Format, &why))
            tr.Fail(tr.Require(QStringLiteral("format")).Pos, QStringLiteral("%1: %2").arg(Quoted(QStringLiteral("format")), why));
        pageTotal.BroughtForward =
            ReadCallList(tr, tr.Take(QStringLiteral("broughtForward")), QStringLiteral("broughtForward"),
                         number + QStringLiteral(".pageTotal"));
        tr.Finish();
        loop->PageTotal = std::move(pageTotal);
    }
    loop->Header = ReadCallList(r, r.Take(QStringLiteral("header")), QStringLiteral("header"), number);
    loop->Rows = ReadCallList(r, &r.Require(QStringLiteral("calls")), QStringLiteral("calls"), number);
    loop->Footer = ReadCallList(r, r.Take(QStringLiteral("footer")), QStringLiteral("footer"), number);
    return [loop](TLeaves& leaves, TProgramState& state) {
        const TDataTable& rows = state.Data->Sources.at(loop->Source);
        TLoopRun run(*loop, rows, state.Scope);
        const TExpressionScope* outer = std::exchange(state.Scope, &run);
        const auto restore = qScopeGuard([&] { state.Scope = outer; });
        run.Run(leaves, state);
    };
}

}  // namespace leaves
