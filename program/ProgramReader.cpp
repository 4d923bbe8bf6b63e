// SPDX-License-Identifier: MIT
// The top of a report program: {"page": {...}, "calls": [...]}. The JSON is
// checked whole, then each call as it is read; nothing runs until the whole
// file is known good, and then each call is read again just before it runs.
#include "PaperNames.h"
#include "ProgramCatalog.h"
#include "ProgramSources.h"
#include <leaves/BoundedRead.h>
#include <leaves/Leaves.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <unistd.h>

namespace leaves {

namespace {

// A program file or stream is read whole, up to 1 GiB: far more than any
// report needs (a 200 MB program of calls still reads), yet a device such as
// /dev/zero or an endless stream ends with a message instead of filling memory.
// A named pipe is read as the stream the user named.
TReadBounds ProgramBounds() {
    //: What a file too large is more than: "the file is larger than 1024 MB, more than any report program".
    const QString content = QCoreApplication::translate("ReportProgram", "report program");
    return {qint64{1} << 30, content, true};
}

// For faults found where no TArgumentReader exists yet, such as malformed JSON or an item that is
// not an object.
[[noreturn]] void Fail(const TReaderContext& context, TSourcePos pos, const QString& what) {
    throw TProgramError(ProgramMessage(context.FileName, pos, what));
}

void ReadPage(const TJsonValue& page, TReaderContext& context, TPageSettings& settings) {
    if (page.Kind != TJsonValue::TKind::Object)
        Fail(context, page.Pos, QCoreApplication::translate("ReportProgram", "\"page\" must be an object"));
    TArgumentReader r(page, context, QCoreApplication::translate("ReportProgram", "page"));
    settings.Pos = page.Pos;
    const TProgramState none;  // page settings are constants: no value is stored yet
    if (const TJsonValue* paper = r.Take(QStringLiteral("paper"))) {
        if (paper->Kind == TJsonValue::TKind::String) {
            const std::optional<QPageSize> size = PaperByName(paper->String);
            if (!size)
                r.Fail(paper->Pos, QCoreApplication::translate(
                                       "ReportProgram", "unknown paper \"%1\"; known are %2, or [width, height] in mm")
                                       .arg(paper->String, PaperNames().join(QStringLiteral(", "))));
            settings.Paper = *size;
        } else {
            const std::vector<TIntArg> mm =
                r.Ints(QStringLiteral("paper"), 2, 2, 10, MaxMm,
                       QStringLiteral(QT_TRANSLATE_NOOP("ReportProgram", "a paper name or [width, height] in mm")));
            settings.Paper = QPageSize(QSizeF(mm[0].Value(none), mm[1].Value(none)), QPageSize::Millimeter, QString(),
                                       QPageSize::ExactMatch);
        }
    }
    settings.Orientation = static_cast<TPrinterOrientation>(
        r.Enum(QStringLiteral("orientation"), {QStringLiteral("poPortrait"), QStringLiteral("poLandscape")}, 0));
    settings.Resolution = r.Int(QStringLiteral("resolution"), 72, 2400, 600).Value(none);
    if (const TJsonValue* font = r.Take(QStringLiteral("font"))) {
        if (font->Kind != TJsonValue::TKind::Object)
            r.Fail(font->Pos, QCoreApplication::translate("ReportProgram",
                                                          "\"font\" must be an object with \"name\" and \"size\""));
        TArgumentReader f(*font, context, QCoreApplication::translate("ReportProgram", "page font"));
        settings.FontName = f.String(QStringLiteral("name"), QString());
        settings.FontSize = f.Int(QStringLiteral("size"), 1, 1000, 0).Value(none);
        f.Finish();
    }
    r.Finish();
}

// The edit distance of A and B, case aside: insertions, deletions,
// substitutions and swaps of neighbours, one step each.
qsizetype Distance(const QString& a, const QString& b) {
    const QString x = a.toCaseFolded(), y = b.toCaseFolded();
    // Three rows of the table: two back, the last, this one.
    std::vector<qsizetype> before(static_cast<size_t>(y.size()) + 1), last(before.size()), row(before.size());
    for (size_t j = 0; j < last.size(); ++j) last[j] = static_cast<qsizetype>(j);
    for (qsizetype i = 1; i <= x.size(); ++i) {
        row[0] = i;
        for (qsizetype j = 1; j <= y.size(); ++j) {
            const auto k = static_cast<size_t>(j);
            const qsizetype change = x[i - 1] == y[j - 1] ? 0 : 1;
            row[k] = std::min({last[k] + 1, row[k - 1] + 1, last[k - 1] + change});
            if (i > 1 && j > 1 && x[i - 1] == y[j - 2] && x[i - 2] == y[j - 1])
                row[k] = std::min(row[k], before[k - 2] + 1);
        }
        std::swap(before, last);
        std::swap(last, row);
    }
    return last.back();
}

// What to say after "unknown call" or "unknown property": the nearest name
// the catalog knows, when it is a slip of a character or two away, or that
// the name belongs to the other kind of entry.
QString Suggestion(const std::map<QString, TCallBuilder>& catalog, const std::map<QString, TCallBuilder>& other,
                   const QString& name, bool isCall) {
    if (name == QStringLiteral("BeginDoc") || name == QStringLiteral("EndDoc"))
        return QCoreApplication::translate("ReportProgram",
                                           "; the document begins before the first call and ends after the last");
    if (other.count(name))
        return isCall
                   ? QCoreApplication::translate("ReportProgram",
                                                 "; \"%1\" is a property: {\"set\": \"%1\", \"value\": ...}")
                         .arg(name)
                   : QCoreApplication::translate("ReportProgram", "; \"%1\" is a call: {\"call\": \"%1\"}").arg(name);
    const QString* nearest = nullptr;
    qsizetype best = std::min<qsizetype>(2, name.size() / 3) + 1;
    for (const auto& [known, builder] : catalog)
        if (const qsizetype d = Distance(name, known); d < best) {
            best = d;
            nearest = &known;
        }
    return nearest ? QCoreApplication::translate("ReportProgram", "; did you mean \"%1\"?").arg(*nearest) : QString();
}

// Gives each page the total it carries forward, and the next page the same
// total brought forward; a page no loop recorded keeps the total of the page
// before it (page 0's, the total before any row, before the first).
void SetPageTotals(TLeaves& leaves, const std::map<int, QString>& carried) {
    std::vector<QString> carriedTexts, broughtTexts;
    QString last = carried.begin()->second;
    for (int page = 1; page <= leaves.PageCount(); ++page) {
        broughtTexts.push_back(last);
        if (const auto at = carried.find(page); at != carried.end()) last = at->second;
        carriedTexts.push_back(last);
    }
    leaves.SetPageTokenTexts(QStringLiteral("<<carried>>"), carriedTexts);
    leaves.SetPageTokenTexts(QStringLiteral("<<brought>>"), broughtTexts);
}

}  // namespace

TProgramCall ReadCall(const TJsonValue& item, const QString& number, TReaderContext& context) {
    const auto notACall = [&] {
        Fail(context, item.Pos,
             QCoreApplication::translate("ReportProgram", "call %1: must be an object with \"call\" or \"set\"")
                 .arg(number));
    };
    if (item.Kind != TJsonValue::TKind::Object) notACall();
    const TJsonValue::TMember* call = item.Find(u"call");
    const TJsonValue::TMember* set = item.Find(u"set");
    if (!call == !set) notACall();
    const TJsonValue::TMember& named = call ? *call : *set;
    if (named.Value.Kind != TJsonValue::TKind::String)
        Fail(context, named.Value.Pos,
             QCoreApplication::translate("ReportProgram", "call %1: \"%2\" must be a string")
                 .arg(number)
                 .arg(named.Key));
    const QString name = named.Value.String;
    const auto& catalog = call ? CallCatalog() : PropertyCatalog();
    const auto builder = catalog.find(name);
    if (builder == catalog.end())
        Fail(context, named.Value.Pos,
             (call ? QCoreApplication::translate("ReportProgram", "call %1 (%2): unknown call")
                   : QCoreApplication::translate("ReportProgram", "call %1 (%2): unknown property"))
                     .arg(number)
                     .arg(name) +
                 Suggestion(catalog, call ? PropertyCatalog() : CallCatalog(), name, call));
    TArgumentReader r(item, context, number, name);
    TProgramCall out{number, name, item.Pos, builder->second(r)};
    r.Finish();
    return out;
}

namespace {

// Reads the entries of the "calls" array at the cursor in turn, each a tree
// only while Each has it.
template <class TEach>
void ReadCalls(TJsonCursor& cursor, TReaderContext& context, TEach&& each) {
    cursor.Enter();
    for (int number = 1; cursor.NextItem(); ++number)
        each(ReadCall(cursor.Take(), QString::number(number), context), number);
}

}  // namespace

void RunCall(const TProgramCall& call, const QString& fileName, TLeaves& leaves, TProgramState& state) {
    try {
        call.Run(leaves, state);
    } catch (const TProgramError&) {
        throw;  // from a call inside a loop, which names it
    } catch (const Exception& e) {
        throw TProgramError(ProgramMessage(
            fileName, call.Pos,
            QCoreApplication::translate("ReportProgram", "%1: %2")
                .arg(QCoreApplication::translate("ReportProgram", "call %1 (%2)").arg(call.Number, call.Name),
                     e.Message())));
    }
}

// Gives the form file:line:column: message, as in "report.json:3:14: missing "calls"".
QString ProgramMessage(const QString& file, TSourcePos pos, const QString& what) {
    return QStringLiteral("%1:%2:%3: %4").arg(file).arg(pos.Line).arg(pos.Column).arg(what);
}

TLoadedProgram ReadReportProgram(const QByteArray& text, const QString& shownName, const QString& baseFolder,
                                 const TGivenParameters& given, std::map<QString, TDataTable> sources) {
    TReaderContext context{shownName, baseFolder, text, {}, {}, nullptr, {}, {}};
    // The whole text first, so that a fault of its JSON anywhere comes before any other.
    try {
        CheckJson(text);
    } catch (const TJsonError& e) {
        Fail(context, e.Pos, QCoreApplication::translate("ReportProgram", "malformed JSON: %1").arg(e.Message));
    }
    TJsonCursor cursor(text);
    const TSourcePos documentPos = cursor.Mark().Pos;
    if (cursor.Kind() != TJsonValue::TKind::Object)
        Fail(context, documentPos,
             QCoreApplication::translate("ReportProgram",
                                         "a report program is a JSON object with \"page\" and \"calls\""));
    TLoadedProgram program;
    program.Data.Sources = std::move(sources);
    context.Data = &program.Data;
    program.FileName = shownName;
    program.Text = text;
    program.BaseFolder = baseFolder;
    std::optional<TJsonMark> calls;
    TDataKeys dataKeys;
    dataKeys.DocumentPos = documentPos;
    QString key;
    TSourcePos keyPos;
    for (cursor.Enter(); cursor.NextMember(key, keyPos);) {
        if (key == QStringLiteral("page")) {
            ReadPage(cursor.Take(), context, program.Page);
        } else if (key == QStringLiteral("calls")) {
            // Read after the data, which the calls may name.
            calls = cursor.Mark();
            if (cursor.Kind() != TJsonValue::TKind::Array)
                Fail(context, calls->Pos, QCoreApplication::translate("ReportProgram", "\"calls\" must be an array"));
            cursor.Skip();
        } else if (key == QStringLiteral("locale")) {
            dataKeys.Locale = cursor.Take();
        } else if (key == QStringLiteral("parameters")) {
            dataKeys.Parameters = cursor.Take();
        } else if (key == QStringLiteral("sources")) {
            dataKeys.Sources = cursor.Take();
        } else if (key == QStringLiteral("$schema")) {
            if (cursor.Kind() != TJsonValue::TKind::String)
                Fail(context, cursor.Mark().Pos,
                     QCoreApplication::translate("ReportProgram", "\"$schema\" must be a string"));
            cursor.Skip();
        } else {
            Fail(
                context, keyPos,
                QCoreApplication::translate(
                    "ReportProgram",
                    "unknown key \"%1\"; a program has \"page\", \"locale\", \"parameters\", \"sources\" and \"calls\"")
                    .arg(key));
        }
    }
    if (!calls) Fail(context, documentPos, QCoreApplication::translate("ReportProgram", "missing \"calls\""));
    ReadProgramData(dataKeys, context, given, program.Data);
    program.Calls = *calls;
    TJsonCursor callCursor(text, *calls);
    ReadCalls(callCursor, context, [&](const TProgramCall& call, int number) {
        program.CallCount = number;
        program.LastCallPos = call.Pos;
    });
    if (program.CallCount == 0) program.LastCallPos = program.Page.Pos;
    program.Images = std::move(context.CallImages);
    return program;
}

TLoadedProgram ReadReportProgramFile(const QString& path, const TGivenParameters& given,
                                     std::map<QString, TDataTable> sources) {
    QByteArray text;
    try {
        text = ReadBoundedFile(path, ProgramBounds());
    } catch (const TReadError& e) {
        throw TProgramError(QCoreApplication::translate("ReportProgram", "%1: cannot read: %2").arg(path, e.Message()));
    }
    return ReadReportProgram(text, path, QFileInfo(path).absolutePath(), given, std::move(sources));
}

TLoadedProgram ReadReportProgramStandardInput(const TGivenParameters& given) {
    QByteArray text;
    try {
        text = ReadBoundedStream(STDIN_FILENO, ProgramBounds());
    } catch (const TReadError& e) {
        throw TProgramError(
            QCoreApplication::translate("ReportProgram", "cannot read standard input: %1").arg(e.Message()));
    }
    return ReadReportProgram(text, QStringLiteral("<stdin>"), QDir::currentPath(), given);
}

void RunReportProgram(const TLoadedProgram& program, TLeaves& leaves) {
    // Raised outside any call: the page settings' place names the fault.
    const auto fail = [&](TSourcePos pos, const QString& what, const Exception& e) {
        throw TProgramError(ProgramMessage(
            program.FileName, pos, QCoreApplication::translate("ReportProgram", "%1: %2").arg(what, e.Message())));
    };
    const TPageSettings& page = program.Page;
    try {
        if (!page.FontName.isEmpty()) leaves.Font().SetName(page.FontName);
        if (page.FontSize > 0) leaves.Font().SetSize(page.FontSize);
        leaves.SetOrientation(page.Orientation);
        leaves.BeginDoc();
    } catch (const Exception& e) {
        fail(page.Pos, QCoreApplication::translate("ReportProgram", "page"), e);
    }
    TProgramState state;
    state.DpiX = Printer().DpiX();
    state.DpiY = Printer().DpiY();
    state.Data = &program.Data;
    state.Locale = program.Data.Locale;
    // The calls are read again as the check read them, and each runs as soon as it is read.
    TReaderContext context{program.FileName, program.BaseFolder, program.Text, {}, {}, nullptr, {}, {}};
    context.Replayed = &program.Images;
    context.Data = &program.Data;
    TJsonCursor cursor(program.Text, program.Calls);
    ReadCalls(cursor, context, [&](const TProgramCall& call, int) { RunCall(call, program.FileName, leaves, state); });
    if (!state.CarriedTotals.empty()) SetPageTotals(leaves, state.CarriedTotals);
    try {
        leaves.EndDoc();
    } catch (const Exception& e) {
        fail(program.LastCallPos, QCoreApplication::translate("ReportProgram", "end of document"), e);
    }
}

// The names come out sorted, because the catalog is a std::map.
QStringList ProgramCallNames() {
    QStringList names;
    for (const auto& entry : CallCatalog()) names.append(entry.first);
    return names;
}

QStringList ProgramPropertyNames() {
    QStringList names;
    for (const auto& entry : PropertyCatalog()) names.append(entry.first);
    return names;
}

}  // namespace leaves
