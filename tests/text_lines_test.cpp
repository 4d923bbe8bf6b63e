// SPDX-License-Identifier: MIT
// Multi-line text: line breaks in the text, wrapping, hanging indent, tab
// stops and justification.
#include "TestSupport.h"
#include <leaves/Exception.h>
#include <algorithm>
#include <string_view>

using namespace leaves;

using namespace std::literals;

namespace {
// The default 600 dpi A4 printer with Courier New 12 pt: em MulDiv(12, 600, 72)
// = 100 px, so characters advance 50 px and a line is Height + InternalLeading.
constexpr int kEm = 100;
constexpr int kAdvance = kEm / 2;
constexpr int kLineHeight = (kEm + kEm / 4) + kEm / 4;  // 150
constexpr int kPageWidth = 4961;
constexpr int kPageHeight = 7016;

// Twenty nine-letter words: three lines of the default text area.
QString LongParagraph() { return QStringLiteral("abcdefghi ").repeated(20).trimmed(); }

// A 254 dpi printer: em MulDiv(12, 254, 72) = 42 px.
constexpr int kEm254 = 42;
constexpr int kLineHeight254 = (kEm254 + kEm254 / 4) + kEm254 / 4;

TTestPrinterSetup At254Dpi(int width) {
    TTestPrinterSetup s;
    s.DpiX = s.DpiY = 254;
    s.Width = width;
    s.Height = 2970;
    return s;
}
}  // namespace

TEST_F(LeavesTest, WriteTextBreaksLinesAtCrLfAndNul) {
    Create();
    struct Case {
        std::u16string_view text;
        std::vector<std::pair<const char*, int>> lines;  // text and its line number
        int advance;                                     // lines the position moves down
    };
    const Case cases[] = {
        {u"", {}, 1},
        {u"\n", {}, 1},
        {u"a\r\n", {{"a", 0}}, 1},
        {u"a\rb", {{"a", 0}, {"b", 1}}, 2},
        {u"a\n\nb", {{"a", 0}, {"b", 2}}, 3},
        {u"a\n\rb", {{"a", 0}, {"b", 2}}, 3},  // LF then CR: two breaks
        {u"a\r\rb", {{"a", 0}, {"b", 2}}, 3},
        {u"\0abc"sv, {{"abc", 1}}, 2},
        {u"ab\0cd"sv, {{"ab", 0}, {"cd", 1}}, 2},
        {u"ab\0"sv, {{"ab", 0}}, 1},
        {u"a\0\nb"sv, {{"a", 0}, {"b", 2}}, 3},  // NUL then LF: two breaks
        {u" \t \t", {}, 1},                      // blanks only: an empty line
        // Breaks found past whole blocks of text and behind other control characters.
        {u"0123456\n89abcdef0123456\0xx"sv, {{"0123456", 0}, {"89abcdef0123456", 1}, {"xx", 2}}, 3},
        {u"a\x0b\x0c"
         "defghijklmnopq\r\nr",
         {{"a\x0b\x0c"
           "defghijklmnopq",
           0},
          {"r", 1}},
         2},
        {u"0123456789abcdef\n", {{"0123456789abcdef", 0}}, 1},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text.data(), static_cast<qsizetype>(c.text.size()));
        Leaves->BeginDoc();
        const int left = Probe->LeftMargin(), top = Probe->YPos();
        Leaves->WriteText(text);
        const auto drawn = OpenPageTexts(*Leaves);
        ASSERT_EQ(drawn.size(), c.lines.size()) << text.toStdString();
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].Text, c.lines[i].first);
            EXPECT_EQ(drawn[i].X, left);
            EXPECT_EQ(drawn[i].Y, top + c.lines[i].second * kLineHeight) << text.toStdString();
        }
        EXPECT_EQ(Probe->YPos(), top + c.advance * kLineHeight) << text.toStdString();
    }
}

