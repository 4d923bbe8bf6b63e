// SPDX-License-Identifier: MIT
// Emoji sequences: where each ends, and, where a colour emoji font is
// installed, that each is one glyph of that font with its bitmap, measured
// with the colour font's advance. (Pages and PDFs with emoji, and the same
// without the colour font: tests/program/emoji_command_test.cpp.)
#include "text/ColourGlyphs.h"
#include "text/Emoji.h"
#include "text/SystemFonts.h"
#include <leaves/FontEngine.h>
#include <gtest/gtest.h>

using namespace leaves;

namespace {

struct TSequence {
    const char* Name;
    QString Text;
    qsizetype End;  // of the sequence from the start, 0 when none starts there
};

const TSequence kSequences[] = {
    {"pictograph", QStringLiteral("😀x"), 2},
    {"zwj family", QStringLiteral("👨\u200d👩\u200d👧\u200d👦!"), 11},
    {"zwj with a text-default pictograph", QStringLiteral("👩\u200d❤\uFE0F\u200d👨"), 8},
    {"flag, then another", QStringLiteral("🇩🇪🇫🇷"), 4},
    {"lone regional indicator", QStringLiteral("🇩x"), 2},
    {"skin tone", QStringLiteral("👍🏽 "), 4},
    {"subdivision flag with tags", QStringLiteral("🏴\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F"),
     14},
    {"text default asked as emoji", QStringLiteral("❤\uFE0F."), 2},
    {"text default", QStringLiteral("☺"), 0},
    {"emoji asked as text", QStringLiteral("😀\uFE0E"), 0},
    {"trailing joiner not joined", QStringLiteral("😀\u200d"), 2},
    {"letter", QStringLiteral("a😀"), 0},
};

TEST(TextEmoji, SequencesEndAfterWhatJoinsOrModifiesThem) {
    for (const TSequence& s : kSequences) EXPECT_EQ(EmojiSequenceEnd(s.Text, 0), s.End) << s.Name;
}

std::shared_ptr<const TFontFace> Sans(int em) {
    TLogFont font;
    font.FaceName = QStringLiteral("Liberation Sans");
    font.Height = -em;
    return RealFontEngine().Face(font);
}

TEST(TextEmoji, EachSequenceIsOneColourGlyphAsWideAsItsAdvance) {
    if (!ColourEmojiInstalled()) GTEST_SKIP() << "no colour emoji font installed";
    const auto face = Sans(40);
    for (const TSequence& s : kSequences) {
        if (s.End == 0) continue;
        const QString sequence = s.Text.left(s.End);
        const TRunLayout run = face->LayOutRun(sequence, 0, 0);
        std::vector<TRunGlyph> shown;
        for (const TRunGlyph& g : run.Glyphs)
            if (const TColourGlyphs* colour = TColourGlyphs::Of(face->GlyphFont(g.Font));
                colour && !colour->Image(g.Glyph).isNull())
                shown.push_back(g);
        ASSERT_EQ(shown.size(), 1u) << s.Name;
        EXPECT_EQ(shown[0].First, 0) << s.Name;
        EXPECT_EQ(shown[0].Count, sequence.size()) << s.Name;
        EXPECT_EQ(run.Width, face->TextWidth(sequence)) << s.Name;
        EXPECT_NEAR(run.Width, shown[0].Advance, 1) << s.Name;
    }
    // What shows as text stays with the outline fonts.
    for (const QString& text : {QStringLiteral("☺"), QStringLiteral("😀\uFE0E"), QStringLiteral("a")})
        for (const TRunGlyph& g : face->LayOutRun(text, 0, 0).Glyphs)
            EXPECT_EQ(TColourGlyphs::Of(face->GlyphFont(g.Font)), nullptr) << qPrintable(text);
}

}  // namespace
