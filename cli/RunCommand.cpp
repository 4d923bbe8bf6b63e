// SPDX-License-Identifier: MIT
#include "RunCommand.h"

#include "LayoutPrinter.h"
#include "Progress.h"
#include "ReportOutput.h"
#include "ReportProgram.h"
#include "resources/InstalledWordLists.h"
#include <leaves/FontEngine.h>
#include <leaves/Leaves.h>
#include <leaves/PreviewDialog.h>
#include <leaves/StringList.h>
#include <leaves/WordListFile.h>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace leaves {

namespace {

// Carries one command from its parsed line to an exit status. The report program is read and its
// page settings overridden, a layout printer made from them becomes the current printer, and the
// program writes its pages into a TLeaves; then the pages are selected and handed to the command's
// own output. What was built stays in run, so the control outlives the call. Failed stands for
// trouble with fonts or output, BadInput for what the user supplied, and either is returned only
// after a message has gone to say.
constexpr int Failed = 1;
constexpr int BadInput = 2;

TLoadedProgram ReadProgram(const TCommandLine& line) {
    return line.Program == QStringLiteral("-") ? ReadReportProgramStandardInput(line.Parameters)
                                               : ReadReportProgramFile(line.Program, line.Parameters);
}

// The PDF file: -o, else the program's name with .pdf in the current folder.
QString PdfName(const TCommandLine& line) {
    if (!line.Output.isEmpty()) return line.Output;
    if (line.Program == QStringLiteral("-")) return QStringLiteral("-");
    // completeBaseName drops the folder and only the last suffix: reports/sales.q1.txt becomes
    // sales.q1.pdf.
    return QFileInfo(line.Program).completeBaseName() + QStringLiteral(".pdf");
}

// The first installed word list that exists; empty when none does.
QString InstalledWordList() {
    for (const QString& path : InstalledWordLists())
        if (QFileInfo::exists(path)) return path;
    return {};
}

// A given "-" passes through and means standard output to PngRefusal and WritePngs.
QString PngFolder(const TCommandLine& line) { return line.Output.isEmpty() ? QStringLiteral(".") : line.Output; }

QString Pages(size_t count) {
    return (count == 1 ? QCoreApplication::translate("LeavesCommand", "%1 page")
                       : QCoreApplication::translate("LeavesCommand", "%1 pages"))
        .arg(count);
}

void Print(TLeaves& leaves, const TCommandLine& line, const TPageSettings& page, const std::vector<int>& pages) {
    // Replaces the layout printer that RunCommand set; this must come before Printer() is asked,
    // or the job would go to that one.
    SetPrinter(nullptr);  // the system's printers, through CUPS
    TPrinter& printer = Printer();
    if (!line.PrinterName.isEmpty()) printer.SelectPrinter(line.PrinterName);
    printer.SetPaper(page.Paper);
    TJobOptions options;
    options.Copies = line.Copies;
    options.Duplex = line.Duplex ? TDuplex::dpLongSide : TDuplex::dpNone;
    printer.SetJobOptions(options);
    // Laid out on the report's own sheet, the pages are drawn onto the
    // printer's whole sheet, so print and PDF show the same lines.
    leaves.Print(pages);
}

}  // namespace

// Defined here, where the complete types are included: the header only declares TPreviewDialog and
// QWidget, which unique_ptr could not delete.
TRun::TRun() = default;
TRun::~TRun() = default;

void SayOnStandardError(const QString& message) { std::fprintf(stderr, "leaves: %s\n", qPrintable(message)); }