TEST_F(LeavesTest, EmptyWriteTextBreaksThePageWhenNoLineFits) {
    Create();
    const int bottom = kPageHeight - Probe->MmToDeviceY(10);  // the default bottom margin
    for (const auto& [yPos, page] : {std::pair{bottom - kLineHeight - 1, 1}, std::pair{bottom - kLineHeight, 2}}) {
        Leaves->BeginDoc();
        Probe->SetYPosDevice(yPos);
        Leaves->WriteText("");
        EXPECT_EQ(Probe->PageNumber(), page) << yPos;
        EXPECT_EQ(Probe->YPos(), (page == 1 ? yPos : Probe->TopMargin()) + kLineHeight) << yPos;
    }
}

TEST_F(LeavesTest, TextAreaNarrowerThanACharacterTakesOneCharacterPerLine) {
    // Characters 80 px wide, wider than the average one (50 px) that the
    // margins must leave room for.
    for (const char32_t c : std::u32string_view(U"abNIV4.5\U0001F600")) Engine.SetAdvance(c, 80);
    Create();
    struct Case {
        const char* text;
        QStringList lines;
    };
    const Case cases[] = {
        {"ab", {"a", "b"}},
        {"\U0001F600\U0001F600", {"\U0001F600", "\U0001F600"}},  // a surrogate pair is one character
        {"NI V4.5", {"N", "I", "V", "4", ".", "5"}},             // the space is a break, not a line
        {"a  b", {"a", "b"}},
    };
    for (const Case& c : cases) {
        for (const TTextAlign align : {TTextAlign::taLeft, TTextAlign::taRight}) {
            Leaves->BeginDoc();
            Leaves->SetMargins({100, 10, 107, 10});  // a text area of 3 mm, 71 px
            Leaves->SetTextAlign(align);
            const int top = Probe->YPos();
            Leaves->WriteText(QString::fromUtf8(c.text));
            const auto drawn = OpenPageTexts(*Leaves);
            EXPECT_EQ(TextsOf(drawn), c.lines) << c.text;
            for (size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(drawn[i].Y, top + int(i) * kLineHeight) << c.text;
            EXPECT_EQ(Probe->YPos(), top + int(drawn.size()) * kLineHeight) << c.text;
        }
    }
}

TEST_F(LeavesTest, HangingIndentMovesFirstOrFollowingLines) {
    Create();
    const int margin = Probe->MmToDeviceX(10);
    const int indent = Probe->MmToDeviceX(10);
    ASSERT_EQ(indent, 236);
    struct Case {
        int hangMm;
        int firstX, laterX;
    };
    const Case cases[] = {
        {0, margin, margin},
        {-10, margin + indent, margin},  // negative: the first line is indented
        {10, margin, margin + indent},   // positive: the lines after it hang
    };
    for (const Case& c : cases) {
        Leaves->BeginDoc();
        Leaves->SetHangIndent(c.hangMm);
        Leaves->WriteText(LongParagraph());
        const auto drawn = OpenPageTexts(*Leaves);
        ASSERT_GE(drawn.size(), 3u) << c.hangMm;
        EXPECT_EQ(drawn[0].X, c.firstX) << c.hangMm;
        for (size_t i = 1; i < drawn.size(); ++i) EXPECT_EQ(drawn[i].X, c.laterX) << c.hangMm << " line " << i;
        for (const TDrawnText& t : drawn) EXPECT_LE(t.X + t.Width, kPageWidth - margin);
    }
}

TEST_F(LeavesTest, HangingIndentWiderThanTheTextAreaIsIgnored) {
    Create();
    Leaves->BeginDoc();
    Leaves->SetMargins({10, 10, 192, 10});  // about 8 mm between the margins
    int left, right;
    Probe->GetTextArea(left, right);
    ASSERT_LT(right - left, Probe->MmToDeviceX(10));
    Leaves->SetHangIndent(10);
    Leaves->WriteText("ab cd ef");
    const auto drawn = OpenPageTexts(*Leaves);
    EXPECT_EQ(TextsOf(drawn), (QStringList{"ab", "cd", "ef"}));
    for (const TDrawnText& t : drawn) EXPECT_EQ(t.X, left);
}

TEST_F(LeavesTest, TabStopsFromMillimetres) {
    Create();
    Leaves->BeginDoc();
    auto every = [](int mm) {
        std::vector<int> v;
        for (int i = 1; i <= 20; ++i) v.push_back(i * mm);
        return v;
    };
    struct Case {
        std::vector<int> tabs;
        std::vector<int> stopsMm;
        int count;
    };
    const Case cases[] = {
        {{}, every(20), 20},         {{0, 0}, every(20), 20},
        {{30}, every(30), 20},        // one stop repeats: 30, 60, ... 600 mm
        {{10, 0, 0}, every(10), 20},  // trailing zeros do not count
        {{25, 50}, {25, 50}, 2},      // the rest are 0
    };
    for (const Case& c : cases) {
        Leaves->SetTabstops(c.tabs);
        std::array<int, 20> expected{};
        for (size_t i = 0; i < c.stopsMm.size(); ++i) expected[i] = Probe->MmToDeviceX(c.stopsMm[i]);
        EXPECT_EQ(Probe->TabStops(), expected) << c.tabs.size();
        EXPECT_EQ(Probe->TabCount(), c.count) << c.tabs.size();
    }
}

TEST_F(LeavesTest, TabStopsMustBePositiveAndAscending) {
    Create();
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{0, 10}, "Tabs stops must be greater than 0."},
        {{10, 20, 20}, "Tabs stops must be in ascending order"},
        {{10, 0, 30}, "Tabs stops must be in ascending order"},
    };
    for (const auto& [tabs, message] : cases) {
        try {
            Leaves->SetTabstops(tabs);
            ADD_FAILURE() << "no exception for " << message;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), message);
        }
    }
}

