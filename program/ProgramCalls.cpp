// SPDX-License-Identifier: MIT
// The operations of TLeaves that a report program may call: everything that
// writes, draws, adds header, footer, column and group entries, plus the
// getters whose results later calls use ("into").
#include "ProgramCatalog.h"
#include <leaves/Leaves.h>
#include <QCoreApplication>

namespace leaves {

namespace {

using A = TArgumentReader;
using L = TLeaves;
using S = TProgramState;

// One range for millimetre arguments, -10000 to 10000, so negative positions pass. What comes back
// is not yet a number: Value turns it into one when the call runs, against the state of that
// moment.
TIntArg Mm(A& r, const QString& key) { return r.Int(key, -MaxMm, MaxMm); }
bool Double(A& r) { return r.Bool(QStringLiteral("double"), false); }

// Evaluates the arguments in order at run time. Inside ForEachRow this happens again for each row,
// so the numbers may differ from one run to the next.
std::vector<int> Values(const std::vector<TIntArg>& args, const S& s) {
    std::vector<int> out;
    for (const TIntArg& a : args) out.push_back(a.Value(s));
    return out;
}

// A rectangle [left, top, right, bottom] or a point [x, y] in millimetres.
std::vector<TIntArg> Rect(A& r, const QString& key) {
    // The least and greatest count are both 4, which is what lets RectOf index a[0] to a[3]
    // without a check of its own.
    return r.Ints(key, 4, 4, -MaxMm, MaxMm,
                  QStringLiteral(
                      QT_TRANSLATE_NOOP("ReportProgram", "an array of four whole numbers [left, top, right, bottom]")));
}
std::vector<TIntArg> Point(A& r, const QString& key) {
    return r.Ints(key, 2, 2, -MaxMm, MaxMm,
                  QStringLiteral(QT_TRANSLATE_NOOP("ReportProgram", "an array of two whole numbers [x, y]")));
}
// Needs the four elements that Rect asks for, in the order left, top, right, bottom: [10, 20, 60,
// 50] spans x from 10 to 60 and y from 20 to 50.
TRect RectOf(const std::vector<TIntArg>& a, const S& s) {
    return {a[0].Value(s), a[1].Value(s), a[2].Value(s), a[3].Value(s)};
}
TPoint PointOf(const std::vector<TIntArg>& a, const S& s) { return {a[0].Value(s), a[1].Value(s)}; }

TProgramImage Image(A& r) {
    const TJsonValue& v = r.Require(QStringLiteral("image"));
    if (v.Kind != TJsonValue::TKind::String)
        r.Fail(v.Pos,
               QCoreApplication::translate("ReportProgram", "\"image\" must be a string: a file name or a data URI"));
    // In a replay the position alone links a call to its image. Calls must therefore be read in
    // the same order as in the check, and each must come through here exactly once.
    TReaderContext& context = r.Context();
    // A program that runs has its images from the check: each file is read once.
    if (context.Replayed) return context.Replayed->at(context.NextImage++);
    // The read comes before the lookup because only its result holds the key: the cleaned absolute
    // path, or the whole data URI. Two spellings of one path, "a.png" and "./a.png", thus share an
    // entry.
    TImageRead read = ReadProgramImage(v.String, context.BaseFolder);
    // Relies on Fail not returning, so that an image that could not be read never gets into
    // Images.
    if (!read.Error.isEmpty()) r.Fail(v.Pos, read.Error);
    // One image for every use of the same file, so a page image keeps one copy.
    const TProgramImage& image = context.Images.try_emplace(read.Key, std::move(read.Image)).first->second;
    // One entry per call, not per file: two DrawBitmap calls on the same file leave one entry in
    // Images but two here, in step with NextImage, which moves on by one for each call.
    context.CallImages.push_back(image);
    return image;
}

// The name a program writes and the method called come from the same token, so they cannot drift
// apart.
#define NO_ARGUMENTS(name)                                                               \
    {                                                                                    \
        QStringLiteral(#name), [](A&) -> TCallRun { return [](L& l, S&) { l.name(); }; } \
    }
// The argument is read once, when the call is built, and copied into the returned function, which
// outlives the reader. Its text is worked out anew at each run.
#define ONE_TEXT(name)                                         \
    {                                                          \
        QStringLiteral(#name), [](A& r) -> TCallRun {          \
            TTextArg text = r.Text(QStringLiteral("text"));    \
            return [=](L& l, S& s) { l.name(text.Value(s)); }; \
        }                                                      \
    }

// Each entry works in two steps. The outer function reads and checks the arguments while the
// program is being read; the function it returns does the work, once or many times. The outer
// lambdas capture nothing, since TCallBuilder is a plain function pointer, and the inner ones
// capture by copy, since the outer locals are gone by then. The map sorts by name, so the order of
// entries here is free.
const std::map<QString, TCallBuilder> Calls = {
    {QStringLiteral("ForEachRow"), ReadForEachRow},
    NO_ARGUMENTS(NewPage),
    NO_ARGUMENTS(NewLine),
    NO_ARGUMENTS(ClearHeader),
    NO_ARGUMENTS(ClearFooter),
    NO_ARGUMENTS(ClearColumns),
    NO_ARGUMENTS(ClearColumnHeaders),
    NO_ARGUMENTS(BeginGroup),
    NO_ARGUMENTS(EndGroup),
    ONE_TEXT(WriteText),
    ONE_TEXT(AddHeaderText),
    ONE_TEXT(AddFooterText),
    {QStringLiteral("NewLines"),
     [](A& r) -> TCallRun {
         // Zero is accepted and passed on.
         TIntArg count = r.Int(QStringLiteral("count"), 0, 10000);
         return [=](L& l, S& s) { l.NewLines(count.Value(s)); };
     }},
    {QStringLiteral("SetMargins"),
     [](A& r) -> TCallRun {
         TIntArg left = Mm(r, QStringLiteral("left")), top = Mm(r, QStringLiteral("top"));
         TIntArg right = Mm(r, QStringLiteral("right")), bottom = Mm(r, QStringLiteral("bottom"));
         return [=](L& l, S& s) { l.SetMargins(TRect{left.Value(s), top.Value(s), right.Value(s), bottom.Value(s)}); };
     }},
    {QStringLiteral("SetYPos"),
     [](A& r) -> TCallRun {
         TIntArg y = Mm(r, QStringLiteral("y"));
         return [=](L& l, S& s) { l.SetYPos(y.Value(s)); };
     }},
    {QStringLiteral("GetYPos"),
     [](A& r) -> TCallRun {
         const QString into = r.Into({QString()});
         // Replaces any earlier value of that name, so after a loop the one from the last run
         // remains.
         return [=](L& l, S& s) { s.Values[into] = l.GetYPos(); };
     }},
    {QStringLiteral("GetPaperSizeMm"),
     [](A& r) -> TCallRun {
         // These suffixes must match the keys stored below: with "into" given as "size", the
         // results are "size.X" and "size.Y".
         const QString into = r.Into({QStringLiteral(".X"), QStringLiteral(".Y")});
         return [=](L& l, S& s) {
             TPoint size;
             l.GetPaperSizeMm(size);
             s.Values[into + QStringLiteral(".X")] = size.X;
             s.Values[into + QStringLiteral(".Y")] = size.Y;
         };
     }},
    {QStringLiteral("PageCount"),
     [](A& r) -> TCallRun {
         const QString into = r.Into({QString()});
         // The count at the moment the call runs; pages begun later do not change the stored
         // value.
         return [=](L& l, S& s) { s.Values[into] = l.PageCount(); };
     }},
    {QStringLiteral("WriteTextAt"),
     [](A& r) -> TCallRun {
         TTextArg text = r.Text(QStringLiteral("text"));
         TIntArg x = Mm(r, QStringLiteral("x"));
         return [=](L& l, S& s) { l.WriteTextAt(text.Value(s), x.Value(s)); };
     }},
    {QStringLiteral("WriteAngledText"),
     [](A& r) -> TCallRun {
         TTextArg text = r.Text(QStringLiteral("text"));
         TIntArg x = Mm(r, QStringLiteral("x"));
         TIntArg angle = r.Int(QStringLiteral("angle"), -360, 360);
         return [=](L& l, S& s) { l.WriteAngledText(text.Value(s), x.Value(s), angle.Value(s)); };
     }},
    {QStringLiteral("SetTabstops"),
     [](A& r) -> TCallRun {
         // An empty array is allowed and hands SetTabstops an empty list.
         std::vector<TIntArg> tabs =
             r.Ints(QStringLiteral("tabs"), 0, 20, -MaxMm, MaxMm,
                    QStringLiteral(QT_TRANSLATE_NOOP("ReportProgram", "an array of at most 20 whole numbers")));
         return [=](L& l, S& s) { l.SetTabstops(Values(tabs, s)); };
     }},
    {QStringLiteral("AddHeaderTextAt"),
     [](A& r) -> TCallRun {
         TTextArg text = r.Text(QStringLiteral("text"));
         // Narrower than Mm: zero and negative positions, which WriteTextAt accepts, are refused
         // here.
         TIntArg x = r.Int(QStringLiteral("x"), 1, 65535);
         return [=](L& l, S& s) { l.AddHeaderTextAt(text.Value(s), x.Value(s)); };
     }},
    {QStringLiteral("AddHeaderLine"),
     [](A& r) -> TCallRun {
         // A plain bool, settled when the call is read, so the run needs nothing from the state.
         const bool d = Double(r);
         return [=](L& l, S&) { l.AddHeaderLine(d); };
     }},
    {QStringLiteral("AddFooterLine"),
     [](A& r) -> TCallRun {
         const bool d = Double(r);
         return [=](L& l, S&) { l.AddFooterLine(d); };
     }},
    {QStringLiteral("AddColumn"),
     [](A& r) -> TCallRun {
         TIntArg left = Mm(r, QStringLiteral("left")), right = Mm(r, QStringLiteral("right"));
         // The number for the name is cast with no mapping between, so the names must stand in the
         // order of TColumnKind's enumerators. Left out, the kind is number 0, ckLeft.
         const auto kind = static_cast<TColumnKind>(
             r.Enum(QStringLiteral("kind"),
                    {QStringLiteral("ckLeft"), QStringLiteral("ckRight"), QStringLiteral("ckCurrency")}, 0));
         return [=](L& l, S& s) { l.AddColumn(left.Value(s), right.Value(s), kind); };
     }},
    {QStringLiteral("AddColumnHeader"),
     [](A& r) -> TCallRun {
         const QStringList texts = r.Strings(QStringLiteral("texts"));
         return [=](L& l, S&) { l.AddColumnHeader(texts); };
     }},
    {QStringLiteral("WriteColumns"),
     [](A& r) -> TCallRun {
         // Decided once, at reading. Without "format" the strings are written exactly as given;
         // with it each one is a text argument, evaluated at every run, so a ForEachRow can print
         // its row's fields.
         if (!r.Bool(QStringLiteral("format"), false)) {
             const QStringList values = r.Strings(QStringLiteral("values"));
             return [=](L& l, S&) { l.WriteColumns(values); };
         }
         const std::vector<TTextArg> values = r.Texts(QStringLiteral("values"));
         return [=](L& l, S& s) {
             QStringList texts;
             texts.reserve(static_cast<qsizetype>(values.size()));
             for (const TTextArg& v : values) texts.append(v.Value(s));
             l.WriteColumns(texts);
         };
     }},
    {QStringLiteral("DrawColumnLines"),
     [](A& r) -> TCallRun {
         const bool d = Double(r);
         return [=](L& l, S&) { l.DrawColumnLines(d); };
     }},
    {QStringLiteral("DrawRectangle"),
     [](A& r) -> TCallRun {
         TIntArg left = Mm(r, QStringLiteral("left")), top = Mm(r, QStringLiteral("top"));
         TIntArg right = Mm(r, QStringLiteral("right")), bottom = Mm(r, QStringLiteral("bottom"));
         return [=](L& l, S& s) { l.DrawRectangle(left.Value(s), top.Value(s), right.Value(s), bottom.Value(s)); };
     }},
    {QStringLiteral("DrawBitmap"),
     [](A& r) -> TCallRun {
         std::vector<TIntArg> rect = Rect(r, QStringLiteral("rect"));
         // Capturing this by copy duplicates no pixels: QImage shares its data and the SVG
         // renderer sits behind a shared pointer.
         TProgramImage image = Image(r);
         const QString alt = r.String(QStringLiteral("alt"), QString());
         // Goes through DrawProgramImage rather than DrawBitmap itself, because an SVG has no
         // Picture and must be drawn as vectors.
         return [=](L& l, S& s) { DrawProgramImage(l, RectOf(rect, s), image, alt); };
     }},
    {QStringLiteral("DrawArrow"),
     [](A& r) -> TCallRun {
         std::vector<TIntArg> from = Point(r, QStringLiteral("from")), to = Point(r, QStringLiteral("to"));
         TIntArg head = r.Int(QStringLiteral("headSize"), 0, MaxMm);
         const bool filled = r.Bool(QStringLiteral("filled"), false);
         return [=](L& l, S& s) { l.DrawArrow(PointOf(from, s), PointOf(to, s), head.Value(s), filled); };
     }},
    {QStringLiteral("DrawBarcode"),
     [](A& r) -> TCallRun {
         // No default is passed, unlike for AddColumn's kind. The names must again follow the
         // enumerators' order.
         const auto type = static_cast<TBarcodeType>(
             r.Enum(QStringLiteral("type"), {QStringLiteral("btCode128"), QStringLiteral("btEan13"),
                                             QStringLiteral("btQrCode"), QStringLiteral("btDataMatrix")}));
         // The final text exists only at run time, so an exception DrawBarcode raises over its
         // content surfaces through RunCall, not while the program is read.
         TTextArg text = r.Text(QStringLiteral("text"));
         std::vector<TIntArg> rect = Rect(r, QStringLiteral("rect"));
         return [=](L& l, S& s) { l.DrawBarcode(type, text.Value(s), RectOf(rect, s)); };
     }},
};

}  // namespace

// The reference stays valid until the program exits. Calls is built during static initialisation,
// so initialisers in other source files must not rely on it.
const std::map<QString, TCallBuilder>& CallCatalog() { return Calls; }

}  // namespace leaves
