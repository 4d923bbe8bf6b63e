// SPDX-License-Identifier: MIT
// The style word: font size, alignment and style packed into one integer.
#include "TestSupport.h"

using namespace leaves;

namespace {
// Checks the style word in both directions, then the state of a component around BeginDoc.
// Encoding reads the font and alignment set on the component, and decoding writes them back. The
// later tests cover defaults, the owner check, and values that stay unmeasured or unchanged until
// something asks for them.
constexpr unsigned kBold = static_cast<unsigned>(TFontStyle::fsBold);
constexpr unsigned kItalic = static_cast<unsigned>(TFontStyle::fsItalic);
constexpr unsigned kUnderline = static_cast<unsigned>(TFontStyle::fsUnderline);
constexpr unsigned kStrike = static_cast<unsigned>(TFontStyle::fsStrikeOut);
}  // namespace

TEST_F(LeavesTest, EncodeStyleClampsSizeAndPacksAlignmentAndStyle) {
    Create();
    struct Case {
        int size;
        TTextAlign align;
        TFontStyles style;
        int word;
    };
    // The low byte holds the size, held to 4 to 255, and the next two bits the alignment. In
    // 0x160A, 0x0A is size 10, 0x200 is centred and bold with italic adds 0x1400. In 0xB08, 0x300
    // is justified and underline with strike-out adds just 0x800.
    const Case cases[] = {
        {2, TTextAlign::taLeft, 0, 4},
        {300, TTextAlign::taLeft, 0, 255},
        {12, TTextAlign::taRight, 0, 0x10C},
        {10, TTextAlign::taCenter, kBold | kItalic, 0x160A},
        {8, TTextAlign::taJustified, kUnderline | kStrike, 0xB08},
    };
    for (const Case& c : cases) {
        Leaves->Font().SetSize(c.size);
        Leaves->Font().SetStyle(c.style);
        Leaves->SetTextAlign(c.align);
        EXPECT_EQ(Probe->EncodeStyle(), c.word) << "size " << c.size;
    }
}

TEST_F(LeavesTest, DecodeStyleSetsFontAndAlignmentOnly) {
    Create();
    // Starts from the two styles absent from the word, so decoding must replace the style, not add
    // to it.
    Leaves->Font().SetStyle(kStrike | kUnderline);
    Probe->DecodeStyle(0x160A);
    EXPECT_EQ(Leaves->Font().Size(), 10);
    EXPECT_EQ(Leaves->Font().Style(), kBold | kItalic);  // strike-out and underline cleared
    EXPECT_EQ(Leaves->TextAlign(), TTextAlign::taCenter);

    Probe->DecodeStyle(0x30C);
    EXPECT_EQ(Leaves->TextAlign(), TTextAlign::taJustified);

    // A name other than the default, so a reset to Courier New would show.
    Leaves->Font().SetName("Arial");
    Probe->DecodeStyle(0x1000C);  // x position 1 mm is the caller's business
    EXPECT_EQ(Leaves->Font().Size(), 12);
    EXPECT_EQ(Leaves->TextAlign(), TTextAlign::taLeft);
    EXPECT_EQ(Leaves->Font().Name(), "Arial");
}

TEST_F(LeavesTest, CreateGivesDefaults) {
    Create();
    EXPECT_EQ(Leaves->ZoomStatus(), TZoomStatus::zsPercent);
    EXPECT_EQ(Leaves->Zoom(), 100);
    EXPECT_EQ(Leaves->PreviewPage(), 0);
    EXPECT_EQ(Leaves->PageCount(), 0);
    EXPECT_EQ(Leaves->PageCanvas(), nullptr);
    EXPECT_EQ(Leaves->Font().Name(), "Courier New");
    EXPECT_EQ(Leaves->Font().Size(), 12);
    EXPECT_EQ(Probe->BaseLineHeight(), 0);
    EXPECT_EQ(Probe->FooterHeight(), 0);
}

TEST_F(LeavesTest, OwnerMustBeAWindow) {
    Create();
    QWidget child(Window.get());
    EXPECT_THROW(TLeaves leaves(&child), Exception);
    EXPECT_THROW(TLeaves leaves(nullptr), Exception);
}

TEST_F(LeavesTest, FontChangeWithoutCanvasOnlyClearsLineHeight) {
    Create();
    // Called for its side effect: it fills the stored line height, which the size change must then
    // set back to 0, meaning not measured.
    Probe->LineHeight();
    EXPECT_GT(Probe->BaseLineHeight(), 0);
    Leaves->Font().SetSize(20);
    EXPECT_EQ(Probe->BaseLineHeight(), 0);
    EXPECT_EQ(Leaves->PageCanvas(), nullptr);
}

TEST_F(LeavesTest, OrientationReportsTheMeasuredShape) {
    Create();
    // Before BeginDoc the request is only stored, so the getter still reports portrait. BeginDoc
    // applies it, and the page width becomes the long side of A4 at 600 dpi: 297 / 25.4 * 600 is
    // about 7016.
    Leaves->SetOrientation(TPrinterOrientation::poLandscape);
    EXPECT_EQ(Leaves->Orientation(), TPrinterOrientation::poPortrait);
    Leaves->BeginDoc();
    EXPECT_EQ(Leaves->Orientation(), TPrinterOrientation::poLandscape);
    EXPECT_EQ(Probe->PageWidth(), 7016);
    EXPECT_EQ(TestPrinterNow().Orientation(), TPrinterOrientation::poLandscape);
}
