// SPDX-License-Identifier: MIT
// A caller's test of its own report with Leaves::Testing: the deterministic
// font engine and the test printer give the same positions on every machine.
#include <leaves/Leaves.h>
#include <leaves/Screen.h>
#include <leaves/testing/TestFontEngine.h>
#include <leaves/testing/TestPrinter.h>
#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <variant>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    leaves::TTestFontEngine engine;
    leaves::SetCurrentFontEngine(&engine);
    leaves::Screen::SetPixelsPerInch(96);
    leaves::TTestPrinterSetup sheet;  // A4 at 254 dpi: a millimetre is ten pixels
    sheet.DpiX = sheet.DpiY = 254;
    sheet.Width = 2100;
    sheet.Height = 2970;
    leaves::SetPrinter(std::make_unique<leaves::TTestPrinter>(sheet));
    int status = 0;
    {
        QWidget window;
        auto* report = new leaves::TLeaves(&window);
        report->BeginDoc();
        report->SetMargins(leaves::TRect{20, 30, 20, 20});
        report->WriteText(QStringLiteral("Hello"));
        report->EndDoc();
        const auto& op = std::get<leaves::TTextOp>(report->Page(0).Ops().at(0));
        // The left margin: 20 mm from the sheet's edge.
        if (report->PageCount() != 1 || op.X != 200 || report->Page(0).TextOf(op) != QStringLiteral("Hello")) {
            std::fprintf(stderr, "unexpected page: %d pages, text at x %d\n", report->PageCount(), op.X);
            status = 1;
        }
        report->Print(1, 0);
        if (dynamic_cast<leaves::TTestPrinter&>(leaves::Printer()).Pages().size() != 1) {
            std::fprintf(stderr, "the test printer did not record one page\n");
            status = 1;
        }
    }
    leaves::SetPrinter(nullptr);
    leaves::SetCurrentFontEngine(nullptr);
    return status;
}
