// SPDX-License-Identifier: MIT
// A faulty report program is refused with one message that names the file,
// the line and column of the offending value, and the call.
#include "ProgramTestSupport.h"
#include "TestSupport.h"
#include <leaves/Leaves.h>
#include <QDir>
#include <QTemporaryDir>

using namespace leaves;

namespace {

// Pairs a faulty program's source with the complete message it must give, so a change to the
// wording or to a position shows up as a failure. The tests take such programs down three routes:
// reading alone, reading followed by layout on a live component, and the command run on a file in
// a temporary folder. Faults that can be judged from the text are expected from the first route,
// while those that depend on the state of the page are expected from the second. The command must
// report both kinds in the same form and leave no output behind.
struct TErrorCase {
    const char* Text;
    const char* Message;
};

// One case per kind of fault; positions count lines and characters from 1.
const TErrorCase ReadErrors[] = {
    // Malformed JSON
    {R"({"calls": [})", "r.json:1:12: malformed JSON: expected a value"},
    {"{\"calls\": [\n  {\"call\": \"NewLine\"}\n  {\"call\": \"NewLine\"}]}",
     "r.json:3:3: malformed JSON: expected ',' or ']'"},
    {"{\"calls\": [{\"call\": \"WriteText\", \"text\": \"caf\xC3\xA9\xFF\"}]}",
     "r.json:1:47: malformed JSON: the text is not valid UTF-8"},
    {R"({"calls": [], "calls": []})", "r.json:1:15: malformed JSON: duplicate key \"calls\""},
    {R"({"calls": [{"call": "WriteText", "text": "x"}]} x)",
     "r.json:1:49: malformed JSON: text after the end of the document"},
    // The document's shape
    {R"([])", "r.json:1:1: a report program is a JSON object with \"page\" and \"calls\""},
    {R"({"page": {}})", "r.json:1:1: missing \"calls\""},
    {R"({"calls": [], "pages": {}})",
     "r.json:1:15: unknown key \"pages\"; a program has \"page\", \"locale\", \"parameters\", \"sources\" and "
     "\"calls\""},
    {R"({"calls": [42]})", "r.json:1:12: call 1: must be an object with \"call\" or \"set\""},
    {R"({"calls": [{"call": "NewLine", "set": "TextAlign"}]})",
     "r.json:1:12: call 1: must be an object with \"call\" or \"set\""},
    // Page settings
    {R"({"page": {"paper": "A9"}, "calls": []})",
     "r.json:1:20: page: unknown paper \"A9\"; known are A3, A4, A5, A6, B4, B5, Letter, Legal, Executive, Tabloid, or "
     "[width, height] in mm"},
    {R"({"page": {"resolution": 10}, "calls": []})", "r.json:1:25: page: \"resolution\" must be from 72 to 2400"},
    {R"({"calls": [{"call": "GetYPos", "into": "y"}], "page": {"resolution": "y"}})",
     "r.json:1:71: page: \"resolution\": \"y\" is not a value stored by an earlier call"},
    {R"({"page": {"font": {"size": "big"}}, "calls": []})",
     "r.json:1:29: page font: \"size\": \"big\" is not a value stored by an earlier call"},
    // Unknown calls and properties
    {R"({"calls": [{"call": "WriteColumn"}]})",
     "r.json:1:21: call 1 (WriteColumn): unknown call; did you mean \"WriteColumns\"?"},
    {R"({"calls": [{"call": "NwePage"}]})", "r.json:1:21: call 1 (NwePage): unknown call; did you mean \"NewPage\"?"},
    {R"({"calls": [{"call": "Frobnicate"}]})", "r.json:1:21: call 1 (Frobnicate): unknown call"},
    {R"({"calls": [{"call": "TextAlign"}]})",
     "r.json:1:21: call 1 (TextAlign): unknown call; \"TextAlign\" is a property: {\"set\": \"TextAlign\", "
     "\"value\": ...}"},
    {R"({"calls": [{"set": "NewLine"}]})",
     "r.json:1:20: call 1 (NewLine): unknown property; \"NewLine\" is a call: {\"call\": \"NewLine\"}"},
    {R"({"calls": [{"call": "BeginDoc"}]})",
     "r.json:1:21: call 1 (BeginDoc): unknown call; the document begins before the first call and ends after the last"},
    {R"({"calls": [{"call": "NewLines", "count": 1e2}, {"call": "NewLines", "count": 1e400}]})",
     "r.json:1:78: call 2 (NewLines): \"count\" must be from 0 to 10000"},
    {R"({"calls": [{"set": "textalign", "value": "taLeft"}]})",
     "r.json:1:20: call 1 (textalign): unknown property; did you mean \"TextAlign\"?"},
    // Missing, unknown and mistyped arguments
    {R"({"calls": [{"call": "NewLine"}, {"call": "WriteText"}]})", "r.json:1:33: call 2 (WriteText): missing \"text\""},
    {R"({"calls": [{"call": "WriteText", "txt": "x"}]})", "r.json:1:12: call 1 (WriteText): missing \"text\""},
    {R"({"calls": [{"call": "WriteText", "text": "x", "txt": "x"}]})",
     "r.json:1:47: call 1 (WriteText): unknown argument \"txt\""},
    {R"({"calls": [{"call": "WriteColumns", "values": ["Oak", 2]}]})",
     "r.json:1:55: call 1 (WriteColumns): \"values\" must be an array of strings"},
    {R"({"calls": [{"call": "WriteText", "text": 12}]})", "r.json:1:42: call 1 (WriteText): \"text\" must be a string"},
    {R"({"calls": [{"call": "NewLines", "count": 2.5}]})",
     "r.json:1:42: call 1 (NewLines): \"count\" must be a whole number"},
    {R"({"calls": [{"call": "AddHeaderLine", "double": "yes"}]})",
     "r.json:1:48: call 1 (AddHeaderLine): \"double\" must be true or false"},
    {R"({"calls": [{"set": "TextAlign", "value": "taMiddle"}]})",
     "r.json:1:42: call 1 (TextAlign): \"value\" must be one of taLeft, taRight, taCenter, taJustified"},
    {R"({"calls": [{"set": "CreationDate", "value": "2026-01-05T14:30:00"}]})",
     "r.json:1:45: call 1 (CreationDate): \"value\" must be a date and time with its zone, such as "
     "\"2026-01-05T14:30:00+01:00\" or \"2026-01-05T13:30:00Z\""},
    {R"({"calls": [{"call": "DrawBitmap", "rect": [1, 2, 3], "image": "a.png"}]})",
     "r.json:1:43: call 1 (DrawBitmap): \"rect\" must be an array of four whole numbers [left, top, right, bottom]"},
    {R"({"calls": [{"set": "DocumentLanguage", "value": "en_GB"}]})",
     "r.json:1:49: call 1 (DocumentLanguage): \"value\" must be a language tag, such as en-GB"},
    {R"({"calls": [{"set": "StructureRole", "value": "srHeading7"}]})",
     "r.json:1:46: call 1 (StructureRole): \"value\" must be one of srParagraph, srHeading1, srHeading2, srHeading3, "
     "srHeading4, srHeading5, srHeading6, srNone"},
    {R"({"calls": [{"set": "Font.Style", "value": ["fsBold", "fsItalic", "fsBold"]}]})",
     "r.json:1:66: call 1 (Font.Style): \"value\" names fsBold twice"},
    {R"({"calls": [{"call": "NewLine", "comment": 5}]})",
     "r.json:1:43: call 1 (NewLine): \"comment\" must be a string"},
    {R"({"page": {"comment": "A4"}, "calls": []})", "r.json:1:11: page: unknown argument \"comment\""},
    {R"({"page": {"font": {"call": "NewLine"}}, "calls": []})", "r.json:1:20: page font: unknown argument \"call\""},
    {R"({"$schema": 5, "calls": []})", "r.json:1:13: \"$schema\" must be a string"},
    {R"({"calls": [{"set": "Font.Color", "value": "reddish"}]})",
     "r.json:1:43: call 1 (Font.Color): \"value\" must be a colour: a name such as \"red\" or \"#rrggbb\""},
    // Values out of range
    {R"({"calls": [{"call": "NewLines", "count": 20000}]})",
     "r.json:1:42: call 1 (NewLines): \"count\" must be from 0 to 10000"},
    {R"({"calls": [{"call": "SetYPos", "y": 99999999999999999999}]})",
     "r.json:1:37: call 1 (SetYPos): \"y\" must be from -10000 to 10000"},
    {R"({"calls": [{"call": "SetTabstops", "tabs": [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21]}]})",
     "r.json:1:44: call 1 (SetTabstops): \"tabs\" must be an array of at most 20 whole numbers"},
    // Expressions
    {R"({"calls": [{"call": "SetYPos", "y": "top + 2"}]})",
     "r.json:1:38: call 1 (SetYPos): \"y\": \"top\" is not a value stored by an earlier call"},
    {R"({"calls": [{"call": "GetYPos", "into": "top"}, {"call": "SetYPos", "y": "top +"}]})",
     "r.json:1:79: call 2 (SetYPos): \"y\": expected a number or a name"},
    {R"({"calls": [{"call": "WriteText", "text": "{oops", "format": true}]})",
     "r.json:1:43: call 1 (WriteText): \"text\": '{' without its '}'"},
    // Places inside a formatted text count the file's characters: an escape
    // as written, a character of UTF-8 as one.
    {R"({"calls": [{"call": "WriteText", "format": true, "text": "\t\t\t{x}"}]})",
     "r.json:1:66: call 1 (WriteText): \"text\": \"x\" is not a value stored by an earlier call"},
    {R"({"calls": [{"call": "WriteText", "format": true, "text": "\u00e9{x}"}]})",
     "r.json:1:66: call 1 (WriteText): \"text\": \"x\" is not a value stored by an earlier call"},
    {R"({"calls": [{"call": "WriteText", "format": true, "text": "\ud83d\ude00{x}"}]})",
     "r.json:1:72: call 1 (WriteText): \"text\": \"x\" is not a value stored by an earlier call"},
    {R"({"calls": [{"call": "WriteText", "format": true, "text": "é{x}"}]})",
     "r.json:1:61: call 1 (WriteText): \"text\": \"x\" is not a value stored by an earlier call"},
    {R"({"calls": [{"call": "WriteText", "format": true, "text": "😀{x}"}]})",
     "r.json:1:61: call 1 (WriteText): \"text\": \"x\" is not a value stored by an earlier call"},
    {R"({"calls": [{"call": "WriteText", "format": true, "text": "a\"b{{c}} {x}"}]})",
     "r.json:1:70: call 1 (WriteText): \"text\": \"x\" is not a value stored by an earlier call"},
    {R"({"calls": [{"call": "WriteText", "format": true, "text": "\t{1 +}"}]})",
     "r.json:1:65: call 1 (WriteText): \"text\": expected a number or a name"},
    {R"({"calls": [{"call": "SetYPos", "y": "\t\t\ty"}]})",
     "r.json:1:44: call 1 (SetYPos): \"y\": \"y\" is not a value stored by an earlier call"},
    // Images
    {R"({"calls": [{"call": "DrawBitmap", "rect": [1, 2, 3, 4], "image": "missing.png"}]})",
     "r.json:1:66: call 1 (DrawBitmap): cannot read image \"missing.png\": No such file or directory"},
    {R"({"calls": [{"call": "DrawBitmap", "rect": [1, 2, 3, 4], "image": "https://example.com/logo.png"}]})",
     "r.json:1:66: call 1 (DrawBitmap): \"https://example.com/logo.png\" is a URL; images are read only from files or "
     "inline data"},
    {R"({"calls": [{"call": "DrawBitmap", "rect": [1, 2, 3, 4], "image": "file:///etc/logo.png"}]})",
     "r.json:1:66: call 1 (DrawBitmap): \"file:///etc/logo.png\" is a URL; images are read only from files or inline "
     "data"},
    {R"({"calls": [{"call": "DrawBitmap", "rect": [1, 2, 3, 4], "image": "data:image/png;base64,!!!"}]})",
     "r.json:1:66: call 1 (DrawBitmap): the inline image data is not valid base64"},
    {R"({"calls": [{"call": "DrawBitmap", "rect": [1, 2, 3, 4], "image": "data:image/png;base64,aGVsbG8="}]})",
     "r.json:1:66: call 1 (DrawBitmap): cannot read the inline image: not a PNG, JPEG or SVG image"},
};

