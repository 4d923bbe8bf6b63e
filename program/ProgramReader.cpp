// SPDX-License-Identifier: MIT
// The top of a report program: {"page": {...}, "calls": [...]}. Each call is
// checked as it is read; nothing runs until the whole file is known good.
#include "PaperNames.h"
#include "ProgramCatalog.h"
#include <leaves/BoundedRead.h>
#include <leaves/Leaves.h>
#include <QDir>
#include <QFileInfo>
#include <unistd.h>

namespace leaves {

namespace {

// A program file or stream is read whole, up to 1 GiB: far more than any
// report needs (a 200 MB program of calls still reads), yet a device such as
// /dev/zero or an endless stream ends with a message instead of filling memory.
// A named pipe is read as the stream the user named.
TReadBounds ProgramBounds() { return {qint64{1} << 30, QStringLiteral("report program"), true}; }

[[noreturn]] void Fail(const TReaderContext& context, TSourcePos pos, const QString& what) {
    throw TProgramError(ProgramMessage(context.FileName, pos, what));
}

void ReadPage(const TJsonValue& page, TReaderContext& context, TPageSettings& settings) {
    if (page.Kind != TJsonValue::TKind::Object) Fail(context, page.Pos, QStringLiteral("\"page\" must be an object"));
    TArgumentReader r(page, context, QStringLiteral("page"));
    settings.Pos = page.Pos;
    const TProgramState none;  // page settings are constants: no value is stored yet
    if (const TJsonValue* paper = r.Take(QStringLiteral("paper"))) {
        if (paper->Kind == TJsonValue::TKind::String) {
            const std::optional<QPageSize> size = PaperByName(paper->String);
            if (!size)
                r.Fail(paper->Pos, QStringLiteral("unknown paper \"%1\"; known are %2, or [width, height] in mm")
                                       .arg(paper->String, PaperNames().join(QStringLiteral(", "))));
            settings.Paper = *size;
        } else {
            const std::vector<TIntArg> mm = r.Ints(QStringLiteral("paper"), 2, 2, 10, MaxMm,
                                                   QStringLiteral("a paper name or [width, height] in mm"));
            settings.Paper = QPageSize(QSizeF(mm[0].Value(none), mm[1].Value(none)), QPageSize::Millimeter, QString(),
                                       QPageSize::ExactMatch);
        }
    }
    settings.Orientation = static_cast<TPrinterOrientation>(
        r.Enum(QStringLiteral("orientation"), {QStringLiteral("poPortrait"), QStringLiteral("poLandscape")}, 0));
    settings.Resolution = r.Int(QStringLiteral("resolution"), 72, 2400, 600).Value(none);
    if (const TJsonValue* font = r.Take(QStringLiteral("font"))) {
        if (font->Kind != TJsonValue::TKind::Object)
            r.Fail(font->Pos, QStringLiteral("\"font\" must be an object with \"name\" and \"size\""));
        TArgumentReader f(*font, context, QStringLiteral("page font"));
        settings.FontName = f.String(QStringLiteral("name"), QString());
        settings.FontSize = f.Int(QStringLiteral("size"), 1, 1000, 0).Value(none);
        f.Finish();
    }
    r.Finish();
}

// A name the catalog has in another case, offered as a correction.
QString Suggestion(const std::map<QString, TCallBuilder>& catalog, const QString& name) {
    if (name == QStringLiteral("BeginDoc") || name == QStringLiteral("EndDoc"))
        return QStringLiteral("; the document begins before the first call and ends after the last");
    for (const auto& [known, builder] : catalog)
        if (known.compare(name, Qt::CaseInsensitive) == 0) return QStringLiteral("; did you mean \"%1\"?").arg(known);
    return {};
}

TProgramCall ReadCall(const TJsonValue& item, int number, TReaderContext& context) {
    const auto notACall = [&] {
        Fail(context, item.Pos, QStringLiteral("call %1: must be an object with \"call\" or \"set\"").arg(number));
    };
    if (item.Kind != TJsonValue::TKind::Object) notACall();
    const TJsonValue::TMember* call = item.Find(u"call");
    const TJsonValue::TMember* set = item.Find(u"set");
    if (!call == !set) notACall();
    const TJsonValue::TMember& named = call ? *call : *set;
    if (named.Value.Kind != TJsonValue::TKind::String)
        Fail(context, named.Value.Pos, QStringLiteral("call %1: \"%2\" must be a string").arg(number).arg(named.Key));
    const QString name = named.Value.String;
    const auto& catalog = call ? CallCatalog() : PropertyCatalog();
    const auto builder = catalog.find(name);
    if (builder == catalog.end())
        Fail(context, named.Value.Pos,
             QStringLiteral("call %1 (%2): unknown %3")
                     .arg(number)
                     .arg(name, call ? QStringLiteral("call") : QStringLiteral("property")) +
                 Suggestion(catalog, name));
    TArgumentReader r(item, context, number, name);
    TProgramCall out{number, name, item.Pos, builder->second(r)};
    r.Finish();
    return out;
}

}  // namespace

QString ProgramMessage(const QString& file, TSourcePos pos, const QString& what) {
    return QStringLiteral("%1:%2:%3: %4").arg(file).arg(pos.Line).arg(pos.Column).arg(what);
}

TReportProgram ReadReportProgram(const QByteArray& text, const QString& shownName, const QString& baseFolder) {
    TReaderContext context{shownName, baseFolder, {}, {}};
    TJsonValue doc;
    try {
        doc = ParseJson(text);
    } catch (const TJsonError& e) {
        Fail(context, e.Pos, QStringLiteral("malformed JSON: ") + e.Message);
    }
    if (doc.Kind != TJsonValue::TKind::Object)
        Fail(context, doc.Pos, QStringLiteral("a report program is a JSON object with \"page\" and \"calls\""));
    TReportProgram program;
    program.FileName = shownName;
    for (const TJsonValue::TMember& m : doc.Members) {
        if (m.Key == QStringLiteral("page")) {
            // Page settings come before any call, wherever the key stands: they see no stored value.
            const std::set<QString> known = std::exchange(context.KnownValues, {});
            ReadPage(m.Value, context, program.Page);
            context.KnownValues = known;
        } else if (m.Key == QStringLiteral("calls")) {
            if (m.Value.Kind != TJsonValue::TKind::Array)
                Fail(context, m.Value.Pos, QStringLiteral("\"calls\" must be an array"));
            for (const TJsonValue& item : m.Value.Items)
                program.Calls.push_back(ReadCall(item, static_cast<int>(program.Calls.size()) + 1, context));
        } else if (m.Key != QStringLiteral("$schema")) {
            Fail(context, m.KeyPos,
                 QStringLiteral("unknown key \"%1\"; a program has \"page\" and \"calls\"").arg(m.Key));
        }
    }
    if (!doc.Find(QStringLiteral("calls"))) Fail(context, doc.Pos, QStringLiteral("missing \"calls\""));
    return program;
}

TReportProgram ReadReportProgramFile(const QString& path) {
    QByteArray text;
    try {
        text = ReadBoundedFile(path, ProgramBounds());
    } catch (const TReadError& e) {
        throw TProgramError(QStringLiteral("%1: cannot read: %2").arg(path, e.Message()));
    }
    return ReadReportProgram(text, path, QFileInfo(path).absolutePath());
}

TReportProgram ReadReportProgramStandardInput() {
    QByteArray text;
    try {
        text = ReadBoundedStream(STDIN_FILENO, ProgramBounds());
    } catch (const TReadError& e) {
        throw TProgramError(QStringLiteral("cannot read standard input: %1").arg(e.Message()));
    }
    return ReadReportProgram(text, QStringLiteral("<stdin>"), QDir::currentPath());
}

void RunReportProgram(const TReportProgram& program, TLeaves& leaves) {
    // Raised outside any call: the page settings' place names the fault.
    const auto fail = [&](TSourcePos pos, const QString& what, const Exception& e) {
        throw TProgramError(ProgramMessage(program.FileName, pos, what + QStringLiteral(": ") + e.Message()));
    };
    const TPageSettings& page = program.Page;
    try {
        if (!page.FontName.isEmpty()) leaves.Font().SetName(page.FontName);
        if (page.FontSize > 0) leaves.Font().SetSize(page.FontSize);
        leaves.SetOrientation(page.Orientation);
        leaves.BeginDoc();
    } catch (const Exception& e) {
        fail(page.Pos, QStringLiteral("page"), e);
    }
    TProgramState state;
    state.DpiX = Printer().DpiX();
    state.DpiY = Printer().DpiY();
    for (const TProgramCall& call : program.Calls) {
        try {
            call.Run(leaves, state);
        } catch (const Exception& e) {
            fail(call.Pos, QStringLiteral("call %1 (%2)").arg(call.Number).arg(call.Name), e);
        }
    }
    try {
        leaves.EndDoc();
    } catch (const Exception& e) {
        fail(program.Calls.empty() ? page.Pos : program.Calls.back().Pos, QStringLiteral("end of document"), e);
    }
}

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
