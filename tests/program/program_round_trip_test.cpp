// SPDX-License-Identifier: MIT
// Every call of a report program records the same pages as the same calls
// made on TLeaves in C++; the sample report program records the demo's own
// sample report.
#include "LayoutPrinter.h"
#include "ProgramTestSupport.h"
#include "SampleReport.h"
#include "TestSupport.h"
#include <leaves/Leaves.h>
#include <QBuffer>
#include <QDir>
#include <QRegularExpression>
#include <functional>
#include <set>

using namespace leaves;

namespace {

// A 4 by 2 picture in two colours, inline as a data URI.
QImage Picture() {
    // A new QImage holds undefined pixels, so fill comes first. The one odd pixel in the top left
    // corner makes a mirrored or turned picture differ from the right one.
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    image.setPixel(0, 0, qRgb(255, 200, 0));
    return image;
}

QString PictureUri() {
    // The buffer writes straight into this array, which must therefore outlive it. PNG keeps each
    // pixel as it is, so the picture the program decodes equals the one the C++ side draws from
    // Picture().
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    Picture().save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// The rows the loops of the cases run over.
std::map<QString, TDataTable> Sources() {
    // One text column and two rows. Every case is read with this source, though only the
    // ForEachRow case names it.
    return {{"rows", TDataTable{{{"name", TDataType::dtText}}, {{QString("one")}, {QString("two")}}}}};
}

// A case holds the same work twice. Both halves must make the same calls in the same order with
// the same values, because the pages are compared whole. Calls is only the list of calls;
// ProgramText makes the complete program of it.
struct TRoundTrip {
    QString Calls;                      // the program's calls
    std::function<void(TLeaves&)> Cpp;  // the same in C++, between BeginDoc and EndDoc
};

// Goes into the JSON text unescaped, so it must not hold quotes, backslashes or line breaks.
const QString Paragraph = QStringLiteral("The quick brown fox jumps over the lazy dog and runs far away again.");

// Builds the table of cases afresh on each call. text and write are the two halves of one step, a
// paragraph, which many cases use to show the effect of a setting. The lambdas that use write
// capture it by value, since they are called after this function has returned and a reference
// would dangle.
std::vector<TRoundTrip> Cases() {
    const QString text = QStringLiteral(R"({"call": "WriteText", "text": "%1"})").arg(Paragraph);
    const auto write = [](TLeaves& l) { l.WriteText(Paragraph); };
    return {
        {text, write},
        {R"({"call": "WriteText", "text": "one\ntwo"}, {"call": "NewLine"}, {"call": "NewLines", "count": 3}, {"call": "WriteText", "text": "x"})",
         [](TLeaves& l) {
             // In the raw JSON text the backslash and n stay two characters, which the JSON reader
             // turns into a line break; here the compiler does the same.
             l.WriteText("one\ntwo");
             l.NewLine();
             l.NewLines(3);
             l.WriteText("x");
         }},
        {R"({"call": "ForEachRow", "source": "rows", "calls": [{"call": "WriteText", "format": true, "text": "{name}"}]})",
         [](TLeaves& l) {
             // The loop written out: one WriteText for each row of "rows", in the order of the
             // table.
             l.WriteText("one");
             l.WriteText("two");
         }},
        {R"({"call": "WriteText", "text": "a"}, {"call": "NewPage"}, {"call": "WriteText", "text": "b"})",
         [](TLeaves& l) {
             l.WriteText("a");
             l.NewPage();
             l.WriteText("b");
         }},
        {R"({"call": "SetMargins", "left": 30, "top": 40, "right": 50, "bottom": 60}, )" + text,
         [=](TLeaves& l) {
             l.SetMargins(TRect{30, 40, 50, 60});
             write(l);
         }},
        {R"({"call": "GetYPos", "into": "top"}, {"call": "SetYPos", "y": "top + 40"}, {"call": "WriteTextAt", "text": "at", "x": 70})",
         [](TLeaves& l) {
             // The program needs two steps for this: "into" stores the position under the name
             // "top", and the expression "top + 40" reads it back.
             l.SetYPos(l.GetYPos() + 40);
             l.WriteTextAt("at", 70);
         }},
        {R"({"call": "GetPaperSizeMm", "into": "p"}, {"call": "WriteAngledText", "text": "turned", "x": "(p.X - 12) / 2", "angle": -30})",
         [](TLeaves& l) {
             TPoint p;
             // The C++ call fills a point passed to it, while the program stores the result as "p"
             // and reaches its width as p.X.
             l.GetPaperSizeMm(p);
             l.WriteAngledText("turned", (p.X - 12) / 2, -30);
         }},
        {R"({"call": "NewPage"}, {"call": "PageCount", "into": "n"}, {"call": "WriteText", "text": "{n} {{pages}}", "format": true})",
         [](TLeaves& l) {
             l.NewPage();
             // In a formatted text {n} is replaced by the stored value and doubled braces stand
             // for single ones, so "{{pages}}" must come out as "{pages}".
             l.WriteText(QString::number(l.PageCount()) + " {pages}");
         }},
        {R"({"call": "SetTabstops", "tabs": [20, 50]}, {"call": "WriteText", "text": "a\tb\tc"})",
         [](TLeaves& l) {
             l.SetTabstops({20, 50});
             l.WriteText("a\tb\tc");
         }},
        {R"({"call": "AddHeaderTextAt", "text": "left", "x": 12}, {"call": "AddHeaderText", "text": "Head"}, {"call": "AddHeaderLine", "double": true},
            {"call": "AddFooterLine"}, {"call": "AddFooterText", "text": "Page <<pagenumber>>"}, )" +
             text + R"(, {"call": "NewPage"}, {"call": "ClearHeader"}, {"call": "ClearFooter"}, )" + text,
         [=](TLeaves& l) {
             l.AddHeaderTextAt("left", 12);
             l.AddHeaderText("Head");
             l.AddHeaderLine(true);
             // The program leaves out "double" here, so this also holds the reader's default to a
             // single line; the header line above passes true.
             l.AddFooterLine(false);
             l.AddFooterText("Page <<pagenumber>>");
             write(l);
             l.NewPage();
             l.ClearHeader();
             l.ClearFooter();
             write(l);
         }},
        {R"({"call": "AddColumn", "left": 10, "right": 60}, {"call": "AddColumn", "left": 70, "right": 90, "kind": "ckRight"},
            {"call": "AddColumn", "left": 100, "right": 130, "kind": "ckCurrency"}, {"call": "AddColumnHeader", "texts": ["Item", "Qty", "Cost"]},
            {"call": "WriteColumns", "values": ["Lamp", "2", "-5.00"]}, {"call": "DrawColumnLines", "double": true},
            {"call": "ClearColumnHeaders"}, {"call": "ClearColumns"}, {"call": "AddColumn", "left": 20, "right": 40},
            {"call": "WriteColumns", "values": ["after"]})",
         [](TLeaves& l) {
             // The program names no kind for this column, which must then be ckLeft.
             l.AddColumn(10, 60, TColumnKind::ckLeft);
             l.AddColumn(70, 90, TColumnKind::ckRight);
             l.AddColumn(100, 130, TColumnKind::ckCurrency);
             l.AddColumnHeader({"Item", "Qty", "Cost"});
             l.WriteColumns({"Lamp", "2", "-5.00"});
             l.DrawColumnLines(true);
             l.ClearColumnHeaders();
             l.ClearColumns();
             // The three columns are gone by now, so this one is the only column and the row below
             // has a single value to match it.
             l.AddColumn(20, 40, TColumnKind::ckLeft);
             l.WriteColumns({"after"});
         }},
        {R"({"call": "WriteText", "text": "x"}, {"call": "SetYPos", "y": 270}, {"call": "BeginGroup"}, {"call": "WriteText", "text": "kept"},
            {"call": "NewLines", "count": 5}, {"call": "WriteText", "text": "together"}, {"call": "EndGroup"})",
         [](TLeaves& l) {
             l.WriteText("x");
             // Set before the group opens, so the group starts at 270 and spreads over five blank
             // lines. If only one side kept it whole at a page break, the two texts would land
             // differently and the pages would not match.
             l.SetYPos(270);
             l.BeginGroup();
             l.WriteText("kept");
             l.NewLines(5);
             l.WriteText("together");
             l.EndGroup();
         }},
        {R"({"call": "DrawRectangle", "left": 10, "top": 20, "right": 60, "bottom": 40},
            {"call": "DrawBitmap", "rect": [70, 20, 110, 40], "image": ")" +
             PictureUri() + R"("},
            {"set": "PageCanvas.Pen.Color", "value": "#ff0000"}, {"set": "PageCanvas.Pen.Style", "value": "psDash"},
            {"set": "PageCanvas.Brush.Color", "value": "yellow"},
            {"call": "DrawArrow", "from": [20, 80], "to": [60, 50], "headSize": 4},
            {"set": "PageCanvas.Brush.Style", "value": "bsClear"},
            {"call": "DrawArrow", "from": [80, 80], "to": [120, 50], "headSize": 4, "filled": true})",
         [](TLeaves& l) {
             l.DrawRectangle(10, 20, 60, 40);
             l.DrawBitmap(TRect{70, 20, 110, 40}, Picture());
             // The pen and brush are changed between the drawings, and the order counts: the
             // rectangle and the picture come before any change, the first arrow has the red
             // dashed pen and yellow brush, and the second is drawn after the brush style has been
             // cleared.
             l.PageCanvas()->Pen().Color = QColor(255, 0, 0);
             l.PageCanvas()->Pen().Style = TPenStyle::psDash;
             l.PageCanvas()->Brush().Color = QColor(Qt::yellow);
             l.DrawArrow(TPoint{20, 80}, TPoint{60, 50}, 4, false);
             l.PageCanvas()->Brush().Style = TBrushStyle::bsClear;
             l.DrawArrow(TPoint{80, 80}, TPoint{120, 50}, 4, true);
         }},
        {R"({"set": "TextAlign", "value": "taJustified"}, {"set": "LineSpacing", "value": "lsDouble"}, {"set": "HangIndent", "value": 15}, )" +
             text + R"(, {"set": "TextAlign", "value": "taRight"}, )" + text,
         [=](TLeaves& l) {
             l.SetTextAlign(TTextAlign::taJustified);
             l.SetLineSpacing(TLineSpacing::lsDouble);
             l.SetHangIndent(15);
             write(l);
             // Only the alignment changes; double spacing and the hanging indent are still set, so
             // the second paragraph is drawn with both.
             l.SetTextAlign(TTextAlign::taRight);
             write(l);
         }},
        {R"({"set": "BiDiMode", "value": "bdRightToLeft"}, )" + text +
             R"(, {"set": "BiDiMode", "value": "bdAuto"}, {"call": "WriteText", "text": "\u05e9\u05dc\u05d5\u05dd."})",
         [=](TLeaves& l) {
             l.SetBiDiMode(TBiDiMode::bdRightToLeft);
             write(l);
             l.SetBiDiMode(TBiDiMode::bdAuto);
             // The raw JSON text holds the escapes as they are written and the JSON reader decodes
             // them, while in this literal the compiler does. Both give the same four Hebrew
             // letters and a full stop.
             l.WriteText(QStringLiteral("\u05e9\u05dc\u05d5\u05dd."));
         }},
        {R"({"set": "Font.Name", "value": "Arial"}, {"set": "Font.Size", "value": 17}, {"set": "Font.Style", "value": ["fsItalic", "fsStrikeOut"]},
            {"set": "Font.Color", "value": "darkgreen"}, )" +
             text,
         [=](TLeaves& l) {
             l.Font().SetName("Arial");
             l.Font().SetSize(17);
             // The program lists the styles by name; in C++ they are bits joined into one number,
             // so the reader must combine all the names and not keep just the last.
             l.Font().SetStyle(unsigned(TFontStyle::fsItalic) | unsigned(TFontStyle::fsStrikeOut));
             l.Font().SetColor(QColor("darkgreen"));
             write(l);
         }},
        // The structure is no part of the pages: they stay as they are.
        {R"({"set": "TaggedPdf", "value": true}, {"set": "DocumentLanguage", "value": "en-GB"},
            {"set": "HeadingBookmarks", "value": true}, {"set": "StructureRole", "value": "srHeading1"}, )" +
             text + R"(, {"set": "NextPictureAltText", "value": "A picture"},
            {"call": "DrawBitmap", "rect": [70, 20, 110, 40], "alt": "Its own", "image": ")" +
             PictureUri() + R"("})",
         [=](TLeaves& l) {
             l.SetTaggedPdf(true);
             l.SetDocumentLanguage("en-GB");
             l.SetHeadingBookmarks(true);
             l.SetStructureRole(TStructureRole::srHeading1);
             write(l);
             l.SetNextPictureAltText("A picture");
             l.DrawBitmap(TRect{70, 20, 110, 40}, Picture(), "Its own");
         }},
        {R"({"set": "NegsToParenthesesInCurrCols", "value": true}, {"call": "AddColumn", "left": 10, "right": 60, "kind": "ckCurrency"},
            {"call": "WriteColumns", "values": ["-12.50"]})",
         [](TLeaves& l) {
             // Set before the column and its row, as in the program, so that it is in force when
             // the negative amount is written.
             l.SetNegsToParenthesesInCurrCols(true);
             l.AddColumn(10, 60, TColumnKind::ckCurrency);
             l.WriteColumns({"-12.50"});
         }},
        {R"({"set": "ColumnGrid", "value": true}, {"set": "ColumnHeadingRule", "value": true},
            {"set": "ColumnShading", "value": "#e0e0e0"}, {"set": "ColumnPadding", "value": 2},
            {"call": "AddColumn", "left": 10, "right": 60}, {"call": "AddColumnHeader", "texts": ["Item"]},
            {"call": "WriteColumns", "values": ["a"]}, {"call": "WriteColumns", "values": ["b"]})",
         [](TLeaves& l) {
             l.SetColumnGrid(true);
             l.SetColumnHeadingRule(true);
             l.SetColumnShading(QColor(0xe0, 0xe0, 0xe0));
             l.SetColumnPadding(2);
             l.AddColumn(10, 60, TColumnKind::ckLeft);
             l.AddColumnHeader({"Item"});
             l.WriteColumns({"a"});
             l.WriteColumns({"b"});
         }},
        // Outline entries and links leave the pages as they are.
        {R"({"call": "AddBookmark", "title": "Chapter 1"}, {"call": "AddBookmark", "title": "Section 1.1", "level": 2},
            {"call": "AddLink", "rect": [10, 20, 60, 30], "url": "https://example.org/"},
            {"call": "AddLinkToPage", "rect": [10, 40, 60, 50], "page": 1, "y": 10}, )" +
             text + R"(, {"call": "AddLinkToLastText", "url": "mailto:office@example.org"})",
         [=](TLeaves& l) {
             l.AddBookmark("Chapter 1");
             l.AddBookmark("Section 1.1", 2);
             l.AddLink({10, 20, 60, 30}, "https://example.org/");
             l.AddLinkToPage({10, 40, 60, 50}, 1, 10);
             write(l);
             // Must come after the paragraph, since it links the text written last.
             l.AddLinkToLastText("mailto:office@example.org");
         }},
        // The document's metadata leave the pages as they are.
        {R"({"set": "Title", "value": "T"}, {"set": "Author", "value": "A"}, {"set": "Subject", "value": "S"},
            {"set": "Keywords", "value": "K"}, {"set": "CreationDate", "value": "2026-01-05T13:30:00Z"},
            {"set": "PdfConformance", "value": "pcPdfA2b"}, )" +
             text,
         [=](TLeaves& l) {
             l.SetTitle("T");
             l.SetAuthor("A");
             l.SetSubject("S");
             l.SetKeywords("K");
             // The Z at the end of the program's date means UTC, hence Qt::UTC here; local time
             // would name another moment in most time zones.
             l.SetCreationDate(QDateTime(QDate(2026, 1, 5), QTime(13, 30), Qt::UTC));
             l.SetPdfConformance(TPdfConformance::pcPdfA2b);
             write(l);
         }},
        {R"({"call": "DrawBarcode", "type": "btQrCode", "text": "Leaves", "rect": [10, 10, 40, 40]},
            {"call": "DrawBarcode", "type": "btEan13", "text": "400638133393", "rect": [50, 10, 90, 30]})",
         [](TLeaves& l) {
             l.DrawBarcode(TBarcodeType::btQrCode, "Leaves", TRect{10, 10, 40, 40});
             // Twelve digits are given, and the thirteenth of an EAN-13 code is a check digit that
             // follows from them. With weights 1 and 3 in turn they add up to 89, so the digit
             // that completes 90 is 1.
             l.DrawBarcode(TBarcodeType::btEan13, "400638133393", TRect{50, 10, 90, 30});
         }},
    };
}