TEST_F(LeavesTest, DefaultTabStopsUseTheDocumentResolution) {
    Create();
    Leaves->BeginDoc();
    EXPECT_EQ(Probe->TabStops()[0], 472);  // 20 mm at 600 dpi
    Leaves->SetForceScreenResolution(true);
    Leaves->BeginDoc();
    ASSERT_EQ(Probe->DpiX(), 96);
    EXPECT_EQ(Probe->TabStops()[0], Probe->MmToDeviceX(20));  // 76 at 96 dpi
    EXPECT_EQ(Probe->TabStops()[0], 76);
}

TEST_F(LeavesTest, TabsMoveToTheNextStop) {
    Create();
    Leaves->BeginDoc();
    Leaves->SetTabstops({30});
    const int y = Probe->YPos();
    Leaves->WriteText("\t*\t*\t*\t*");
    const auto drawn = OpenPageTexts(*Leaves);
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(drawn[0].Text, " ");
    EXPECT_EQ(drawn[0].X, Probe->MmToDeviceX(10));  // the left margin
    for (const int i : {1, 2, 3, 4}) {
        const TDrawnText& tab = drawn[static_cast<std::size_t>(i)];
        EXPECT_EQ(TrimRightBlanks(tab.Text), "*");
        EXPECT_EQ(tab.X, Probe->MmToDeviceX(30 * i)) << i;
    }
    for (const TDrawnText& t : drawn) EXPECT_EQ(t.Y, y);
    EXPECT_EQ(Probe->YPos(), y + kLineHeight);
}

TEST_F(LeavesTest, TabWithoutAUsableStopStartsTheNextLine) {
    // At 254 dpi a millimetre is ten pixels: the stop at 200 mm is x = 2000, and
    // the text area ends at the sheet width less the 10 mm (100 px) margin.
    struct Case {
        int sheetWidth;
        bool sameLine;
    };
    const Case cases[] = {
        {2106, true},   // stop 6 px left of the right end
        {2105, false},  // 5 px left of it
        {2000, false},  // beyond the right end
    };
    for (const Case& c : cases) {
        Engine.SetAdvance(U'.', 5);
        Create(At254Dpi(c.sheetWidth));
        Leaves->BeginDoc();
        Leaves->SetTabstops({200});
        const int left = Probe->LeftMargin(), top = Probe->YPos();
        Leaves->WriteText("ab\t.");
        const auto drawn = OpenPageTexts(*Leaves);
        ASSERT_EQ(drawn.size(), 2u) << c.sheetWidth;
        EXPECT_EQ(TrimRightBlanks(drawn[0].Text), "ab");  // the text before the tab is drawn
        EXPECT_EQ(drawn[0].X, left);
        EXPECT_EQ(TrimRightBlanks(drawn[1].Text), ".");
        EXPECT_EQ(drawn[1].X, c.sameLine ? 2000 : left) << c.sheetWidth;
        EXPECT_EQ(drawn[1].Y, c.sameLine ? top : top + kLineHeight254) << c.sheetWidth;
        Window.reset();
    }
}

