// SPDX-License-Identifier: MIT
// The properties a report program may set ("set"), each from its "value":
// the component's own, its font's, and the pen and brush of the page canvas.
#include "ProgramCatalog.h"
#include <leaves/Leaves.h>
#include <QCoreApplication>

namespace leaves {

namespace {

using A = TArgumentReader;
using L = TLeaves;
using S = TProgramState;

// The key under which every builder below finds its argument, next to "set" in the same JSON
// object.
const QString Value = QStringLiteral("value");

// Turns an array of style names into a bit mask: ["fsBold", "fsUnderline"] gives 1 | 4 = 5, and an
// empty array gives 0, no style at all.
TFontStyles FontStyles(A& r) {
    static const QStringList names = {QStringLiteral("fsBold"), QStringLiteral("fsItalic"),
                                      QStringLiteral("fsUnderline"), QStringLiteral("fsStrikeOut")};
    const TJsonValue& v = r.Require(Value);
    const QString message = QCoreApplication::translate("ReportProgram", "\"value\" must be an array of styles: %1")
                                .arg(names.join(QStringLiteral(", ")));
    if (v.Kind != TJsonValue::TKind::Array) r.Fail(v.Pos, message);
    TFontStyles styles = 0;
    for (const TJsonValue& item : v.Items) {
        // An item that is not a string gets the same -1 as an unknown name, so one test covers
        // both. The position in names is also the bit number, so the order of that list must not
        // change.
        const int index = item.Kind == TJsonValue::TKind::String ? static_cast<int>(names.indexOf(item.String)) : -1;
        if (index < 0) r.Fail(item.Pos, message);
        const TFontStyles style = 1u << index;  // fsBold 1, fsItalic 2, fsUnderline 4, fsStrikeOut 8
        // A repeated name would leave the mask as it is, so it has to be caught before the bit is
        // merged in.
        if (styles & style)
            r.Fail(item.Pos, QCoreApplication::translate("ReportProgram", "\"value\" names %1 twice").arg(item.String));
        styles |= style;
    }
    return styles;
}

// Called from the returned lambdas and not from the builders, so the canvas is fetched when the
// call runs. By then RunReportProgram has begun the document. The pointer is dereferenced as it is
// and must not be null.
TMetafileCanvas& Canvas(L& l) { return *l.PageCanvas(); }

// Maps the name after "set" to a builder that works in two stages. ReadCall runs the builder,
// which reads and checks "value" and returns a lambda; RunCall later runs that lambda on the
// component. The builder's reader is local to ReadCall, so the lambdas capture their values by
// copy and must never hold on to r. A builder has to ask for all its arguments before it returns,
// because ReadCall finishes the reader right after. It runs once in the check and again before the
// call runs, so it should change nothing itself.
const std::map<QString, TCallBuilder> Properties = {
    {QStringLiteral("TextAlign"),
     [](A& r) -> TCallRun {
         // The number Enum returns for the name is cast straight to the enum, so the names must
         // stand in the order of the enum's values. The same holds for every Enum list below.
         const auto v =
             static_cast<TTextAlign>(r.Enum(Value, {QStringLiteral("taLeft"), QStringLiteral("taRight"),
                                                    QStringLiteral("taCenter"), QStringLiteral("taJustified")}));
         return [=](L& l, S&) { l.SetTextAlign(v); };
     }},
    {QStringLiteral("BiDiMode"),
     [](A& r) -> TCallRun {
         const auto v = static_cast<TBiDiMode>(r.Enum(
             Value, {QStringLiteral("bdLeftToRight"), QStringLiteral("bdRightToLeft"), QStringLiteral("bdAuto")}));
         return [=](L& l, S&) { l.SetBiDiMode(v); };
     }},
    {QStringLiteral("LineSpacing"),
     [](A& r) -> TCallRun {
         const auto v = static_cast<TLineSpacing>(
             r.Enum(Value, {QStringLiteral("lsSingle"), QStringLiteral("lsOneAndHalf"), QStringLiteral("lsDouble")}));
         return [=](L& l, S&) { l.SetLineSpacing(v); };
     }},
    {QStringLiteral("HangIndent"),
     [](A& r) -> TCallRun {
         // The argument is kept as a TIntArg and turned into a number only in the lambda, since
         // its value may depend on the program's state at that moment. The lower bound allows a
         // negative indent.
         TIntArg v = r.Int(Value, -MaxMm, MaxMm);
         return [=](L& l, S& s) { l.SetHangIndent(v.Value(s)); };
     }},
    {QStringLiteral("HeadingBookmarks"),
     [](A& r) -> TCallRun {
         const bool v = r.Bool(Value);
         return [=](L& l, S&) { l.SetHeadingBookmarks(v); };
     }},
    {QStringLiteral("TaggedPdf"),
     [](A& r) -> TCallRun {
         const bool v = r.Bool(Value);
         return [=](L& l, S&) { l.SetTaggedPdf(v); };
     }},
    {QStringLiteral("DocumentLanguage"),
     [](A& r) -> TCallRun {
         const QString v = r.String(Value);
         // An empty text skips the tag check and is passed on. Take finds the member again only
         // for its position; it is there, as String has just read it.
         if (!v.isEmpty() && !IsLanguageTag(v))
             r.Fail(r.Take(Value)->Pos,
                    QCoreApplication::translate("ReportProgram", "\"value\" must be a language tag, such as en-GB"));
         return [=](L& l, S&) { l.SetDocumentLanguage(v); };
     }},
    {QStringLiteral("StructureRole"),
     [](A& r) -> TCallRun {
         // The six headings stand between srParagraph and srNone, so a role inserted in one list
         // but not in the enum would shift every role after it.
         const auto v = static_cast<TStructureRole>(
             r.Enum(Value, {QStringLiteral("srParagraph"), QStringLiteral("srHeading1"), QStringLiteral("srHeading2"),
                            QStringLiteral("srHeading3"), QStringLiteral("srHeading4"), QStringLiteral("srHeading5"),
                            QStringLiteral("srHeading6"), QStringLiteral("srNone")}));
         return [=](L& l, S&) { l.SetStructureRole(v); };
     }},
    {QStringLiteral("NextPictureAltText"),
     [](A& r) -> TCallRun {
         const QString v = r.String(Value);
         return [=](L& l, S&) { l.SetNextPictureAltText(v); };
     }},
    {QStringLiteral("NegsToParenthesesInCurrCols"),
     [](A& r) -> TCallRun {
         const bool v = r.Bool(Value);
         return [=](L& l, S&) { l.SetNegsToParenthesesInCurrCols(v); };
     }},
    {QStringLiteral("ColumnGrid"),
     [](A& r) -> TCallRun {
         const bool v = r.Bool(Value);
         return [=](L& l, S&) { l.SetColumnGrid(v); };
     }},
    {QStringLiteral("ColumnHeadingRule"),
     [](A& r) -> TCallRun {
         const bool v = r.Bool(Value);
         return [=](L& l, S&) { l.SetColumnHeadingRule(v); };
     }},
    {QStringLiteral("ColumnShading"),
     [](A& r) -> TCallRun {
         // A colour is settled while reading, so the lambda holds a finished QColor and needs
         // nothing from the state.
         const QColor v = r.Color(Value);
         return [=](L& l, S&) { l.SetColumnShading(v); };
     }},
    {QStringLiteral("ColumnPadding"),
     [](A& r) -> TCallRun {
         TIntArg v = r.Int(Value, 0, 100);
         return [=](L& l, S& s) { l.SetColumnPadding(v.Value(s)); };
     }},
    {QStringLiteral("Font.Name"),
     [](A& r) -> TCallRun {
         const QString v = r.String(Value);
         // Trimming serves the test alone: a name of blanks is refused, but any other name is
         // passed on exactly as written.
         if (v.trimmed().isEmpty())
             r.Fail(r.Take(Value)->Pos, QCoreApplication::translate("ReportProgram", "\"value\" must name a font"));
         return [=](L& l, S&) { l.Font().SetName(v); };
     }},
    {QStringLiteral("Font.Size"),
     [](A& r) -> TCallRun {
         // The same bounds as the page font's "size"; there 0 is the default for a size left out,
         // while here a size must be given.
         TIntArg v = r.Int(Value, 1, 1000);
         return [=](L& l, S& s) { l.Font().SetSize(v.Value(s)); };
     }},
    {QStringLiteral("Font.Style"),
     [](A& r) -> TCallRun {
         const TFontStyles v = FontStyles(r);
         // The mask replaces the style and is not added to it: ["fsItalic"] hands over 2, whatever
         // was set before.
         return [=](L& l, S&) { l.Font().SetStyle(v); };
     }},
    {QStringLiteral("Font.Color"),
     [](A& r) -> TCallRun {
         const QColor v = r.Color(Value);
         return [=](L& l, S&) { l.Font().SetColor(v); };
     }},
    {QStringLiteral("Title"),
     [](A& r) -> TCallRun {
         const QString v = r.String(Value);
         return [=](L& l, S&) { l.SetTitle(v); };
     }},
    {QStringLiteral("Author"),
     [](A& r) -> TCallRun {
         const QString v = r.String(Value);
         return [=](L& l, S&) { l.SetAuthor(v); };
     }},
    {QStringLiteral("Subject"),
     [](A& r) -> TCallRun {
         const QString v = r.String(Value);
         return [=](L& l, S&) { l.SetSubject(v); };
     }},
    {QStringLiteral("Keywords"),
     [](A& r) -> TCallRun {
         const QString v = r.String(Value);
         return [=](L& l, S&) { l.SetKeywords(v); };
     }},
    {QStringLiteral("CreationDate"),
     [](A& r) -> TCallRun {
         const QString text = r.String(Value);
         const QDateTime v = QDateTime::fromString(text, Qt::ISODate);
         // A text without a zone parses as local time, which would make the moment depend on the
         // machine's settings, so it is refused even though it is valid. "2026-01-05T14:30:00"
         // fails here, while a trailing "Z" or "+01:00" gives another time spec and passes.
         if (!v.isValid() || v.timeSpec() == Qt::LocalTime)
             r.Fail(r.Take(Value)->Pos,
                    QCoreApplication::translate("ReportProgram",
                                                "\"value\" must be a date and time with its zone, such as "
                                                "\"2026-01-05T14:30:00+01:00\" or \"2026-01-05T13:30:00Z\""));
         return [=](L& l, S&) { l.SetCreationDate(v); };
     }},
    {QStringLiteral("PdfConformance"),
     [](A& r) -> TCallRun {
         const auto v =
             static_cast<TPdfConformance>(r.Enum(Value, {QStringLiteral("pcNone"), QStringLiteral("pcPdfA2b")}));
         return [=](L& l, S&) { l.SetPdfConformance(v); };
     }},
    {QStringLiteral("PageCanvas.Pen.Color"),
     [](A& r) -> TCallRun {
         const QColor v = r.Color(Value);
         // Assigns one field of the pen, so colour and style can be set by separate entries in
         // either order.
         return [=](L& l, S&) { Canvas(l).Pen().Color = v; };
     }},
    {QStringLiteral("PageCanvas.Pen.Style"),
     [](A& r) -> TCallRun {
         const auto v = static_cast<TPenStyle>(r.Enum(Value, {QStringLiteral("psSolid"), QStringLiteral("psDash"),
                                                              QStringLiteral("psDot"), QStringLiteral("psClear")}));
         return [=](L& l, S&) { Canvas(l).Pen().Style = v; };
     }},
    {QStringLiteral("PageCanvas.Brush.Color"),
     [](A& r) -> TCallRun {
         const QColor v = r.Color(Value);
         return [=](L& l, S&) { Canvas(l).Brush().Color = v; };
     }},
    {QStringLiteral("PageCanvas.Brush.Style"),
     [](A& r) -> TCallRun {
         const auto v = static_cast<TBrushStyle>(r.Enum(Value, {QStringLiteral("bsSolid"), QStringLiteral("bsClear")}));
         return [=](L& l, S&) { Canvas(l).Brush().Style = v; };
     }},
};

}  // namespace

// ReadCall looks names up here, Suggestion searches it for near misses, and ProgramPropertyNames
// lists its keys, so a new entry in the map reaches all three.
const std::map<QString, TCallBuilder>& PropertyCatalog() { return Properties; }

}  // namespace leaves
