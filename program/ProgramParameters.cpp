// SPDX-License-Identifier: MIT
// A program's locale and parameters: each parameter's declared type and
// default, the value given for it checked against that type.
#include "ProgramSources.h"
#include "data/ColumnTypes.h"
#include <QCoreApplication>
#include <QRegularExpression>

namespace leaves {

namespace {

// Parameters are bound to queries as ":name" and named in expressions: a
// plain name.
bool IsPlainName(const QString& name) {
    // Compiled on the first call and kept for later ones. The classes hold ASCII letters only, so
    // "year_2" and "_x" pass, while "2year", "größe" and an empty name do not.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch();
}

// Stores the locale in data only once both checks have passed. The lines after each refuse() count
// on it not returning, as the failure leaves through FailAt.
void ReadLocale(const TJsonValue& v, const TReaderContext& context, TProgramData& data) {
    const auto refuse = [&] {
        FailAt(context, v.Pos,
               QCoreApplication::translate("ReportProgram",
                                           "\"locale\" must name a locale such as \"de_DE\", \"en_US\" or \"C\""));
    };
    if (v.Kind != TJsonValue::TKind::String) refuse();
    // "C" itself is let through by name, since its language is also QLocale::C. For a misspelt
    // "xx_YY" the same language means the fallback was taken, and it is refused.
    const QLocale locale(v.String);
    // QLocale falls back to C for a name it does not know.
    if (v.String != QStringLiteral("C") && locale.language() == QLocale::C) refuse();
    data.Locale = locale;
}

// A value given for a parameter of Type; empty when it is not of that type.
std::optional<TDataValue> GivenValue(const TDataValue& given, TDataType type) {
    // Text is tried first and always parsed for the declared type, so "12" given for a whole
    // number is converted, not refused for being text.
    if (const auto* text = std::get_if<QString>(&given)) return ValueFromText(*text, type);
    // The alternatives of TDataValue follow the order of TDataType with one ahead of them, hence
    // the + 1; reordering either one alone breaks this test and the - 1 in GivenFault. A null is
    // accepted for every type.
    if (IsNull(given) || given.index() == std::size_t(type) + 1) return given;
    // Only whole numbers are converted to another numeric type: 5 becomes a decimal or a real 5. A
    // real given for a whole-number parameter falls through to nullopt.
    if (const auto* whole = std::get_if<std::int64_t>(&given)) {
        if (type == TDataType::dtDecimal) return TDataValue(TDecimal::FromInteger(*whole));
        if (type == TDataType::dtReal) return TDataValue(double(*whole));
    }
    return std::nullopt;
}

// Why Given is not a value of Type.
QString GivenFault(const TDataValue& given, TDataType type) {
    if (const auto* text = std::get_if<QString>(&given))
        return QCoreApplication::translate("ReportProgram", "the value given, \"%1\", is not of type %2")
            .arg(*text, DataTypeName(type));
    // Called only after GivenValue came back empty, so given is never null here. That matters
    // because the index less one must be a TDataType.
    return QCoreApplication::translate("ReportProgram", "the value given is of type %1, not %2")
        .arg(DataTypeName(static_cast<TDataType>(given.index() - 1)), DataTypeName(type));
}

// Takes the members in turn and checks name, shape, type and value in that order, so the first
// fault met is the one reported. Each failure call must leave the function, as the lines below it
// use what was just checked.
void ReadParameters(const TJsonValue& v, TReaderContext& context, const TGivenParameters& given, TProgramData& data) {
    if (v.Kind != TJsonValue::TKind::Object)
        FailAt(context, v.Pos,
               QCoreApplication::translate(
                   "ReportProgram", "\"parameters\" must be an object of name: {\"type\": ..., \"default\": ...}"));
    for (const TJsonValue::TMember& m : v.Members) {
        const QString prefix = QCoreApplication::translate("ReportProgram", "parameter \"%1\"").arg(m.Key);
        if (!IsPlainName(m.Key))
            FailAt(context, m.KeyPos,
                   QCoreApplication::translate("ReportProgram",
                                               "%1: a name is letters, digits and '_', not starting with a digit")
                       .arg(prefix));
        if (m.Value.Kind != TJsonValue::TKind::Object)
            FailAt(context, m.Value.Pos,
                   QCoreApplication::translate("ReportProgram", "%1: must be an object with \"type\" and \"default\"")
                       .arg(prefix));
        TArgumentReader r(m.Value, context, prefix);
        const TJsonValue& typeValue = r.Require(QStringLiteral("type"));
        const std::optional<TDataType> type =
            typeValue.Kind == TJsonValue::TKind::String ? DataTypeByName(typeValue.String) : std::nullopt;
        if (!type)
            r.Fail(typeValue.Pos,
                   QCoreApplication::translate("ReportProgram", "\"type\" must be one of %1").arg(DataTypeNames()));
        const TJsonValue* fallback = r.Take(QStringLiteral("default"));
        r.Finish();
        // A given value wins over the default, which is converted only when nothing is given. With
        // neither, the parameter is an error, so every declared parameter ends up with an entry in
        // data.Parameters.
        std::optional<TDataValue> value;
        if (const auto g = given.find(m.Key); g != given.end()) {
            value = GivenValue(g->second, *type);
            if (!value) r.Fail(m.KeyPos, GivenFault(g->second, *type));
        } else if (fallback) {
            // Two steps can come back empty: the JSON value may not make a cell, or the cell may
            // not convert to the type. Both end in the same message at the default's place.
            const std::optional<TRawCell> cell = JsonCell(context.Text, *fallback);
            if (cell) value = CellValue(*cell, *type);
            if (!value)
                r.Fail(fallback->Pos, QCoreApplication::translate("ReportProgram", "\"default\" is not of type %1")
                                          .arg(DataTypeName(*type)));
        } else {
            r.Fail(m.KeyPos, QCoreApplication::translate(
                                 "ReportProgram", "no value given and no \"default\"; give one with --param %1=VALUE")
                                 .arg(m.Key));
        }
        data.Parameters[m.Key] = *std::move(value);
    }
}

}  // namespace

// The locale and the parameters are each optional. The check of given names has to come last,
// since it compares them with what ReadParameters has stored.
void ReadProgramParameters(const TDataKeys& keys, TReaderContext& context, const TGivenParameters& given,
                           TProgramData& data) {
    if (keys.Locale) ReadLocale(*keys.Locale, context, data);
    if (keys.Parameters) ReadParameters(*keys.Parameters, context, given, data);
    // ReadParameters looks up only declared names, so a value given for "yaer" when the program
    // declares "year" would otherwise go unnoticed. Without a "parameters" key there is no better
    // place to name than the start of the document.
    for (const auto& [name, value] : given)
        if (!data.Parameters.count(name)) {
            QStringList declared;
            for (const auto& [known, v] : data.Parameters) declared.append(known);
            FailAt(
                context, keys.Parameters ? keys.Parameters->Pos : keys.DocumentPos,
                declared.isEmpty()
                    ? QCoreApplication::translate(
                          "ReportProgram", "a value is given for parameter \"%1\", but the program declares none")
                          .arg(name)
                    : QCoreApplication::translate(
                          "ReportProgram",
                          "a value is given for parameter \"%1\", which the program does not declare; it declares %2")
                          .arg(name, declared.join(QStringLiteral(", "))));
        }
}

}  // namespace leaves