TEST_F(LeavesTest, TextAfterATabStopIsMeasuredToTheRightEnd) {
    // At 254 dpi every character advances 21 px; the stops are x = 500, 620
    // and 630. "cd ef" is 105 px wide, "cd ef " 126: its tab goes to 630.
    struct Drawn {
        const char* text;
        int x, line;
    };
    struct Case {
        int sheetWidth;
        std::vector<int> stops;
        const char* text;
        std::vector<Drawn> drawn;
    };
    const Case cases[] = {
        {2205, {200}, "ab\tcd ef", {{"ab", 100, 0}, {"cd ef", 2000, 0}}},  // the rest ends at the right end
        {2204, {200}, "ab\tcd ef", {{"ab", 100, 0}, {"cd", 2000, 0}, {"ef", 100, 1}}},  // one pixel short
        {2205, {50, 62, 63}, "ab\tcd ef\tgh", {{"ab", 100, 0}, {"cd ef", 500, 0}, {"gh", 630, 0}}},
        // A row with more tabs than the line's walk notes: every field at its stop.
        {2205,
         {10},
         "a\tb\tc\td\te\tf\tg\th\ti\tj\tk",
         {{"a", 100, 0},
          {"b", 200, 0},
          {"c", 300, 0},
          {"d", 400, 0},
          {"e", 500, 0},
          {"f", 600, 0},
          {"g", 700, 0},
          {"h", 800, 0},
          {"i", 900, 0},
          {"j", 1000, 0},
          {"k", 1100, 0}}},
    };
    for (const Case& c : cases) {
        Create(At254Dpi(c.sheetWidth));
        Leaves->BeginDoc();
        Leaves->SetTabstops(c.stops);
        const int top = Probe->YPos();
        Leaves->WriteText(c.text);
        const auto drawn = OpenPageTexts(*Leaves);
        ASSERT_EQ(drawn.size(), c.drawn.size()) << c.text << " on " << c.sheetWidth;
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(TrimRightBlanks(drawn[i].Text), c.drawn[i].text) << c.text << " on " << c.sheetWidth;
            EXPECT_EQ(drawn[i].X, c.drawn[i].x) << c.drawn[i].text << " on " << c.sheetWidth;
            EXPECT_EQ(drawn[i].Y, top + c.drawn[i].line * kLineHeight254) << c.drawn[i].text << " on " << c.sheetWidth;
        }
        Window.reset();
    }
}

TEST_F(LeavesTest, TextOverflowingTabStopsAgainAndAgainIsDrawnWhole) {
    // Short fields between tabs, then more text than the room after any stop:
    // what overflows each stop goes after the text of the next tab, again and
    // again, and nothing is lost or drawn twice.
    QString text = QStringLiteral("a\tb\tc\td\te");
    for (int i = 0; i < 40; ++i) text += QStringLiteral(" x%1").arg(i);
    QString letters = text;
    letters.remove(u' ').remove(u'\t');
    for (const int sheetWidth : {1100, 1300}) {
        Create(At254Dpi(sheetWidth));
        Leaves->BeginDoc();
        Leaves->SetTabstops({20, 30, 40, 50});
        Leaves->WriteText(text);
        QString drawn;
        for (const TDrawnText& t : OpenPageTexts(*Leaves)) drawn += t.Text;
        drawn.remove(u' ').remove(u'\t');
        EXPECT_EQ(drawn.size(), letters.size()) << sheetWidth;
        QString sortedDrawn = drawn, sortedLetters = letters;
        std::sort(sortedDrawn.begin(), sortedDrawn.end());
        std::sort(sortedLetters.begin(), sortedLetters.end());
        EXPECT_EQ(sortedDrawn, sortedLetters) << sheetWidth;
        Window.reset();
    }
}

