// SPDX-License-Identifier: MIT
// The preview window's page and zoom panels take typed values, and the
// window keeps its size and zoom for the next preview.
#include "Preview.h"
#include "ShownPreview.h"
#include "dialogs/PanelEdit.h"
#include <QStatusBar>
#include <QTest>
#include <memory>

using namespace leaves;

namespace {

// Drives the status bar's two edit panels with real clicks and keys, then checks the preview's
// page or zoom, the panel's text and where the focus went. A test calls Show first, since Type
// works on the window that Show opens. The table-driven tests keep one window for all their cases,
// so each case starts from the state the case before it left.
class StatusPanelsTest : public ShownPreviewTest {
protected:
    void Show() { ShowPages(NumberedPages(5), QRect(100, 100, 577, 500)); }
    // The panel showing Index, clicked and typed into, then Key pressed.
    void Type(int index, const QString& text, Qt::Key key = Qt::Key_Return) {
        // Index follows the order of the status bar's children: 0 is the page panel, 1 the zoom
        // panel.
        auto panels = Form->StatusBar()->findChildren<TPanelEdit*>();
        // A failed ASSERT here leaves only Type; the calling test runs on.
        ASSERT_EQ(panels.size(), 2);
        TPanelEdit* panel = panels[index];
        QTest::mouseClick(panel, Qt::LeftButton);
        QTest::qWait(5);
        ASSERT_EQ(QApplication::focusWidget(), panel);
        EXPECT_EQ(panel->selectedText(), panel->text()) << "the shown text is selected for typing over";
        QTest::keyClicks(panel, text);
        QTest::keyClick(panel, key);
    }
};

TEST_F(StatusPanelsTest, ATypedPageNumberTurnsToThatPage) {
    Show();
    struct Case {
        const char* Typed;
        int Page;
    };
    // The first number in the text counts, so "Page 4 of 5" gives 4. Numbers out of range go to
    // the nearest page, even one too long for a 64-bit integer.
    const Case cases[] = {{"3", 3}, {"Page 4 of 5", 4}, {"99", 5},
                          {"0", 1}, {"no number", 1},   {"99999999999999999999999", 5}};
    for (const Case& c : cases) {
        Type(0, QString::fromLatin1(c.Typed));
        EXPECT_EQ(Form->Leaves()->PreviewPage(), c.Page) << c.Typed;
        EXPECT_EQ(Form->PanelText(TPreviewPanel::ppPage), QStringLiteral("  Page %1 of 5").arg(c.Page)) << c.Typed;
        EXPECT_EQ(QApplication::focusWidget(), Form->Leaves()) << "the keys go back to the preview";
    }
}

TEST_F(StatusPanelsTest, ATypedZoomIsApplied) {
    Show();
    struct Case {
        const char* Typed;
        const char* Shown;  // afterwards
    };
    // Order matters: "5" and "201" are refused and keep the 75% set before them, as "many" keeps
    // Width.
    const Case cases[] = {{"150", "150%"}, {"75 %", "75%"},    {"5", "75%"},      {"201", "75%"},
                          {"fit", "Fit"},  {"WIDTH", "Width"}, {"many", "Width"}, {"10%", "10%"}};
    for (const Case& c : cases) {
        Type(1, QString::fromLatin1(c.Typed));
        EXPECT_EQ(Form->PanelText(TPreviewPanel::ppZoom), QString::fromLatin1(c.Shown)) << c.Typed;
    }
    EXPECT_EQ(Form->Leaves()->Zoom(), 10);
}

// Escape in a panel puts its value back and leaves the window open.
TEST_F(StatusPanelsTest, EscapeInAPanelPutsTheValueBack) {
    Show();
    Type(0, QStringLiteral("4"), Qt::Key_Escape);
    EXPECT_TRUE(Form->isVisible());
    EXPECT_EQ(Form->Leaves()->PreviewPage(), 1);
    EXPECT_EQ(Form->PanelText(TPreviewPanel::ppPage), QStringLiteral("  Page 1 of 5"));
    EXPECT_EQ(QApplication::focusWidget(), Form->Leaves());
}

TEST_F(StatusPanelsTest, TheNextPreviewOpensAtTheLastSizeAndZoom) {
    Show();
    EXPECT_EQ(Form->size(), Owner->size());
    EXPECT_EQ(Form->PanelText(TPreviewPanel::ppZoom), QStringLiteral("Fit"));
    Form->Leaves()->SetZoom(150);
    Form->resize(640, 420);
    // This preview ends through reject() and the next through close(); both must keep the values.
    Form->reject();
    Show();
    EXPECT_EQ(Form->size(), QSize(640, 420));
    EXPECT_EQ(Form->PanelText(TPreviewPanel::ppZoom), QStringLiteral("150%"));
    // A zoom of -1 is shown as Width.
    Form->Leaves()->SetZoom(-1);
    Form->close();  // the close box
    Show();
    EXPECT_EQ(Form->PanelText(TPreviewPanel::ppZoom), QStringLiteral("Width"));
}

}  // namespace
