// SPDX-License-Identifier: MIT
// Line breaking, trailing-blank trimming and page-number substitution: the
// free routines under every text output.
#include "TestSupport.h"
#include "component/LineBreak.h"
#include <climits>

using namespace leaves;

namespace {
// A 10 px em: every character advances 5 px.
constexpr int kEm = 10;
constexpr int kAdvance = kEm / 2;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// A canvas of the test engine with a 10 px Courier New.
struct TenPixelCanvas {
    TTestFontEngine Engine;
    TMetafile Image;
    TMetafileCanvas Canvas{Image, Engine};
    TenPixelCanvas() {
        TCanvasFont font;
        font.Log.FaceName = "Courier New";
        font.Log.Height = -kEm;
        Canvas.SetFont(font);
    }
};
}  // namespace

TEST(SplitToFit, BreaksAtTheLastBlankThatFits) {
    TenPixelCanvas c10;
    const TMetafileCanvas& canvas = c10.Canvas;

    struct Case {
        const char* text;
        int maxWidth;
        const char* line;
        const char* rest;
    };
    const Case cases[] = {
        {"aa bb cc", 8 * kAdvance, "aa bb cc", ""},
        {"aa bb cc", 100 * kAdvance, "aa bb cc", ""},
        {"aa bb cc", 5 * kAdvance, "aa", "bb cc"},      // "aa bb" fits exactly: the break is before it
        {"aa bb cc", 6 * kAdvance - 1, "aa", "bb cc"},  // still five characters
        {"aa bb cc", 6 * kAdvance, "aa bb", "cc"},
        {"abcdefgh", 5 * kAdvance, "abcde", "fgh"},  // no blank: cut where it stops fitting
        {"ab\tcd", 3 * kAdvance, "ab\t", "cd"},      // a tab is a blank and stays on the line
        {"ab\tcd", 4 * kAdvance, "ab\t", "cd"},
        {"   word", 7 * kAdvance, "   word", ""},  // leading spaces kept
        {"x     ", 2 * kAdvance, "x", " "},        // one space is carried over, not five
        {"", 0, "", ""},
        // Too narrow for anything: an empty line part and the whole text as the rest.
        {"abc", kAdvance - 1, "", "abc"},
        {"abc", -20, "", "abc"},
        {"  abc", 0, "", "abc"},
        // A surrogate pair is one character.
        {"\U0001F600\U0001F600", kAdvance + kAdvance / 2, "\U0001F600", "\U0001F600"},
        {"a\U0001F600b", kAdvance + kAdvance / 2, "a", "\U0001F600b"},
    };
    for (const Case& c : cases) {
        QString line = U(c.text);
        QString rest = "stale";
        SplitToFit(canvas, line, rest, c.maxWidth);
        EXPECT_EQ(line, U(c.line)) << c.text << " in " << c.maxWidth;
        EXPECT_EQ(rest, U(c.rest)) << c.text << " in " << c.maxWidth;
    }
}

TEST(FindProgressingLineBreak, TakesOneCharacterOnlyWhereNothingElseMovesOn) {
    TenPixelCanvas c10;
    const TMetafileCanvas& canvas = c10.Canvas;

    struct Case {
        const char* text;
        int maxWidth;
        qsizetype lineEnd, restStart;
    };
    const Case cases[] = {
        {"abc", 0, 1, 1},          {"a", -20, 1, 1},
        {"\U0001F600bc", 0, 2, 2},                     // a surrogate pair is not split
        {"  abc", 0, 0, 2},                            // dropping the leading blanks is progress enough
        {"a b", 0, 1, 2},                              // a space after the forced character is the break
        {"a   b", 0, 1, 4},        {"a\tb", 0, 2, 2},  // a tab at the break stays with the line, as anywhere
        {"\U0001F600 b", 0, 2, 3}, {"aa bb", 3 * kAdvance, 2, 3},  // something fits: the ordinary cut
    };
    for (const Case& c : cases) {
        const QString text = U(c.text);
        const TLineBreak brk = FindProgressingLineBreak(canvas, text, c.maxWidth);
        EXPECT_EQ(brk.LineEnd, c.lineEnd) << c.text;
        EXPECT_EQ(brk.RestStart, c.restStart) << c.text;
    }
}