// These programs are read and never laid out, so each fault has to be found from the text alone.
// The position is that of the offending key or value where there is one. An absent argument has no
// place of its own, so its position is the opening brace of the call: in the case lacking "text"
// in its second call, that brace is character 33. The file name r.json is not given here; it comes
// from ReadError.
TEST(ProgramErrors, EachFaultIsNamedWithItsPositionAndCall) {
    // Images resolve against an empty folder, so a missing file is missing.
    QTemporaryDir folder;
    // Columns count characters and not bytes. In the case with invalid UTF-8, the string's opening
    // quote is column 42, "caf" takes 43 to 45, the two bytes of the accented letter share 46, and
    // the stray byte is reported at 47. EXPECT_EQ lets the loop go on after a mismatch, and the
    // program is printed to tell which case failed.
    for (const TErrorCase& c : ReadErrors)
        EXPECT_EQ(ReadError(c.Text, folder.path()).toStdString(), c.Message) << c.Text;
}

// A key repeated in an object of many keys is found where it repeats, past
// the few keys a call has and in a document that is read only to be checked.
TEST(ProgramErrors, ARepeatedKeyIsFoundInALongObject) {
    // The "call" key comes on top of these counts, so the objects hold 4, 9, 10 and 41 different
    // keys before one is repeated. The repeated key is number keys / 2, which gives k1, k4, k4 and
    // k20: it lies inside the run, neither the first key nor the last.
    for (const int keys : {3, 8, 9, 40}) {
        QString members;
        // A single arg() fills both places marked %1, so key and value carry the same number, as
        // in "k2": 2. Each member ends with a comma and a space, which lets the repeated key
        // follow directly.
        for (int i = 0; i < keys; ++i) members += QStringLiteral("\"k%1\": %1, ").arg(i);
        // The chained arg() calls depend on the members holding no percent sign: the first call
        // puts them in for %1, and the second must then find %2 as the lowest marker left.
        const QString text =
            QStringLiteral("{\"calls\": [{\"call\": \"NewLine\", %1\"k%2\": 0}]}").arg(members).arg(keys / 2);
        // The expected column is worked out from the text. The last colon follows the repeated
        // key, and two characters before it is the key's last digit, so searching backwards from
        // there skips the closing quote and finds the opening one; adding 1 turns the index into a
        // column. With 3 keys the members fill columns 32 to 58, and the second "k1" is expected
        // at 59. The text has no line break, so the line is 1.
        EXPECT_EQ(ReadError(text.toUtf8()).toStdString(),
                  QStringLiteral("r.json:1:%1: malformed JSON: duplicate key \"k%2\"")
                      .arg(text.lastIndexOf(u'"', text.lastIndexOf(u':') - 2) + 1)
                      .arg(keys / 2)
                      .toStdString())
            << keys << " keys";
    }
}