class ProgramRoundTrip : public LeavesTest {
protected:
    // The pages the program records, and those the C++ calls record, each on a new component.
    std::pair<QStringList, QStringList> Record(const TRoundTrip& c) {
        // Both sides start from a new component, so margins, fonts, columns and headers set by one
        // case cannot reach the next, nor pass from the program to the C++ calls. The window is
        // the parent of both and deletes them.
        auto* program = new TLeaves(Window.get());
        RunReportProgram(ReadProgram(ProgramText(c.Calls), Sources()), *program);
        auto* cpp = new TLeaves(Window.get());
        // The C++ half opens and closes its document here, so a case must not do so itself. The
        // runner gets a bare component and has to see to this on its own.
        cpp->BeginDoc();
        c.Cpp(*cpp);
        cpp->EndDoc();
        return {DescribePages(*program), DescribePages(*cpp)};
    }
};

TEST_F(ProgramRoundTrip, EachCallRecordsWhatItsCppCallRecords) {
    Create();
    for (const TRoundTrip& c : Cases()) {
        const auto [program, cpp] = Record(c);
        // Two empty recordings would be equal and prove nothing, so a case must leave more than
        // one line of description.
        EXPECT_GT(program.size(), 1) << "nothing drawn by " << c.Calls.toStdString();
        EXPECT_EQ(program, cpp) << c.Calls.toStdString();
    }
}

