// SPDX-License-Identifier: MIT
// Fuzz target: the text outputs (WriteText in the body and in a group,
// WriteTextAt, WriteAngledText) on arbitrary UTF-16 with any sheet, font size
// (1 to 255 points), style, alignment, spacing, indent, margins and tab
// stops, on the test font engine or the machine's fonts.
// Beyond no crash, hang or undefined behaviour: every character above code 32
// that is written appears on the pages once, in order, and every position
// stays near the sheet.
#include "FuzzSupport.h"
#include "PageChecks.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>
#include <QWidget>

using namespace leaves;
using namespace leaves::fuzz;

namespace {

// Millimetres within a metre either way: far off the sheet, yet a position
// that a page can hold without saturating.
int Mm(TReader& in) { return in.Int() % 1000; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TReader in{data, size};
    const TTestDevices devices(in, 4, 200, 0x3FFF);
    QWidget window;
    TLeaves leaves(&window);
    leaves.Font().SetSize(1 + in.Byte() % 255);
    const uint8_t style = in.Byte();
    leaves.Font().SetStyle(style & 15);
    // The machine's fonts instead of the test engine's: shaping, fallback
    // faces for characters a face lacks, scripts written right to left.
    if (style & 0x80) SetCurrentFontEngine(nullptr);
    leaves.BeginDoc();
    try {
        leaves.SetMargins({Mm(in), Mm(in), Mm(in), Mm(in)});
    } catch (const Exception&) {
        // margins that leave no text area are refused; the defaults stay
    }
    leaves.SetTextAlign(static_cast<TTextAlign>(in.Byte() % 4));
    leaves.SetLineSpacing(static_cast<TLineSpacing>(in.Byte() % 3));
    leaves.SetHangIndent(Mm(in));
    try {
        std::vector<int> stops(in.Byte() % 24);
        for (int& stop : stops) stop = in.Int() % 500;
        leaves.SetTabstops(stops);
    } catch (const Exception&) {
        // refused stop lists are part of the input space
    }
    const int atX = Mm(in), angledX = Mm(in), angle = in.Int();
    const auto cut = static_cast<size_t>(in.Byte()) * 8;
    const QString text = WithoutPageTokens(in.Utf16(cut));
    const QString tail = WithoutPageTokens(in.Utf16(4096));

    try {
        leaves.WriteText(text);
    } catch (const Exception&) {
        // The first page does not begin where the margins leave no room for
        // this font's text; nothing is drawn.
        Check(leaves.PageCount() == 1 && leaves.PageCanvas()->Recording().Ops.empty());
        return 0;
    }
    leaves.BeginGroup();
    leaves.WriteText(tail);
    leaves.EndGroup();
    leaves.WriteTextAt(text.left(60), atX);
    leaves.WriteAngledText(tail.left(60), angledX, angle);
    leaves.EndDoc();

    const QString written = Visible(text) + Visible(tail) + Visible(text.left(60)) + Visible(tail.left(60));
    Check(leaves.PageCount() >= 1);
    CheckSameText(written, RecordedText(leaves));
    CheckCoordinates(leaves, int64_t{1} << 26);
    return 0;
}