TEST(FindLineBreak, MeasuresTheLinePartItCuts) {
    // Uneven advances, so that a width off by one character shows.
    TTestFontEngine engine;
    engine.SetAdvance(U'i', 2);
    engine.SetAdvance(U'm', 9);
    engine.SetAdvance(U' ', 3);
    engine.SetAdvance(U'\t', 4);
    TMetafile image;
    TMetafileCanvas canvas(image, engine);
    TCanvasFont font;
    font.Log.FaceName = "Courier New";
    font.Log.Height = -kEm;
    canvas.SetFont(font);

    const char* const texts[] = {
        "im mi\tmm  iii m",                                     // spaces, a tab and a run of spaces at a break
        "mmmmmmmmmm",                                           // no blank: cut inside the word
        "  ii\tm\tmi  ",                                        // leading blanks and two tabs
        "\xc3\xa9t\xc3\xa9 \xce\xb1\xce\xb2 \xd0\xb4\xd0\xb0",  // Latin-1, Greek, Cyrillic
        "ab \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d mi \xd7\x90",      // shaped Hebrew
        "mi \xe4\xb8\xad\xe6\x96\x87\xe5\xad\x97 im",           // ideographs break between characters
        "x\U0001F600 y\tz",
        "mi im m i  mm i im m\tim  m i\tm",  // the tabs and spaces past the first eight units
        "mmmmmmmmmmmmmmmm i\t m",
        "a\tb c\t\td\t e\tf\tg\th\ti\t j",  // more tabs than the notes hold, two side by side
    };
    for (const char* utf8 : texts) {
        const QString text = U(utf8);
        for (int maxWidth = -1; maxWidth <= 160; ++maxWidth) {
            for (const bool progressing : {false, true}) {
                TTabNotes notes{};
                const TLineBreak brk = progressing ? FindProgressingLineBreak(canvas, text, maxWidth, &notes)
                                                   : FindLineBreak(canvas, text, maxWidth, &notes);
                const QStringView line = QStringView(text).left(brk.LineEnd);
                const qsizetype tab = line.indexOf(u'\t');
                EXPECT_EQ(brk.Width, canvas.TextWidth(line)) << utf8 << " in " << maxWidth;
                EXPECT_EQ(brk.Spaces, line.count(u' ')) << utf8 << " in " << maxWidth;
                EXPECT_EQ(brk.FirstTab, tab) << utf8 << " in " << maxWidth;
                EXPECT_EQ(brk.TabX, tab < 0 ? 0 : canvas.TextWidth(line.left(tab))) << utf8 << " in " << maxWidth;
                EXPECT_EQ(brk.TabCount, line.count(u'\t')) << utf8 << " in " << maxWidth;
                // An additive line's first tabs are noted, as many as the notes hold.
                EXPECT_EQ(brk.NotedTabs, brk.Additive ? std::min<qsizetype>(brk.TabCount, qsizetype(notes.size())) : 0)
                    << utf8 << " in " << maxWidth;
                qsizetype k = 0;
                for (qsizetype at = tab; at >= 0 && k < brk.NotedTabs; at = line.indexOf(u'\t', at + 1), ++k) {
                    EXPECT_EQ(notes[size_t(k)].At, at) << utf8 << " in " << maxWidth;
                    EXPECT_EQ(notes[size_t(k)].X, canvas.TextWidth(line.left(at))) << utf8 << " in " << maxWidth;
                }
            }
        }
    }
}

TEST(TrimRightBlanks, RemovesTrailingSpacesAndTabsOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"a b \t ", "a b"}, {"\t  ", ""},         {"", ""},
        {"  a", "  a"},     {"a \r", "a \r"},  // another control character stops the trimming
        {"a\n  ", "a\n"},   {"a\x01\t", "a\x01"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(TrimRightBlanks(U(in)), U(out)) << in;
}

TEST(SubstitutePageNumber, ReplacesTheFirstTokenIgnoringAsciiCase) {
    struct Case {
        const char* text;
        int page;
        const char* result;
    };
    const Case cases[] = {
        {"Page <<pagenumber>>", 5, "Page 5"},
        {"<<PAGENUMBER>>", 12, "12"},
        {"<<PageNumber>> of <<pagenumber>>", 3, "3 of <<pagenumber>>"},
        {"<<<pagenumber>>>", 7, "<7>"},
        {"Page <<pagenumber>", 1, "Page <<pagenumber>"},  // cut short at the end of the text
        {"<<page number>>", 1, "<<page number>>"},
        {"", 1, ""},
        {"p<<pagenumber>>.", 1000, "p1000."},  // digits are written out as QString::number writes them
        {"<<pagenumber>>", 0, "0"},
        {"<<pagenumber>>", INT_MIN, "-2147483648"},
    };
    for (const Case& c : cases) EXPECT_EQ(SubstitutePageNumber(U(c.text), c.page), U(c.result)) << c.text;
}
