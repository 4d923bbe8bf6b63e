// Fuzz target: arbitrary margins, font size, alignment, spacing, indent, tab
// stops, columns and text, in the body, a header, a footer and a group, must
// lay out and export to PDF without a crash, a hang or undefined behaviour.
#include <leaves/Exception.h>
#include <leaves/Leaves.h>
#include <leaves/Screen.h>
#include <leaves/testing/TestFontEngine.h>
#include <leaves/testing/TestPrinter.h>
#include <QApplication>
#include <QTemporaryDir>
#include <cstdint>
#include <cstring>

using namespace leaves;

namespace {

struct TReader {
    const uint8_t* Data;
    size_t Size;
    int Int() {
        int32_t v = 0;
        const size_t n = Size < sizeof v ? Size : sizeof v;
        if (n > 0) std::memcpy(&v, Data, n);  // an empty input has no data at all
        Data += n;
        Size -= n;
        return v;
    }
    uint8_t Byte() { return static_cast<uint8_t>(Int() & 0xFF); }
};

QApplication& App() {
    static int argc = 1;
    static char name[] = "layout_fuzz";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    App();
    static TTestFontEngine engine;
    SetCurrentFontEngine(&engine);
    Screen::SetPixelsPerInch(96);
    TReader in{data, size};
    TTestPrinterSetup setup;
    setup.DpiX = 72 + in.Byte() * 4;
    setup.DpiY = 72 + in.Byte() * 4;
    setup.Width = 200 + (in.Int() & 0x3FFF);
    setup.Height = 200 + (in.Int() & 0x3FFF);
    SetPrinter(std::make_unique<TTestPrinter>(setup));

    QWidget window;
    TLeaves leaves(&window);
    leaves.Font().SetSize(in.Byte() % 80);
    leaves.BeginDoc();
    leaves.SetMargins({in.Int(), in.Int(), in.Int(), in.Int()});
    leaves.SetTextAlign(static_cast<TTextAlign>(in.Byte() % 4));
    leaves.SetLineSpacing(static_cast<TLineSpacing>(in.Byte() % 3));
    leaves.SetHangIndent(in.Int());
    try {
        leaves.SetTabstops({in.Int() % 500, in.Int() % 500, in.Int() % 500});
    } catch (const Exception&) {
        // refused stop lists are part of the input space
    }
    try {
        for (int i = 0; i < 4; ++i) leaves.AddColumn(in.Int() % 400, in.Int() % 400, static_cast<TColumnKind>(in.Byte() % 3));
    } catch (const Exception&) {
        // overlapping columns are part of the input space
    }
    leaves.SetNegsToParenthesesInCurrCols(true);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(in.Data), static_cast<qsizetype>(in.Size));
    // The same text as header and footer, and once more inside a group.
    leaves.AddHeaderText(text.left(40));
    leaves.AddFooterText(text.left(40));
    leaves.AddFooterLine(true);
    leaves.WriteText(text);
    leaves.BeginGroup();
    leaves.WriteText(text);
    leaves.EndGroup();
    leaves.WriteTextAt(text.left(40), in.Int());
    leaves.WriteAngledText(text.left(40), 20, in.Int());
    const QStringList fields = text.left(400).split(u'|');  // NULs stay inside the fields
    leaves.WriteColumns(fields);
    leaves.BeginGroup();  // rows moved with or without headings of their own
    leaves.AddColumnHeader(fields);
    for (int i = 0; i < 3; ++i) leaves.WriteColumns(fields);
    leaves.EndGroup();
    leaves.DrawColumnLines(true);
    leaves.EndDoc();
    // The pages written as PDF: the text of the input through the page content writer.
    static const QTemporaryDir dir;
    try {
        leaves.ExportPdf(dir.filePath(QStringLiteral("fuzz.pdf")), 1, 0);
    } catch (const Exception&) {
        // a document without pages is part of the input space
    }
    SetPrinter(nullptr);
    SetCurrentFontEngine(nullptr);
    return 0;
}