// The table above uses every call and property the reader accepts.
TEST(ProgramRoundTripCoverage, EveryCallAndPropertyHasACase) {
    std::set<QString> used;
    // Finds the names by searching the text of the cases, so calls nested in a loop count too. The
    // pattern wants exactly one space after the colon; a case written otherwise is not seen. Dots
    // are allowed for names such as PageCanvas.Pen.Color. The "re" delimiter is needed because the
    // pattern itself holds a bracket followed by a quote.
    static const QRegularExpression name(QStringLiteral(R"re("(?:call|set)": "([A-Za-z.]+)")re"));
    for (const TRoundTrip& c : Cases())
        for (const QRegularExpressionMatch& m : name.globalMatch(c.Calls)) used.insert(m.captured(1));
    // The names come from the reader's own lists, so a call or property added there fails here
    // until Cases() has an entry for it.
    for (const QString& call : ProgramCallNames() + ProgramPropertyNames())
        EXPECT_TRUE(used.count(call)) << call.toStdString() << " has no round-trip case";
}

// examples/sample-report.json on the report's own A4 sheet at 600 dpi, with
// the real fonts, against the demo's code drawing the same picture.
TEST(SampleReportProgram, RecordsTheDemosSampleReport) {
    // Read first, because the printer set next takes its sheet from the program's page. The
    // printer in turn is set before the two components are made, so both are laid out on the same
    // sheet.
    const TLoadedProgram program = ReadProgramFile(ExamplesFolder() + "/sample-report.json");
    SetPrinter(CreateLayoutPrinter(program.Page));
    QWidget window;
    auto* fromProgram = new TLeaves(&window);
    RunReportProgram(program, *fromProgram);
    auto* fromCode = new TLeaves(&window);
    WriteSampleReport(*fromCode, QImage(ExamplesFolder() + "/sample-picture.png"));
    // The printer is set for the whole process, so it is taken back before the test ends. The
    // recorded pages can still be compared without it.
    SetPrinter(nullptr);
    // Equal pages alone would also pass if both sides stopped early, so the number of pages is
    // held to a fixed value.
    EXPECT_EQ(fromProgram->PageCount(), 3);
    EXPECT_EQ(DescribePages(*fromProgram), DescribePages(*fromCode));
}

}  // namespace
