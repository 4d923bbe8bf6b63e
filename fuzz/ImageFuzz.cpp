// SPDX-License-Identifier: MIT
// Fuzz target: any bytes as the image a report program draws, inline in its
// DrawBitmap call, must be read as PNG, JPEG or SVG (told by content) and
// drawn, replayed and exported to PDF without a crash, a hang or undefined
// behaviour; bytes that are no image are refused with a TProgramError naming
// the call's place, never anything else.
#include "FuzzSupport.h"
#include "LayoutPrinter.h"
#include "ReportProgram.h"
#include <leaves/Leaves.h>
#include <leaves/testing/TestFontEngine.h>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace leaves;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::App();
    static TTestFontEngine engine;
    SetCurrentFontEngine(&engine);
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray text =
        R"({"page": {"resolution": 72}, "calls": [{"call": "DrawBitmap", "rect": [10, 10, 110, 60], )"
        R"("image": "data:;base64,)" +
        bytes.toBase64() + R"("}]})";
    try {
        const TLoadedProgram program =
            ReadReportProgram(text, QStringLiteral("fuzz.json"), QStringLiteral("/nonexistent"));
        SetPrinter(CreateLayoutPrinter(program.Page));
        QWidget window;
        auto* component = new TLeaves(&window);
        RunReportProgram(program, *component);
        if (component->PageCount() != 1) std::abort();
        // Replayed small, as the preview and a PNG page show it, and written as PDF.
        QImage shown(60, 85, QImage::Format_RGB32);
        shown.fill(Qt::white);
        {
            QPainter painter(&shown);
            component->Page(0).PlayScaled(painter, QRectF(shown.rect()));
        }
        component->ExportPdf(QStringLiteral("/dev/null"), 1, 1);
    } catch (const TProgramError& e) {
        if (!e.Message().startsWith(
                QStringLiteral("fuzz.json:1:99: call 1 (DrawBitmap): cannot read the inline image: "))) {
            std::fprintf(stderr, "an unexpected refusal: %s\n", qPrintable(e.Message()));
            std::abort();
        }
    }
    SetPrinter(nullptr);
    SetCurrentFontEngine(nullptr);
    return 0;
}
