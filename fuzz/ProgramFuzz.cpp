// SPDX-License-Identifier: MIT
// Fuzz target: any text as a report program must be read, and when it reads,
// laid out (on the machine's fonts when it names its font, else on the test
// engine), without a crash, a hang or undefined behaviour; a fault is a
// TProgramError, never anything else, and its message names a place in the
// text: "fuzz.json:LINE:COLUMN: what", the line one the text has.
#include "FuzzSupport.h"
#include "LayoutPrinter.h"
#include "ReportProgram.h"
#include <leaves/Leaves.h>
#include <leaves/testing/TestFontEngine.h>
#include <leaves/testing/TestPrinter.h>
#include <QByteArray>
#include <QRegularExpression>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace leaves;

namespace {

void CheckPlace(const QString& message, const QByteArray& text) {
    static const QRegularExpression place(QStringLiteral("^fuzz\\.json:([0-9]+):([0-9]+): \\S"));
    const QRegularExpressionMatch m = place.match(message);
    const qsizetype lines = text.count('\n') + 1;
    if (m.hasMatch() && m.captured(1).toLongLong() >= 1 && m.captured(1).toLongLong() <= lines &&
        m.captured(2).toLongLong() >= 1 && m.captured(2).toLongLong() <= text.size() + 1)
        return;
    std::fprintf(stderr, "a program error without its place: %s\n", qPrintable(message));
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::App();
    static TTestFontEngine engine;
    SetCurrentFontEngine(&engine);
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        // Images resolve against a folder that does not exist: no file is read.
        const leaves::TLoadedProgram program =
            leaves::ReadReportProgram(text, QStringLiteral("fuzz.json"), QStringLiteral("/nonexistent"));
        // Bounded work: a few hundred calls at a low resolution.
        if (program.CallCount > 300) return 0;
        // A program that names its font is laid out on the machine's fonts.
        if (!program.Page.FontName.isEmpty()) SetCurrentFontEngine(nullptr);
        leaves::TPageSettings page = program.Page;
        page.Resolution = 72;
        SetPrinter(leaves::CreateLayoutPrinter(page));
        QWidget window;
        auto* component = new TLeaves(&window);
        leaves::RunReportProgram(program, *component);
    } catch (const leaves::TProgramError& e) {
        CheckPlace(e.Message(), text);
    }
    SetPrinter(nullptr);
    SetCurrentFontEngine(nullptr);
    return 0;
}