// The file exists and its name ends in .png, yet it must be refused, so the contents decide and
// not the extension. The message differs from the one for a file that cannot be found.
TEST(ProgramErrors, AnImageThatIsNoPictureIsRefused) {
    QTemporaryDir folder;
    QFile text(folder.filePath("notes.png"));
    // The write is checked as well as the opening, since an empty or absent file would put a
    // different input to the test. ASSERT_TRUE ends the test here in that case.
    ASSERT_TRUE(text.open(QIODevice::WriteOnly) && text.write("plain words") > 0);
    // QFile buffers what is written; closing flushes it, so that the reader finds the words on
    // disk.
    text.close();
    // The relative image name is resolved against the folder passed as the second argument. Column
    // 66 is the opening quote of the image's value, counted in the whole program that ProgramText
    // builds around the call.
    EXPECT_EQ(
        ReadError(ProgramText(R"({"call": "DrawBitmap", "rect": [1, 2, 3, 4], "image": "notes.png"})"), folder.path()),
        "r.json:1:66: call 1 (DrawBitmap): cannot read image \"notes.png\": not a PNG, JPEG or SVG image");
}

// Errors found while the report is laid out: the component's own, and an
// expression's value out of its range, name the call that raised them.
class ProgramRunErrors : public LeavesTest {};