TEST_F(LeavesTest, NegativeTabStopIsAcceptedButNeverReached) {
    Create();
    Leaves->BeginDoc();
    Leaves->SetTabstops({-10});
    const int left = Probe->LeftMargin(), top = Probe->YPos();
    Leaves->WriteText("ab\tcd");
    const auto drawn = OpenPageTexts(*Leaves);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].Text, "ab");
    EXPECT_EQ(drawn[0].Y, top);
    EXPECT_EQ(TrimRightBlanks(drawn[1].Text), "cd");
    EXPECT_EQ(drawn[1].X, left);
    EXPECT_EQ(drawn[1].Y, top + kLineHeight);
}

// Where the resolutions differ, the font height is in vertical pixels and
// widths in horizontal ones: a justified paragraph breaks, aligns and spreads
// as on the square printer of the same horizontal resolution.
TEST_F(LeavesTest, UnequalResolutionsLayTextOutAsTheSquareOne) {
    const auto layOut = [this](int dpiX, int dpiY) {
        TTestPrinterSetup s;
        s.DpiX = dpiX;
        s.DpiY = dpiY;
        s.Width = kPageWidth * dpiX / 600;
        s.Height = kPageHeight * dpiY / 600;
        Create(s);
        Leaves->BeginDoc();
        Leaves->SetTextAlign(TTextAlign::taJustified);
        Leaves->WriteText(LongParagraph());
        return OpenPageTexts(*Leaves);
    };
    // Courier New 12 pt: an em of 50 px on 300 dpi vertically, 100 px on 600.
    const struct { int DpiX, DpiY, LineHeight; } cases[] = {{600, 300, (50 + 12) + 12}, {300, 600, kLineHeight}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.DpiX << " x " << c.DpiY);
        const auto square = layOut(c.DpiX, c.DpiX);
        const auto drawn = layOut(c.DpiX, c.DpiY);
        ASSERT_EQ(drawn.size(), 3u);
        ASSERT_EQ(drawn.size(), square.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].Text, square[i].Text) << "line " << i;
            EXPECT_EQ(drawn[i].X, square[i].X) << "line " << i;
            EXPECT_EQ(drawn[i].Width, square[i].Width) << "line " << i;
            EXPECT_EQ(drawn[i].JustifyExtra, square[i].JustifyExtra) << "line " << i;
        }
        EXPECT_EQ(drawn[1].Y - drawn[0].Y, c.LineHeight);
    }
}

TEST_F(LeavesTest, JustifiedParagraphFillsAllButItsLastLine) {
    Create();
    Leaves->BeginDoc();
    Leaves->SetTextAlign(TTextAlign::taJustified);
    const int right = kPageWidth - Probe->MmToDeviceX(10);
    Leaves->WriteText(LongParagraph());
    Leaves->WriteText("ab cd");             // one line: not stretched
    Leaves->WriteText(QString(100, u'x'));  // no space to stretch
    const auto drawn = OpenPageTexts(*Leaves);
    ASSERT_EQ(drawn.size(), 6u);
    auto natural = [](const TDrawnText& t) { return static_cast<int>(t.Text.size()) * kAdvance; };
    for (const std::size_t i : {0u, 1u}) {
        EXPECT_EQ(drawn[i].X + drawn[i].Width, right) << "line " << i;
        EXPECT_GT(drawn[i].Width, natural(drawn[i])) << "line " << i;
    }
    for (const std::size_t i : {2u, 3u, 4u, 5u}) EXPECT_EQ(drawn[i].Width, natural(drawn[i])) << "line " << i;
    EXPECT_EQ(drawn[3].Text, "ab cd");
    EXPECT_EQ(drawn[4].Text, QString(89, u'x'));  // as many as fit in 4489 px
    // Justification is switched off after each line: later text is unaffected.
    Leaves->SetTextAlign(TTextAlign::taLeft);
    Leaves->WriteText("ab cd");
    EXPECT_EQ(OpenPageTexts(*Leaves).back().Width, 5 * kAdvance);
}
