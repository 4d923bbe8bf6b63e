// SPDX-License-Identifier: MIT
// The preview window's find bar, driven by its keys.
#include "Preview.h"
#include "ShownPreview.h"
#include "dialogs/FindBar.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <memory>

using namespace leaves;

namespace {

// Drives the find bar over a small fixed report and reads the outcome from the status bar, the
// list of matches and the page shown. Each test shows the pages, opens the bar with Ctrl+F sent to
// the page view, and types into its edit. Later keys go through Press to the widget that has the
// focus, so these tests also depend on the focus moving to the bar and back.
class FindBarTest : public ShownPreviewTest {
protected:
    // Four pages; "needle" twice on page 1, once on page 3 and once on page 4.
    void Show() {
        ShowPages({QStringLiteral("needle and Needle"), QStringLiteral("hay"), QStringLiteral("a NEEDLE"),
                   QStringLiteral("needles, needle")},
                  QRect(100, 100, 700, 500));
    }
    QString Status() const { return Form->StatusBar()->currentMessage(); }
    QWidget* Focused() const { return QApplication::focusWidget(); }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Focused(), key, modifiers);
    }
};

TEST_F(FindBarTest, CtrlFOpensTheBarAndTypingFindsInTheWholeReport) {
    Show();
    EXPECT_FALSE(FindBarOf(*Form)->isVisible());
    QTest::keyClick(Form->Leaves(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(FindBarOf(*Form)->isVisible());
    EXPECT_EQ(Focused(), FindBarOf(*Form)->FindEdit);
    QTest::keyClicks(FindBarOf(*Form)->FindEdit, QStringLiteral("needle"));
    // Case is ignored and parts of words count at first: two on page 1, one on page 3, two on page
    // 4, where "needles" is one of them.
    EXPECT_EQ(Form->Leaves()->Matches().size(), 5u);
    EXPECT_EQ(Status(), QStringLiteral("Match 1 of 5"));
    FindBarOf(*Form)->WholeWords->setChecked(true);
    // Whole words drop "needles", which leaves four. The search runs again as soon as the box
    // changes, with no key pressed.
    EXPECT_EQ(Status(), QStringLiteral("Match 1 of 4"));
    FindBarOf(*Form)->MatchCase->setChecked(true);
    // Matching case also drops "Needle" and "NEEDLE"; one "needle" on page 1 and one on page 4
    // remain.
    EXPECT_EQ(Status(), QStringLiteral("Match 1 of 2"));
    QTest::keyClicks(FindBarOf(*Form)->FindEdit, QStringLiteral("x"));
    EXPECT_EQ(Status(), QStringLiteral("Not found"));
    // With no match there is nothing to step to, and the message stays.
    Press(Qt::Key_F3);
    EXPECT_EQ(Status(), QStringLiteral("Not found"));
}

// Next and previous, by F3 and Enter with or without Shift, wrap round at
// both ends and turn to each match's page.
TEST_F(FindBarTest, F3AndEnterStepThroughTheMatchesAndWrapAround) {
    Show();
    QTest::keyClick(Form->Leaves(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(FindBarOf(*Form)->FindEdit, QStringLiteral("needle"));
    struct Step {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int Match, Page;
    };
    // Each step goes on from the one before, so their order matters. Typing has already marked
    // match 1, hence the first F3 gives 2. Matches 1 and 2 are on page 1, 3 on page 3, 4 and 5 on
    // page 4; page 2 has none and is passed over.
    const Step steps[] = {
        {Qt::Key_F3, Qt::NoModifier, 2, 1},        {Qt::Key_Return, Qt::NoModifier, 3, 3},
        {Qt::Key_F3, Qt::NoModifier, 4, 4},        {Qt::Key_Enter, Qt::NoModifier, 5, 4},
        {Qt::Key_F3, Qt::NoModifier, 1, 1},     // past the last: the first again
        {Qt::Key_F3, Qt::ShiftModifier, 5, 4},  // before the first: the last
        {Qt::Key_Return, Qt::ShiftModifier, 4, 4}, {Qt::Key_F3, Qt::ShiftModifier, 3, 3},
    };
    for (const Step& s : steps) {
        Press(s.Key, s.Modifiers);
        EXPECT_EQ(Status(), QStringLiteral("Match %1 of 5").arg(s.Match));
        EXPECT_EQ(Form->Leaves()->PreviewPage(), s.Page);
        EXPECT_EQ(Form->PanelText(TPreviewPanel::ppPage), QStringLiteral("  Page %1 of 4").arg(s.Page));
    }
}

TEST_F(FindBarTest, EscapeClosesTheBarFirstAndThenTheWindow) {
    Show();
    QTest::keyClick(Form->Leaves(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(FindBarOf(*Form)->FindEdit, QStringLiteral("needle"));
    // Without matches here, the check for an empty list after Escape would prove nothing.
    ASSERT_FALSE(Form->Leaves()->Matches().empty());
    Press(Qt::Key_Escape);
    EXPECT_FALSE(FindBarOf(*Form)->isVisible());
    EXPECT_TRUE(Form->isVisible());
    EXPECT_TRUE(Form->Leaves()->Matches().empty()) << "the marks go with the bar";
    EXPECT_EQ(Focused(), Form->Leaves());
    // The focus is back on the page view, so this Escape reaches the window's own handling and not
    // the bar's.
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Form->isVisible());
}

// Searching a new text starts at the page shown.
TEST_F(FindBarTest, SearchStartsAtTheShownPage) {
    Show();
    // Page 2 holds only "hay", so the search moves forward to page 3. Its match is still number 3,
    // because matches are counted from the start of the report; a search from page 1 would show
    // "Match 1 of 5".
    Form->Leaves()->SetPreviewPage(2);
    QTest::keyClick(Form->Leaves(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(FindBarOf(*Form)->FindEdit, QStringLiteral("needle"));
    EXPECT_EQ(Status(), QStringLiteral("Match 3 of 5"));
    EXPECT_EQ(Form->Leaves()->PreviewPage(), 3);
}

}  // namespace