// One component, made once by Create(), serves all the cases in turn, so a run that fails must not
// spoil the next. The third case stops with a group still open and text written, and the fourth
// still expects GetYPos to give 10, as its message shows: 10 + 20000 is 20010.
TEST_F(ProgramRunErrors, LayoutErrorsNameTheirCall) {
    Create();
    // Each position here is the opening brace of the call, even where an argument's value is at
    // fault; a range error found while reading points at the value instead. The division case
    // needs the raw string delimiter x, because its text contains a closing parenthesis followed
    // by a quote, which would end a plain raw string early.
    const TErrorCase cases[] = {
        {R"({"calls": [{"call": "NewLine"},
  {"call": "SetTabstops", "tabs": [30, 20, 40]}]})",
         "r.json:2:3: call 2 (SetTabstops): Tabs stops must be in ascending order"},
        {R"({"calls": [{"call": "AddColumn", "left": 10, "right": 50}, {"call": "AddColumn", "left": 40, "right": 80}]})",
         "r.json:1:60: call 2 (AddColumn): Columns overlap!"},
        {R"({"calls": [{"call": "WriteText", "text": "x"}, {"call": "BeginGroup"}, {"call": "BeginGroup"}]})",
         "r.json:1:72: call 3 (BeginGroup): Group already started!"},
        {R"({"calls": [{"call": "GetYPos", "into": "y"}, {"call": "SetYPos", "y": "y + 20000"}]})",
         "r.json:1:46: call 2 (SetYPos): \"y\" must be from -10000 to 10000 (it is 20010)"},
        {R"x({"calls": [{"call": "GetYPos", "into": "y"}, {"call": "SetYPos", "y": "10 / (y - y)"}]})x",
         "r.json:1:46: call 2 (SetYPos): division by zero"},
        {R"({"calls": [{"call": "DrawBarcode", "type": "btEan13", "text": "40063813339x", "rect": [10, 10, 60, 30]}]})",
         "r.json:1:12: call 1 (DrawBarcode): The barcode data is refused: Error 284: Invalid character in data "
         "(digits and \"+\" only)"},
        {R"({"calls": [{"call": "AddLink", "rect": [10, 10, 60, 20], "url": "file:///etc/passwd"}]})",
         "r.json:1:12: call 1 (AddLink): A link opens only http, https and mailto URLs, such as "
         "\"https://example.org/\" or \"mailto:office@example.org\"; \"file:///etc/passwd\" is none."},
    };
    for (const TErrorCase& c : cases) {
        // Reading stands outside the try block, so an error thrown at this stage is not caught
        // below and cannot pass for a layout error. These programs must read without fault.
        const TLoadedProgram program = ReadProgram(c.Text);
        try {
            RunReportProgram(program, *Leaves);
            // Reached only when the run throws nothing. The failure is recorded without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.Text;
        } catch (const TProgramError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
        }
    }
}

