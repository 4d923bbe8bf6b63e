// SPDX-License-Identifier: MIT
// The `leaves` command: renders, prints, previews and checks report programs.
#include "BatchRun.h"
#include "BatchWorker.h"
#include "CommandApplication.h"
#include "CommandLine.h"
#include "DisplayChoice.h"
#include "QtMessages.h"
#include "RunCommand.h"
#include <leaves/Translations.h>
#include <QCoreApplication>
#include <QScopeGuard>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

// What the command says before its application exists (a bad command line,
// the help, no display) is said inside a plain core application, which
// carries the translators into the user's language meanwhile.
template <typename Say>
int SayTranslated(int& argc, char** argv, const Say& say) {
    const QCoreApplication core(argc, argv);
    leaves::InstallTranslations();
    return say();
}

int SayNoDisplay() {
    std::fprintf(stderr, "leaves: %s\n", qPrintable(leaves::NoDisplayMessage()));
    return 1;
}

int Run(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    const leaves::TParsedCommandLine parsed = leaves::ParseCommandLine(arguments);
    if (!parsed.Line)
        return SayTranslated(argc, argv, [&] {
            // Parsed again, now that its texts are translated.
            const leaves::TParsedCommandLine said = leaves::ParseCommandLine(arguments);
            if (!said.Error.isEmpty()) {
                std::fprintf(stderr, "leaves: %s\n%s\n", qPrintable(said.Error),
                             qPrintable(QCoreApplication::translate("LeavesCommand", "Try 'leaves --help'.")));
                return 2;
            }
            std::fputs(qPrintable(said.Text), stdout);
            return 0;
        });
    // A batch only hands out the jobs: its workers start Qt's GUI and the fonts.
    if (!parsed.Line->OutputDir.isEmpty() && !parsed.Line->BatchWorker)
        return SayTranslated(argc, argv, [&] { return leaves::RunBatch(*parsed.Line, argv); });
    leaves::ChoosePlatform(parsed.Line->Command);
    const auto lacksDisplay = [&] {
        return parsed.Line->Command == leaves::TCommand::Preview && leaves::PreviewLacksDisplay();
    };
    if (lacksDisplay()) return SayTranslated(argc, argv, SayNoDisplay);
    // Started once the environment is settled: fontconfig reads it.
    leaves::TFontWarmup fonts;
    leaves::TCommandApplication app(argc, argv);
    fonts.ApplicationStarted();
    // The font thread uses the application: it ends first, however the run ends.
    const auto fontsDone = qScopeGuard([&fonts] { fonts.Wait(); });
    leaves::InstallTranslations();
    if (lacksDisplay()) return SayNoDisplay();
    QApplication::setApplicationName(QStringLiteral("leaves"));
    auto run = std::make_unique<leaves::TRun>();
    const int status = parsed.Line->BatchWorker ? leaves::RunBatchWorker(*parsed.Line, fonts)
                                                : leaves::RunCommand(*parsed.Line, fonts, *run);
#if defined(__SANITIZE_ADDRESS__)
    run.reset();
    return status;  // ends normally, so that the leak check runs
#else
    // Every output is written and closed by now. Taking the pages, the
    // program and Qt's font database, plugins and libraries apart would take
    // longer than a small job's layout, and the system frees all of it at once.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    leaves::FilterQtMessages();
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        leaves::ExitOutOfMemory();
    }
}