int RunCommand(const TCommandLine& line, TFontWarmup& fonts, TRun& run, const TSay& say) {
    TProgress progress(!line.Quiet);
    if (line.Command == TCommand::Pdf) {
        // A PDF is no text for a terminal: only a pipe or a file takes it unasked.
        if (PdfName(line) == QStringLiteral("-") && line.Output.isEmpty() && ::isatty(STDOUT_FILENO)) {
            say(QCoreApplication::translate(
                "LeavesCommand",
                "-o FILE is needed for a program read from standard input: standard output is a "
                "terminal"));
            return BadInput;
        }
        // Checked before anything is written, so that an output naming the program through a link
        // or another path is refused instead of replacing the source with its PDF.
        if (SameFile(PdfName(line), line.Program)) {
            say(OverwritesProgram(PdfName(line)));
            return BadInput;
        }
    }
    TLoadedProgram& program = run.Program;
    try {
        program = ReadProgram(line);
    } catch (const TProgramError& e) {
        say(e.Message());
        return BadInput;
    }
    // The command line wins over the program's page settings. Both lines must stay ahead of
    // CreateLayoutPrinter, which takes the settings as they are then. Landscape can only turn the
    // sheet to landscape; unset, it keeps the program's orientation.
    if (line.Paper) program.Page.Paper = *line.Paper;
    if (line.Landscape) program.Page.Orientation = TPrinterOrientation::poLandscape;

    if (line.Command == TCommand::Words) {
        const QString dictionary = line.Dictionary.isEmpty() ? InstalledWordList() : line.Dictionary;
        if (dictionary.isEmpty()) {
            say(QCoreApplication::translate("LeavesCommand",
                                            "words needs --dictionary FILE: no word list is installed"));
            return BadInput;
        }
        try {
            // Loaded before the layout, because words are checked as the program writes them.
            LoadWordList(run.Dictionary, dictionary);
        } catch (const Exception& e) {
            say(e.Message());
            return BadInput;
        }
    }

    // Must precede the report program: BeginDoc reads the current printer's metrics, and they have
    // to be those of program.Page.
    SetPrinter(CreateLayoutPrinter(program.Page));
    if (line.Command == TCommand::Preview)
        run.Preview = std::make_unique<TPreviewDialog>();
    else
        run.Owner = std::make_unique<QWidget>();
    // The dialog brings its own TLeaves; for the other commands the new one belongs to run.Owner,
    // so nothing here deletes it.
    TLeaves& leaves = run.Preview ? *run.Preview->Leaves() : *new TLeaves(run.Owner.get());
    if (line.Command == TCommand::Words) {
        // BeginDoc switches the word check on only when both lists are set, so they go in before
        // the program runs. The control does not own them; run keeps them alive.
        leaves.SetDictionary(&run.Dictionary);
        leaves.SetUnknownWords(&run.UnknownWords);
    }
    leaves.SetOnNewPage([&](TLeaves*, int page) {
        progress.Show(QCoreApplication::translate("LeavesCommand", "laying out page %1").arg(page));
    });
    fonts.Wait();  // the document loads the first face as it begins
    try {
        RequireSystemFonts();  // the machine's fault, not the program's
    } catch (const Exception& e) {
        say(e.Message());
        return Failed;
    }
    // The structure is recorded as the program writes: asked for on the
    // command line, it is on from the start.
    if (line.Tagged) leaves.SetTaggedPdf(true);
    try {
        RunReportProgram(program, leaves);
    } catch (const TProgramError& e) {
        progress.Clear();
        say(e.Message());
        return BadInput;
    }
    leaves.SetOnNewPage(nullptr);
    // Applied after the program has run, so that a value from the command line replaces the
    // program's; an absent one leaves it alone.
    if (line.Title) leaves.SetTitle(*line.Title);
    if (line.Author) leaves.SetAuthor(*line.Author);
    if (line.Subject) leaves.SetSubject(*line.Subject);
    if (line.Keywords) leaves.SetKeywords(*line.Keywords);
    if (line.PdfA) leaves.SetPdfConformance(TPdfConformance::pcPdfA2b);
    QString error;
    // A document has at least one page, so the selection is never empty.
    const auto pages = SelectPages(line.Pages, leaves.PageCount(), error);
    if (!pages) {
        progress.Clear();
        say(error);
        return BadInput;
    }

    if (line.Command == TCommand::Png) {
        const int dpi = program.Page.Resolution;
        // Asked ahead of WritePngs, so that a refusal ends as BadInput, while an Exception during
        // the writing gives Failed. Resolution is what the pages were laid out in, line.Dpi what
        // they are drawn at: a page 6000 pixels wide at 600 is 10 inches, so at 150 its image is
        // 1500 pixels wide.
        const QString refusal = PngRefusal(leaves, *pages, dpi, dpi, line.Dpi, PngFolder(line), line.Program);
        if (!refusal.isEmpty()) {
            progress.Clear();
            say(refusal);
            return BadInput;
        }
    }

    // Quiet drops only this closing line; errors go straight to say and are still told.
    const auto summary = [&](const QString& text) {
        progress.Clear();
        if (!line.Quiet) say(text);
    };
    try {
        switch (line.Command) {
            case TCommand::Pdf: {
                const QString output = PdfName(line);
                progress.Show(QCoreApplication::translate("LeavesCommand", "writing %1").arg(Pages(pages->size())));
                if (line.Tagged) leaves.SetTaggedPdf(true);  // whatever the program set
                WritePdf(leaves, *pages, output);
                if (output != QStringLiteral("-"))
                    summary(QCoreApplication::translate("LeavesCommand", "wrote %1 to %2")
                                .arg(Pages(pages->size()), output));
                break;
            }
            case TCommand::Png: {
                const QString folder = PngFolder(line);
                const int dpi = program.Page.Resolution;
                WritePngs(leaves, *pages, dpi, dpi, line.Dpi, folder, [&](int done, int total) {
                    progress.Show(
                        QCoreApplication::translate("LeavesCommand", "writing page %1 of %2").arg(done).arg(total));
                });
                if (folder != QStringLiteral("-"))
                    summary(QCoreApplication::translate("LeavesCommand", "wrote %1 to %2")
                                .arg(Pages(pages->size()), folder));
                break;
            }
            case TCommand::Print:
                Print(leaves, line, program.Page, *pages);
                summary(QCoreApplication::translate("LeavesCommand", "printed %1 on %2")
                            .arg(Pages(pages->size()), GetPrinterName()));
                break;
            case TCommand::Words: {
                for (const QString& word : UnknownWordLines(run.UnknownWords, *pages))
                    std::printf("%s\n", qPrintable(word));
                // printf mostly fills a buffer, so a full disk may show only here; without the
                // flush the command could return 0 with words missing. The throw reaches the catch
                // below and gives Failed.
                if (std::fflush(stdout) != 0)
                    throw Exception(QCoreApplication::translate("LeavesCommand", "Cannot write to standard output."));
                break;
            }
            case TCommand::Preview: {
                // The selection only decides where the preview opens: pages 4 to 6 open it at page
                // 4, with the whole document still there to turn through.
                leaves.SetPreviewPage(pages->front());
                run.Preview->setWindowTitle(QStringLiteral("%1 - leaves").arg(program.FileName));
                run.Preview->exec();
                return 0;
            }
        }
    } catch (const Exception& e) {
        progress.Clear();
        say(e.Message());
        return Failed;
    }
    return 0;
}

}  // namespace leaves