// The command refuses a faulty program with status 2, its message, and no file.
TEST(ProgramErrors, TheCommandWritesNothingForAFaultyProgram) {
    // The commands run with this folder as their directory, so the relative names of input and
    // output both lie in it, and it is removed with its contents when the test ends.
    QTemporaryDir folder;
    QFile file(folder.filePath("bad.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ProgramText(R"({"call": "WriteText", "text": "fine"},
{"call": "WriteColumns", "values": "Oak"})"));
    file.close();
    // Each command is paired with the path it would create. QFileInfo::exists() is true for a
    // folder as well as a file, so the same check serves both the PDF and the pages.
    const struct {
        QStringList Arguments;
        QString Output;
    } commands[] = {{{"pdf", "bad.json", "-o", "out.pdf"}, "out.pdf"}, {{"png", "bad.json", "-o", "pages"}, "pages"}};
    for (const auto& c : commands) {
        const TCommandRun run = RunLeaves(c.Arguments, folder.path());
        EXPECT_EQ(run.Exit, 2);
        // The command puts its own name before the message and uses the file name given as its
        // argument. Trimming drops the line end.
        EXPECT_EQ(run.Err.trimmed(),
                  "leaves: bad.json:2:36: call 2 (WriteColumns): \"values\" must be an array of strings");
        EXPECT_FALSE(QFileInfo::exists(folder.filePath(c.Output))) << c.Output.toStdString();
    }
    // A layout error, too, leaves no file.
    file.open(QIODevice::WriteOnly);
    // Opening with WriteOnly alone truncates the file, so this program replaces the earlier one.
    // It reads without fault and fails at its third call, after text has already been laid out,
    // which tests that a report broken off midway leaves no partial file.
    file.write(ProgramText(R"({"call": "WriteText", "text": "x"}, {"call": "BeginGroup"}, {"call": "BeginGroup"})"));
    file.close();
    const TCommandRun run = RunLeaves({"pdf", "bad.json", "-o", "out.pdf"}, folder.path());
    EXPECT_EQ(run.Exit, 2);
    EXPECT_EQ(run.Err.trimmed(), "leaves: bad.json:1:72: call 3 (BeginGroup): Group already started!");
    // The output has the same name as in the first command, so a file left by either run would
    // fail this check.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("out.pdf")));
    // So does a sheet too narrow for the default margins: its first page cannot begin.
    file.open(QIODevice::WriteOnly);
    // The program is written out in full because it needs a "page" key beside its calls. The sheet
    // is 10 mm wide and 80 mm high, and both the paper and the count of 16 pass the reader.
    file.write(R"({"page": {"paper": [10, 80]}, "calls": [{"call": "NewLines", "count": 16}]})");
    file.close();
    const TCommandRun narrow = RunLeaves({"pdf", "bad.json", "-o", "out.pdf"}, folder.path());
    EXPECT_EQ(narrow.Exit, 2);
    // The cause lies in the page settings, but it comes to light when the first page begins, so
    // the message names the first call and the position of its opening brace, column 41.
    EXPECT_EQ(narrow.Err.trimmed(), "leaves: bad.json:1:41: call 1 (NewLines): Margins leave no room for text");
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("out.pdf")));
}

}  // namespace
