// SPDX-License-Identifier: MIT
// The `leaves` command as a user runs it: outputs, page selection, standard
// input and output, the word list, printing through a private CUPS scheduler,
// and its arguments.
#include "CupsScheduler.h"
#include "OutOfMemory.h"
#include "PageSelection.h"
#include "PdfTools.h"
#include "ProgramTestSupport.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

using namespace leaves;

namespace {

// Three pages, one line each.
const QByteArray ThreePages = ProgramText(R"({"call": "WriteText", "text": "Page one: alpha"}, {"call": "NewPage"},
    {"call": "WriteText", "text": "Page two: bravo"}, {"call": "NewPage"}, {"call": "WriteText", "text": "Page three: charlie"})");

class LeavesCommand : public ::testing::Test {
protected:
    void SetUp() override {
        if (!PdfToolsInstalled()) GTEST_SKIP() << "poppler-utils is not installed (tools/setup installs it)";
        Write("three.json", ThreePages);
    }
    void Write(const QString& name, const QByteArray& text) {
        QFile file(Folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    }
    TCommandRun Run(const QStringList& arguments, const QByteArray& input = {}) {
        return RunLeaves(arguments, Folder.path(), input);
    }
    QStringList Files(const QString& folder) {
        return QDir(Folder.filePath(folder)).entryList(QDir::Files | QDir::Hidden);
    }
    // Files and folders, hidden ones too.
    QStringList Entries() {
        return QDir(Folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir Folder;
};

TEST_F(LeavesCommand, PdfOfTheChosenPages) {
    const TCommandRun run = Run({"pdf", "three.json", "-o", "out.pdf", "--pages", "3,1"});
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    EXPECT_EQ(run.Err.trimmed(), "leaves: wrote 2 pages to out.pdf");
    // The pages come out in the order they were asked for, 3 before 1, not in the order of the
    // report.
    EXPECT_EQ(PdfPageTexts(Folder.filePath("out.pdf")), (QStringList{"Page three: charlie", "Page one: alpha"}));
    EXPECT_TRUE(PdfInfo(Folder.filePath("out.pdf"), "Page size").endsWith("(A4)"));
    // The default name comes from the program's; --paper and --landscape override the program's sheet.
    ASSERT_EQ(Run({"pdf", "three.json", "--paper", "letter", "--landscape", "--quiet"}).Exit, 0);
    // Letter is 8.5 by 11 inches; at 72 points an inch that is 612 by 792, and landscape puts the
    // longer side first.
    EXPECT_TRUE(PdfInfo(Folder.filePath("three.pdf"), "Page size").startsWith("792 x 612"))
        << PdfInfo(Folder.filePath("three.pdf"), "Page size").toStdString();
}

TEST_F(LeavesCommand, TaggedPdfByOptionOrProgram) {
    Write("tagged.json", ProgramText(R"({"set": "DocumentLanguage", "value": "de-CH"},
        {"set": "StructureRole", "value": "srHeading2"}, {"call": "WriteText", "text": "Title"},
        {"set": "StructureRole", "value": "srParagraph"}, {"call": "WriteText", "text": "Body"},
        {"set": "NextPictureAltText", "value": "unused: the call's own wins"},
        {"call": "DrawBitmap", "rect": [20, 40, 40, 60], "alt": "A dot",
         "image": "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg=="})"));
    const QString pdf = Folder.filePath("tagged.pdf");
    ASSERT_EQ(Run({"pdf", "tagged.json", "--quiet"}).Exit, 0);
    EXPECT_EQ(PdfInfo(pdf, "Tagged"), "no");
    EXPECT_TRUE(PdfJson(pdf).contains(R"("/Lang": "u:de-CH")")) << "the language whether tagged or not";
    const TCommandRun run = Run({"pdf", "tagged.json", "--tagged", "--quiet"});
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    EXPECT_EQ(PdfStructText(pdf).toStdString(),
              "Document\n  H2 (block)\n    \"Title\"\n  P (block)\n    \"Body\"\n  Figure\n    \"\"\n");
    EXPECT_TRUE(PdfJson(pdf).contains(R"("/Alt": "u:A dot")"));
    // The program's own property does the same.
    Write("own.json", ProgramText(R"({"set": "TaggedPdf", "value": true}, {"call": "WriteText", "text": "Body"})"));
    ASSERT_EQ(Run({"pdf", "own.json", "--quiet"}).Exit, 0);
    EXPECT_EQ(PdfStructText(Folder.filePath("own.pdf")).toStdString(), "Document\n  P (block)\n    \"Body\"\n");
}

TEST_F(LeavesCommand, TheTaggedSampleReportListsItsStructureInWritingOrder) {
    const QString pdf = Folder.filePath("sample.pdf");
    const TCommandRun run = RunLeaves({"pdf", "sample-report.json", "--tagged", "-o", pdf}, ExamplesFolder());
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    EXPECT_EQ(PdfCheckProblems(pdf), QString());
    const QString text = PdfStructText(pdf);
    qsizetype at = 0;
    for (const char* part :
         {"  H1 (block)\n    \"Tab Demo\"", "  P (block)\n    \"Paper width = ", "  H1 (block)\n    \"Chapter One\"",
          "  P (block)\n    \"The quick brown fox", "  Table (block)\n    TR\n      TH:", "\"Quantity\"",
          "      TD\n        \"Oak bookcase", "  Figure\n", "  P (block)\n    \"Enter here!\"",
          "  H1 (block)\n    \"Chapter Two\"", "  P (block)\n    \"The End!\""}) {
        const qsizetype found = text.indexOf(part, at);
        EXPECT_GE(found, 0) << part << " after offset " << at << " in\n" << text.toStdString();
        if (found >= 0) at = found;
    }
    // The header and footer are page furniture.
    EXPECT_FALSE(text.contains("quick TLeaves demo") || text.contains("Page 1")) << text.toStdString();
    EXPECT_EQ(text.count("TH:"), 3) << "the headings once, not on every page";
    EXPECT_TRUE(PdfJson(pdf).contains(R"("/Alt": "u:A green hill with a tree under the sun")"));
}

TEST_F(LeavesCommand, StandardInputAndOutput) {
    const TCommandRun run = Run({"pdf", "-", "-o", "-"}, ThreePages);
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.startsWith("%PDF-"));
    EXPECT_TRUE(run.Err.trimmed().isEmpty()) << run.Err.toStdString();
    Write("piped.pdf", run.Out);
    EXPECT_EQ(PdfInfo(Folder.filePath("piped.pdf"), "Pages"), "3");
    // One page as PNG to standard output.
    const TCommandRun png = Run({"png", "-", "-o", "-", "--pages", "2"}, ThreePages);
    ASSERT_EQ(png.Exit, 0) << png.Err.toStdString();
    EXPECT_EQ(QImage::fromData(png.Out, "PNG").size(), QSize(794, 1123));
    // A faulty program on standard input is named as such.
    const TCommandRun bad = Run({"pdf", "-", "-o", "-"}, "{\"calls\": [");
    EXPECT_EQ(bad.Exit, 2);
    EXPECT_EQ(bad.Err.trimmed(), "leaves: <stdin>:1:12: malformed JSON: unexpected end of the document");
    EXPECT_TRUE(bad.Out.isEmpty());
}

// Options in the usual forms: joined to their value, with "=", compacted,
// and "--" before a program whose name begins with a dash.
TEST_F(LeavesCommand, OptionsInTheUsualForms) {
    Write("-odd.json", ThreePages);
    const struct {
        QStringList Arguments;
        const char* Output;
    } cases[] = {
        {{"pdf", "three.json", "-ojoined.pdf"}, "joined.pdf"},
        {{"pdf", "three.json", "--output=equals.pdf"}, "equals.pdf"},
        {{"pdf", "three.json", "-qo", "compacted.pdf"}, "compacted.pdf"},
        {{"pdf", "-o", "dashed.pdf", "--", "-odd.json"}, "dashed.pdf"},
    };
    for (const auto& c : cases) {
        const TCommandRun run = Run(c.Arguments);
        EXPECT_EQ(run.Exit, 0) << c.Arguments.join(' ').toStdString() << ": " << run.Err.toStdString();
        EXPECT_EQ(PdfInfo(Folder.filePath(c.Output), "Pages"), "3") << c.Output;
    }
}

// A program read from standard input goes out on standard output unasked
// only when that is no terminal.
TEST_F(LeavesCommand, StandardInputToATerminalNeedsAnOutput) {
    if (QStandardPaths::findExecutable("script").isEmpty()) GTEST_SKIP() << "script (util-linux) is not installed";
    // The command's path follows the script as $0.
    const TCommandRun run = RunLeaves(
        {}, Folder.path(), {}, {"sh", "-c", R"(script -qec "'$0' pdf - < three.json; echo status \$?" /dev/null)"});
    // The terminal joins standard error to standard output.
    EXPECT_TRUE(
        run.Out.contains("leaves: -o FILE is needed for a program read from standard input: standard output "
                         "is a terminal"))
        << run.Out.toStdString();
    EXPECT_TRUE(run.Out.contains("status 2")) << run.Out.toStdString();
}

// A run that succeeds with --quiet says nothing, whatever Qt would say about
// the session: without XDG_RUNTIME_DIR it warns of it.
TEST_F(LeavesCommand, AQuietRunSaysNothing) {
    Write("words.txt", "page\n");
    const QStringList noRuntimeFolder = {"env", "-u", "XDG_RUNTIME_DIR"};
    for (const QStringList& arguments : {QStringList{"pdf", "three.json", "-q"},
                                         {"png", "three.json", "-o", "pages", "--pages", "1", "-q"},
                                         {"words", "three.json", "--dictionary", "words.txt", "-q"}}) {
        const TCommandRun run = RunLeaves(arguments, Folder.path(), {}, noRuntimeFolder);
        EXPECT_EQ(run.Exit, 0) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.Err, "") << arguments.join(' ').toStdString();
    }
}

// One file a page, numbered with as many digits as the last page has, at the
// pixel size of the resolution asked for (A4: 210 by 297 mm).
TEST_F(LeavesCommand, PngCountAndSize) {
    // At 300 dots an inch, 210 / 25.4 * 300 = 2480.3 gives 2480 and 297 / 25.4 * 300 = 3507.9
    // gives 3508. The open range 2- runs to the last page, and files keep the page's number in the
    // report, so that case starts at page-2.png.
    const struct {
        QStringList Arguments;
        QStringList Files;
        QSize Size;
    } cases[] = {
        {{"--dpi", "96"}, {"page-1.png", "page-2.png", "page-3.png"}, {794, 1123}},
        {{"--dpi", "300", "--pages", "2-"}, {"page-2.png", "page-3.png"}, {2480, 3508}},
    };
    for (const auto& c : cases) {
        // Each case gets its own folder, such as png--dpi96, so files of an earlier case cannot
        // blur the list. The test does not create it; the command has to.
        const QString folder = "png" + c.Arguments.join("");
        const TCommandRun run = Run(QStringList{"png", "three.json", "-o", folder} + c.Arguments);
        ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
        EXPECT_EQ(Files(folder), c.Files);
        for (const QString& name : c.Files) {
            const QImage page(Folder.filePath(folder + "/" + name));
            EXPECT_EQ(page.size(), c.Size) << name.toStdString();
            // PNG stores its resolution in dots per metre: 96 / 0.0254 = 3779.5 is rounded to
            // 3780. Arguments[1] must therefore be the --dpi value, so a new case has to begin
            // with that option.
            EXPECT_EQ(page.dotsPerMeterX(), qRound(c.Arguments[1].toInt() / 0.0254));
        }
    }
    QStringList twelve;
    // Eleven texts, each followed by a new page, and one last text make twelve pages, enough to
    // need two digits in the file names.
    for (int i = 0; i < 11; ++i) twelve << R"({"call": "WriteText", "text": "x"}, {"call": "NewPage"})";
    Write("twelve.json", ProgramText(twelve.join(", ") + R"(, {"call": "WriteText", "text": "last"})"));
    // 10 is the lowest resolution the option accepts and keeps the images small, as only their
    // names matter here.
    ASSERT_EQ(Run({"png", "twelve.json", "-o", "twelve", "--pages", "1,12", "--dpi", "10"}).Exit, 0);
    EXPECT_EQ(Files("twelve"), (QStringList{"page-01.png", "page-12.png"}));
}

// Calls the two steps directly, without a process. ParsePageSelection checks the form of the text
// and knows no page count; SelectPages then expands its spans against the count. Either one gives
// an empty result on failure and puts the reason into error.
TEST(PageSelection, ListsAndRanges) {
    const struct {
        const char* Text;
        int PageCount;
        std::vector<int> Pages;
    } good[] = {
        {"2-5,9", 9, {2, 3, 4, 5, 9}},
        {"7-", 9, {7, 8, 9}},
        {" 3 , 1 ", 3, {3, 1}},
        {"4-4", 4, {4}},
    };
    // Blanks around a part are ignored and the order given is kept, so " 3 , 1 " yields 3, then 1.
    // A range may start and end on the same page, as 4-4 does.
    for (const auto& c : good) {
        QString error;
        const auto spans = ParsePageSelection(c.Text, error);
        ASSERT_TRUE(spans) << c.Text << ": " << error.toStdString();
        const auto pages = SelectPages(*spans, c.PageCount, error);
        ASSERT_TRUE(pages) << c.Text << ": " << error.toStdString();
        EXPECT_EQ(*pages, c.Pages) << c.Text;
    }
    // For an empty part the message quotes the whole text, since there is nothing else to show;
    // the other messages quote the part at fault. A leading minus does not mean a range open at
    // its start, and a number too large for an int is refused instead of wrapping round.
    const struct {
        const char* Text;
        const char* Error;
    } bad[] = {
        {"", "--pages \"\" has an empty part"},
        {"2,,5", "--pages \"2,,5\" has an empty part"},
        {"3,", "--pages \"3,\" has an empty part"},
        {"5-2", "--pages: \"5-2\" is reversed; write 2-5"},
        {"0", "--pages: \"0\" names page 0; pages count from 1"},
        {"-3", "--pages: \"-3\" is not a page number or a range such as 2-5"},
        {"two", "--pages: \"two\" is not a page number or a range such as 2-5"},
        {"1-2-3", "--pages: \"1-2-3\" is not a page number or a range such as 2-5"},
        {"99999999999", "--pages: \"99999999999\" is not a page number or a range such as 2-5"},
    };
    for (const auto& c : bad) {
        // A fresh string for each case, so a message left by the previous one cannot satisfy the
        // comparison.
        QString error;
        EXPECT_FALSE(ParsePageSelection(c.Text, error)) << c.Text;
        EXPECT_EQ(error, c.Error);
    }
    QString error;
    // The form is fine, but the span from 2 to 4 runs past a report of 3 pages, which only this
    // second step can notice.
    EXPECT_FALSE(SelectPages({{2, 4}}, 3, error));
    EXPECT_EQ(error, "--pages: page 4 is past the end; the report has 3 pages");
    // The first span covers pages 1 and 2 and the second starts at 2 again. The repeat is refused,
    // not silently dropped.
    EXPECT_FALSE(SelectPages({{1, 2}, {2, 0}}, 3, error));
    EXPECT_EQ(error, "--pages: page 2 is named twice");
}

// What the command says when it cannot do what it is asked, with its exit
// status: 2 for bad arguments or a bad program, 1 for a run that failed. Its
// standard error holds its own lines only (and any sanitizer's), none of
// Qt's, and nothing is written beside the inputs.
TEST_F(LeavesCommand, MessagesAndExitStatus) {
    Write("huge.json",
          ProgramText(R"({"call": "WriteText", "text": ")" + QString(BeyondTheAllocationCap, u'x') + R"("})"));
    Write("tall.json", R"({"page": {"paper": [10000, 10000], "resolution": 96}, "calls": []})");
    Write("report.pdf", ThreePages);  // a program, whatever its name says
    Write("page-1.png", ThreePages);
    ASSERT_TRUE(QFile::link("three.json", Folder.filePath("link.json")));
    const QStringList inputs = Entries();
    const auto contents = [&] {
        QStringList all;
        for (const QString& name : inputs) {
            QFile file(Folder.filePath(name));
            all.append(file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().toBase64()) : name);
        }
        return all;
    };
    const QStringList inputContents = contents();
    // The command and its arguments follow a shell's script as $0 and $@.
    const auto shell = [](const QString& script) { return QStringList{"sh", "-c", script + " \"$0\" \"$@\""}; };
    const QStringList fullDisk = shell("trap '' XFSZ; ulimit -f 1; exec");
    const QStringList fullStandardOutput = shell("exec >/dev/full; exec");
    const QStringList outOfMemory = {"env", "ASAN_OPTIONS=" + CappedAllocationOptions()};
    const QStringList noDisplay = {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM"};
    const struct {
        QStringList Arguments;
        int Exit;
        const char* Error;  // the start of the message; none: any
        QStringList Launcher = {};
    } cases[] = {
        {{"pdf", "three.json", "-o", "out.pdf", "--pages", "4"},
         2,
         "--pages: page 4 is past the end; the report has 3 pages"},
        {{"pdf", "three.json", "-o", "out.pdf", "--pages", "3-1"}, 2, "--pages: \"3-1\" is reversed; write 1-3"},
        {{"pdf", "three.json", "-o", "out.pdf", "--paper", "A9"},
         2,
         "--paper: unknown paper \"A9\"; known are A3, A4, A5, A6, B4, B5, Letter, Legal, Executive, Tabloid"},
        {{"pdf", "three.json", "-o", "out.pdf", "--dpi", "96"}, 2, "--dpi does not apply to \"pdf\""},
        {{"png", "three.json", "--tagged"}, 2, "--tagged does not apply to \"png\""},
        {{"png", "three.json", "-o", "out.pdf", "--dpi", "0"}, 2, "--dpi must be a whole number from 10 to 2400"},
        {{"pdf", "three.json", "-o", "out.pdf", "--frobnicate"}, 2, "unknown option --frobnicate"},
        {{"fax", "three.json"}, 2, "unknown command \"fax\""},
        {{"pfd", "three.json"}, 2, "unknown command \"pfd\"; did you mean \"pdf\"?"},
        {{"pdf", "three.json", "--outptu", "out.pdf"}, 2, "unknown option --outptu; did you mean --output?"},
        {{"pdf", "--", "three.json", "-o", "out.pdf"}, 2, "unexpected argument \"-o\""},
        {{"pdf"}, 2, "no report program given"},
        {{"words", "three.json", "--dictionary", "missing.txt"}, 2, nullptr},
        {{"pdf", "missing.json", "-o", "out.pdf"}, 2, "missing.json: cannot read: No such file or directory"},
        {{"png", "three.json", "-o", "-"}, 2, "Standard output takes one PNG; choose its page with --pages."},
        // The output is the program: by its name, another spelling, a link, the default name, a page's name.
        {{"pdf", "three.json", "-o", "three.json"},
         2,
         "three.json is the report program itself; choose another output"},
        {{"pdf", "three.json", "-o", "./three.json"},
         2,
         "./three.json is the report program itself; choose another output"},
        {{"pdf", "three.json", "-o", "link.json"}, 2, "link.json is the report program itself; choose another output"},
        {{"pdf", "report.pdf"}, 2, "report.pdf is the report program itself; choose another output"},
        {{"png", "page-1.png", "-o", "."}, 2, "./page-1.png is the report program itself; choose another output"},
        {{"png", "tall.json", "-o", ".", "--dpi", "2400"},
         2,
         "page 1 is too large at 2400 dpi (944875 x 944875 pixels)"},
        {{"png", "three.json", "-o", "."}, 1, "Cannot write ./page-1.png: File too large", fullDisk},
        {{"png", "three.json", "-o", "-", "--pages", "1"},
         1,
         "Cannot write to standard output: No space left on device",
         fullStandardOutput},
        {{"pdf", "three.json", "-o", "-"},
         1,
         "Cannot write to standard output: No space left on device",
         fullStandardOutput},
        {{"pdf", "huge.json", "-o", "out.pdf"}, 1, "out of memory", outOfMemory},
        {{"pdf", "three.json", "-o", "out.pdf"},
         1,
         "No fonts are available on this display platform",
         {"env", "QT_QPA_PLATFORM=minimal"}},
        {{"preview", "three.json"}, 1, "no display is available (set DISPLAY)", noDisplay},
        // A display that cannot be reached.
        {{"preview", "three.json"},
         1,
         "no display is available (set DISPLAY)",
         noDisplay + QStringList{"DISPLAY=" + Folder.filePath("no-such-display")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Arguments.join(' ').toStdString());
        if (c.Launcher == outOfMemory && !AllocationsCanBeCapped()) continue;
        const TCommandRun run = RunLeaves(c.Arguments, Folder.path(), {}, c.Launcher);
        EXPECT_EQ(run.Exit, c.Exit);
        const QStringList lines = run.Err.split(u'\n', Qt::SkipEmptyParts);
        for (const QString& line : lines) {
            EXPECT_TRUE(line.startsWith("leaves: ") || line == "Try 'leaves --help'." || line.startsWith("=="))
                << line.toStdString();
        }
        if (c.Error) {
            ASSERT_FALSE(lines.filter(QRegularExpression("^leaves: ")).isEmpty()) << run.Err.toStdString();
            EXPECT_TRUE(
                lines.filter(QRegularExpression("^leaves: ")).first().startsWith(QStringLiteral("leaves: ") + c.Error))
                << run.Err.toStdString();
        }
        EXPECT_EQ(Entries(), inputs);
        EXPECT_EQ(contents(), inputContents);
    }
    const TCommandRun help = Run({"--help"});
    EXPECT_EQ(help.Exit, 0);
    EXPECT_TRUE(help.Out.startsWith("Usage: leaves COMMAND REPORT.json [OPTIONS]"));
}

TEST_F(LeavesCommand, AnOutputThatCannotBeWrittenFailsWithOne) {
    const TCommandRun run = Run({"pdf", "three.json", "-o", "no/such/folder/out.pdf"});
    // The arguments are well formed and the report is readable; only writing fails, hence 1 and
    // not 2.
    EXPECT_EQ(run.Exit, 1);
    EXPECT_TRUE(run.Err.startsWith("leaves: Cannot write no/such/folder/out.pdf")) << run.Err.toStdString();
}

// Outputs a user may not write, and a folder: exit 1 with the system's reason;
// what was there stays as it was, with nothing beside it. Run as nobody when
// the tests run as root, who may write anywhere.
TEST_F(LeavesCommand, AReadOnlyOutputOrAFolderFailsWithOne) {
    const bool root = ::geteuid() == 0;
    // Only root needs setpriv, to step down to another user. An ordinary user is already bound by
    // the file modes and runs the test without it.
    if (root && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        GTEST_SKIP() << "setpriv (util-linux) is needed to run the command as another user";
    ASSERT_TRUE(QDir(Folder.path()).mkdir("folder"));
    ASSERT_TRUE(QDir(Folder.path()).mkdir("shut"));
    Write("read-only.pdf", "old");
    // QTemporaryDir makes its folder accessible to the owner alone, so "." is opened up to let the
    // other user in. It must be writable too: then read-only.pdf could be replaced through its
    // folder, and the test shows that its own mode is respected. Mode 0555 lets the user enter and
    // list "shut" but not create files in it.
    for (const auto& [name, mode] : {std::pair{".", 0777}, {"read-only.pdf", 0444}, {"shut", 0555}})
        ASSERT_EQ(::chmod(QFile::encodeName(Folder.filePath(name)).constData(), static_cast<mode_t>(mode)), 0);
    // Dropping the supplementary groups as well keeps root's group rights from opening the files.
    // An empty list makes RunLeaves start the command directly.
    const QStringList asUser =
        root ? QStringList{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"} : QStringList{};
    const struct {
        const char* File;
        const char* Reason;
    } cases[] = {
        {"folder", "Is a directory"}, {"read-only.pdf", "Permission denied"}, {"shut/out.pdf", "Permission denied"}};
    for (const auto& c : cases) {
        const TCommandRun run = RunLeaves({"pdf", "three.json", "-o", c.File}, Folder.path(), {}, asUser);
        EXPECT_EQ(run.Exit, 1) << c.File;
        // The whole message is compared, so the reason must be the one for this target: a folder
        // is reported as such, not as a matter of permission.
        EXPECT_EQ(run.Err.trimmed().toStdString(), std::string("leaves: Cannot write ") + c.File + ": " + c.Reason);
    }
    // The two folders are missing from this list because Files leaves folders out; a temporary
    // file left beside the target would appear.
    EXPECT_EQ(Files("."), (QStringList{"read-only.pdf", "three.json"}));
    EXPECT_EQ(Files("folder"), QStringList());
    EXPECT_EQ(Files("shut"), QStringList());
    QFile kept(Folder.filePath("read-only.pdf"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The old content proves that the file was not truncated before the write was refused.
    EXPECT_EQ(kept.readAll(), "old");
}

// A read-only file system, mounted for the command alone where the system
// lets this user make a mount of its own: the old file stays, no new one comes.
TEST_F(LeavesCommand, AnOutputOnAReadOnlyFileSystemFailsWithOne) {
    QProcess probe;
    // Tries the same kind of private mount with the harmless command true. If unshare is missing
    // or the system forbids it, the test is skipped instead of failing for a reason outside the
    // command.
    probe.start(QStringLiteral("unshare"), {"--map-root-user", "--mount", "true"});
    if (!probe.waitForFinished(10000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        GTEST_SKIP() << "no private mount may be made here: " << probe.readAllStandardError().trimmed().toStdString();
    // The mount point has to exist before the script runs.
    ASSERT_TRUE(QDir(Folder.path()).mkdir("disk"));
    // The command's path and arguments follow the script as $0 and $@.
    const QString script = QStringLiteral(
        "mount -t tmpfs none disk && echo old > disk/old.pdf && mount -o remount,ro disk || exit 9; "
        "for target in disk/old.pdf disk/new.pdf; do \"$0\" \"$@\" -o $target; echo $?; done; ls -A disk; cat "
        "disk/old.pdf");
    // The script is the last launcher element, so the command path that RunLeaves appends lands
    // right behind it, where sh -c takes $0 from.
    const TCommandRun run = RunLeaves({"pdf", "three.json"}, Folder.path(), {},
                                      {"unshare", "--map-root-user", "--mount", "sh", "-c", script});
    // Two exit codes of 1, one for each target, then the listing with old.pdf alone, then its
    // unchanged content.
    EXPECT_EQ(run.Out, "1\n1\nold.pdf\nold\n");
    // The messages follow the order of the loop: the existing file first, then the new one.
    EXPECT_EQ(run.Err.trimmed().toStdString(),
              "leaves: Cannot write disk/old.pdf: Read-only file system\n"
              "leaves: Cannot write disk/new.pdf: Read-only file system");
}

// Ended by a signal while it writes PNG pages, the command leaves neither its
// hidden staging folder nor any page, and ends by that signal.
TEST_F(LeavesCommand, PngPagesInterruptedLeaveNothing) {
    QStringList pages;
    for (int i = 0; i < 40; ++i)
        pages << QStringLiteral(R"({"call": "WriteText", "text": "Page %1"}, {"call": "NewPage"})").arg(i);
    Write("many.json", ProgramText(pages.join(", ") + R"(, {"call": "NewLine"})"));
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        const QString folder = Folder.filePath(QStringLiteral("pages-%1").arg(signal));
        QProcess leaves;
        leaves.setWorkingDirectory(Folder.path());
        leaves.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        leaves.start(LEAVES_COMMAND, {"png", "many.json", "-o", folder, "--dpi", "300", "-q"});
        ASSERT_TRUE(leaves.waitForStarted());
        // Once the first page is in the staging folder.
        QElapsedTimer clock;
        clock.start();
        const auto staged = [&] {
            for (const QString& name : QDir(folder).entryList({".leaves-*"}, QDir::Dirs | QDir::Hidden))
                if (!QDir(folder + "/" + name).entryList(QDir::Files).isEmpty()) return true;
            return false;
        };
        while (!staged() && leaves.state() == QProcess::Running && !clock.hasExpired(60000)) QThread::msleep(5);
        ASSERT_TRUE(staged()) << "no page was staged";
        ASSERT_EQ(::kill(static_cast<pid_t>(leaves.processId()), signal), 0);
        ASSERT_TRUE(leaves.waitForFinished(60000));
        EXPECT_EQ(leaves.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(leaves.exitCode(), signal);
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
}

// Staging folders that a process killed outright left behind are removed by
// the next run into the folder: only those whose process is gone, and that
// hold only pages.
TEST_F(LeavesCommand, StaleStagingFoldersAreRemoved) {
    const pid_t ended = ::fork();  // a process that is gone, its number free
    if (ended == 0) ::_exit(0);
    ASSERT_GT(ended, 0);
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    const QString gone = QString::number(ended), alive = QString::number(::getpid());
    const struct {
        QString Name;
        QString File;
        bool Kept;
    } folders[] = {
        {".leaves-" + gone + "-a1B2c3", "page-1.png", false},
        {".leaves-" + gone + "-d4E5f6", "notes.txt", true},    // not only pages
        {".leaves-" + alive + "-g7H8i9", "page-1.png", true},  // still in use
        {".leaves-j0K1l2", "page-1.png", true},                // not named as ours
    };
    QDir out(Folder.filePath("out"));
    for (const auto& f : folders) {
        ASSERT_TRUE(out.mkpath(f.Name));
        Write("out/" + f.Name + "/" + f.File, "x");
    }
    ASSERT_EQ(Run({"png", "three.json", "-o", "out", "--pages", "1", "-q"}).Exit, 0);
    for (const auto& f : folders) EXPECT_EQ(out.exists(f.Name), f.Kept) << f.Name.toStdString();
    EXPECT_TRUE(out.exists("page-1.png"));
}

TEST_F(LeavesCommand, WordsTheDictionaryLacksWithTheirPages) {
    Write("words.txt", "hello\nworld\npage\n");
    Write("words.json", ProgramText(R"({"call": "WriteText", "text": "Hello wrold"}, {"call": "NewPage"},
        {"call": "WriteText", "text": "World zebra"})"));
    const TCommandRun all = Run({"words", "words.json", "--dictionary", "words.txt"});
    ASSERT_EQ(all.Exit, 0) << all.Err.toStdString();
    EXPECT_EQ(all.Out, "wrold\t1\nzebra\t2\n");
    EXPECT_EQ(Run({"words", "words.json", "--dictionary", "words.txt", "--pages", "2"}).Out, "zebra\t2\n");
    // Without --dictionary, the word list installed with the command.
    const TCommandRun installed = Run({"words", "words.json"});
    EXPECT_EQ(installed.Exit, 0) << installed.Err.toStdString();
    EXPECT_EQ(installed.Out, "wrold\t1\n");
    // A dictionary that is no word list is refused at once, with its reason:
    // a named pipe would wait for a writer for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Folder.filePath("pipe.txt")).constData(), 0600), 0);
    Write("binary.txt", QByteArray("word\0more\n", 10));
    const struct {
        const char* Dictionary;
        const char* Message;
    } refused[] = {
        {"pipe.txt", "leaves: Cannot open file \"pipe.txt\": file to open is a named pipe"},
        {"binary.txt", "leaves: Cannot use \"binary.txt\" as the dictionary: it is not a text file"},
    };
    for (const auto& r : refused) {
        const TCommandRun run = Run({"words", "words.json", "--dictionary", r.Dictionary});
        EXPECT_EQ(run.Exit, 2);
        EXPECT_EQ(run.Err.trimmed(), r.Message);
    }
}

// The invoice's SVG logo reaches the PDF as vectors: no image in the file.
TEST_F(LeavesCommand, InvoiceLogoIsVectors) {
    // Runs inside the examples folder so that relative names in the program resolve there, while
    // the absolute output path keeps the PDF out of that folder.
    const TCommandRun run = RunLeaves({"pdf", "invoice.json", "-o", Folder.filePath("invoice.pdf")}, ExamplesFolder());
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    EXPECT_EQ(PdfInfo(Folder.filePath("invoice.pdf"), "Pages"), "1");
    EXPECT_TRUE(PdfImages(Folder.filePath("invoice.pdf")).isEmpty());
    // value(0) gives an empty string when no page was found, so the test fails here instead of
    // reading past the list.
    EXPECT_TRUE(PdfPageTexts(Folder.filePath("invoice.pdf")).value(0).contains("Total due (GBP)"));
}

// Runs the command against the scheduler that the base fixture sets up. The report goes into the
// folder that the test then uses as the command's working directory.
class LeavesPrint : public CupsScheduler {
protected:
    void SetUp() override {
        CupsScheduler::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be checked here before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        if (!PdfToolsInstalled()) GTEST_SKIP() << "poppler-utils is not installed (tools/setup installs it)";
        ASSERT_TRUE(Write("three.json", QString::fromUtf8(ThreePages)));
    }
};

// One job with the chosen pages, copies and sides, drawn on the queue's sheet.
TEST_F(LeavesPrint, OneJobWithThePagesCopiesAndSides) {
    const TCommandRun run = RunLeaves(
        {"print", "three.json", "--printer", TestQueue::QueueName, "--pages", "2-3", "--copies", "2", "--duplex"},
        FDir->path());
    ASSERT_EQ(run.Exit, 0) << run.Err.toStdString();
    // The count is of chosen pages and leaves copies out: 2, not 2 times 2.
    EXPECT_EQ(run.Err.trimmed(), QStringLiteral("leaves: printed 2 pages on ") + TestQueue::QueueName);
    ASSERT_EQ(CompletedJobs(1).size(), 1) << SchedulerLog().toStdString();
    // A single entry shows that the two copies went out as one job, numbered 1. --duplex arrives
    // as two-sided-long-edge.
    EXPECT_EQ(PageLog(),
              QStringList{"1|leaves document|A4|2|two-sided-long-edge|separate-documents-collated-copies|50"});
    const QString pdf = FDir->filePath("job.pdf");
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(Spooled(1)) > 0);
    // Closing writes out what is still buffered; otherwise the PDF tool could read an incomplete
    // file.
    file.close();
    // The spooled document holds each chosen page once, so the second copy is left to the queue
    // and not repeated in the file.
    EXPECT_EQ(PdfPageTexts(pdf), (QStringList{"Page two: bravo", "Page three: charlie"}));
    // A queue that does not exist is a failed run, and nothing is queued.
    const TCommandRun missing = RunLeaves({"print", "three.json", "--printer", "NoSuchQueue"}, FDir->path());
    EXPECT_EQ(missing.Exit, 1);
    EXPECT_EQ(missing.Err.trimmed(), "leaves: There is no print queue \"NoSuchQueue\".");
    // Still the one entry of the first job, so the failed run added no printed page.
    EXPECT_EQ(PageLog().size(), 1);
}

// A print service that does not answer, or that cannot store the job, is
// named as the reason; nothing is queued.
TEST_F(LeavesPrint, AStoppedPrintServiceIsNamed) {
    FCupsd.kill();
    ASSERT_TRUE(FCupsd.waitForFinished(5000));
    const struct {
        QStringList Arguments;
        QString Error;
    } cases[] = {
        {{"print", "three.json"}, "leaves: Cannot print: the print service does not answer"},
        {{"print", "three.json", "--printer", TestQueue::QueueName},
         QStringLiteral("leaves: Cannot print on %1: the print service does not answer").arg(TestQueue::QueueName)},
    };
    for (const auto& c : cases) {
        const TCommandRun run = RunLeaves(c.Arguments, FDir->path());
        EXPECT_EQ(run.Exit, 1);
        EXPECT_EQ(run.Err.trimmed(), c.Error);
    }
}

// The scheduler's disk takes no more than a few kilobytes.
class LeavesPrintOnAFullSpool : public LeavesPrint {
protected:
    LeavesPrintOnAFullSpool() { FSchedulerFileSizeLimit = 4096; }
};

// A job of several writes: the scheduler's refusal comes back as its answer,
// or as the connection it closed, whichever the client sees first.
TEST_F(LeavesPrintOnAFullSpool, TheJobNotTakenIsNamed) {
    QStringList pages;
    for (int i = 0; i < 100; ++i)
        pages << QStringLiteral(R"({"call": "WriteText", "text": "Page %1"}, {"call": "NewPage"})").arg(i);
    ASSERT_TRUE(Write("long.json", QString::fromUtf8(ProgramText(pages.join(", ") + R"(, {"call": "NewLine"})"))));
    const TCommandRun run = RunLeaves({"print", "long.json"}, FDir->path());
    EXPECT_EQ(run.Exit, 1);
    EXPECT_EQ(
        run.Err.trimmed(),
        QStringLiteral("leaves: Cannot print on %1: the print service did not take the job (its spool may be full)")
            .arg(TestQueue::QueueName))
        << SchedulerLog().toStdString();
    EXPECT_TRUE(PageLog().isEmpty());
}

}  // namespace
