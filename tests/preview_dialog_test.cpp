// SPDX-License-Identifier: MIT
// The preview dialog as the library gives it: its own title and icons, and
// each of its buttons and keys.
#include "TestSupport.h"
#include "dialogs/FindBar.h"
#include "dialogs/ThumbnailPanel.h"
#include <leaves/PreviewDialog.h>
#include <leaves/Screen.h>
#include <leaves/ZoomSteps.h>
#include <QAction>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <tuple>
#include <utility>

using namespace leaves;

namespace {

class PreviewDialogTest : public LeavesTest {
protected:
    // A dialog with a document of three pages, shown on page 2.
    void ShowOnPageTwo() {
        Screen::SetPixelsPerInch(96);
        SetPrinter(std::make_unique<TTestPrinter>(TTestPrinterSetup{}));
        Dialog = std::make_unique<TPreviewDialog>();
        TLeaves& leaves = *Dialog->Leaves();
        leaves.BeginDoc();
        for (int page = 1; page <= 3; ++page) {
            if (page > 1) leaves.NewPage();
            leaves.WriteText(QStringLiteral("Page %1").arg(page));
        }
        leaves.EndDoc();
        Dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Dialog.get()));
        Dialog->activateWindow();  // the buttons' Alt keys work in the active window
        ASSERT_TRUE(QTest::qWaitForWindowActive(Dialog.get()));
        Dialog->Leaves()->SetPreviewPage(2);
    }
    void TearDown() override {
        Dialog.reset();
        LeavesTest::TearDown();
    }

    const TPrivateSettings Settings;
    std::unique_ptr<TPreviewDialog> Dialog;
};

TEST_F(PreviewDialogTest, ComesWithItsOwnTitleIconsAndPanels) {
    ASSERT_NO_FATAL_FAILURE(ShowOnPageTwo());
    EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Print preview"));
    for (int action = 0; action <= static_cast<int>(TPreviewAction::paPageSetup); ++action) {
        const QAction* button = Dialog->Action(static_cast<TPreviewAction>(action));
        ASSERT_NE(button, nullptr) << action;
        EXPECT_FALSE(button->icon().isNull()) << button->text().toStdString();
        EXPECT_FALSE(button->text().isEmpty()) << action;
    }
    EXPECT_FALSE(Dialog->Action(TPreviewAction::paPageSetup)->isVisible());  // until there is a relayout
    EXPECT_EQ(Dialog->PanelText(TPreviewPanel::ppPage), QStringLiteral("  Page 2 of 3"));
    EXPECT_EQ(Dialog->PanelText(TPreviewPanel::ppZoom), QStringLiteral("Fit"));  // no zoom kept yet
    EXPECT_FALSE(Dialog->PanelText(TPreviewPanel::ppPrinter).isEmpty());
}

// The tool button that shows Action, as the user clicks it.
QToolButton* ButtonOf(const TPreviewDialog& dialog, TPreviewAction action) {
    for (QToolButton* button : dialog.findChildren<QToolButton*>())
        if (button->defaultAction() == dialog.Action(action)) return button;
    ADD_FAILURE() << "no button for action " << static_cast<int>(action);
    return nullptr;
}

// Each button clicked, and each key pressed, from page 2 at the fitted zoom.
// (Their Alt keys go through the window system in the end-to-end run.)
TEST_F(PreviewDialogTest, EachButtonAndKeyDoesItsCommand) {
    const auto page = [](int expected) {
        return [expected](TPreviewDialog& d) { EXPECT_EQ(d.Leaves()->PreviewPage(), expected); };
    };
    const auto closed = [](TPreviewDialog& d) { EXPECT_FALSE(d.isVisible()); };
    const auto findBarOpen = [](TPreviewDialog& d) { EXPECT_TRUE(d.findChild<TFindBar*>()->isVisible()); };
    const auto picturesShown = [](TPreviewDialog& d) {
        EXPECT_TRUE(d.findChild<TThumbnailPanel*>()->isVisible());
        EXPECT_TRUE(d.Action(TPreviewAction::paPictures)->isChecked());
    };
    using TExpect = std::function<void(TPreviewDialog&)>;
    const std::pair<TPreviewAction, TExpect> buttons[] = {
        {TPreviewAction::paFirst, page(1)},    {TPreviewAction::paPrior, page(1)},
        {TPreviewAction::paNext, page(3)},     {TPreviewAction::paLast, page(3)},
        {TPreviewAction::paFind, findBarOpen}, {TPreviewAction::paPictures, picturesShown},
        {TPreviewAction::paClose, closed},
    };
    for (const auto& [action, expect] : buttons) {
        SCOPED_TRACE(static_cast<int>(action));
        ASSERT_NO_FATAL_FAILURE(ShowOnPageTwo());
        QTest::mouseClick(ButtonOf(*Dialog, action), Qt::LeftButton);
        expect(*Dialog);
    }
    const std::tuple<const char*, QKeySequence, TExpect> keys[] = {
        {"Ctrl+F", QKeySequence(Qt::CTRL | Qt::Key_F), findBarOpen},
        {"F3", QKeySequence(Qt::Key_F3), findBarOpen},  // nothing to find yet: the bar asks
        {"F4", QKeySequence(Qt::Key_F4), picturesShown},
        {"Escape", QKeySequence(Qt::Key_Escape), closed},
    };
    for (const auto& [name, key, expect] : keys) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(ShowOnPageTwo());
        QTest::keySequence(Dialog->Leaves(), key);
        expect(*Dialog);
    }
}

// In and Out (and Ctrl++, Ctrl+-) step from the fitted zoom's step, and stop at the ends.
TEST_F(PreviewDialogTest, ZoomInAndOutStepThroughTheZoomSteps) {
    ASSERT_NO_FATAL_FAILURE(ShowOnPageTwo());
    const int fitted = Dialog->ZoomIndex();
    ASSERT_LT(fitted, static_cast<int>(ZoomSteps.size()) - 2);
    QTest::mouseClick(ButtonOf(*Dialog, TPreviewAction::paZoomIn), Qt::LeftButton);
    EXPECT_EQ(Dialog->Leaves()->Zoom(), ZoomSteps[static_cast<size_t>(fitted + 1)]);
    EXPECT_EQ(Dialog->PanelText(TPreviewPanel::ppZoom),
              QStringLiteral("%1%").arg(ZoomSteps[static_cast<size_t>(fitted + 1)]));
    QTest::keySequence(Dialog->Leaves(), QKeySequence::ZoomIn);
    EXPECT_EQ(Dialog->ZoomIndex(), fitted + 2);
    QTest::keySequence(Dialog->Leaves(), QKeySequence::ZoomOut);
    EXPECT_EQ(Dialog->ZoomIndex(), fitted + 1);
    for (size_t step = 0; step < ZoomSteps.size(); ++step)
        QTest::mouseClick(ButtonOf(*Dialog, TPreviewAction::paZoomOut), Qt::LeftButton);
    EXPECT_EQ(Dialog->Leaves()->Zoom(), ZoomSteps.front());
    EXPECT_FALSE(Dialog->Action(TPreviewAction::paZoomOut)->isEnabled());
    EXPECT_TRUE(Dialog->Action(TPreviewAction::paZoomIn)->isEnabled());
}

// Page setup lays the document out again and shows it on the page it showed,
// or the last; cancelled, it changes nothing.
TEST_F(PreviewDialogTest, PageSetupLaysTheDocumentOutAgain) {
    ASSERT_NO_FATAL_FAILURE(ShowOnPageTwo());
    bool choose = false;
    int asked = 0;
    int pages = 2;
    Dialog->SetAskPageSetup([&](QWidget* parent) {
        EXPECT_EQ(parent, Dialog.get());
        ++asked;
        return choose;
    });
    Dialog->SetRelayout([&pages](TLeaves& leaves) {
        leaves.BeginDoc();
        for (int page = 1; page <= pages; ++page) {
            if (page > 1) leaves.NewPage();
            leaves.WriteText(QStringLiteral("Again %1").arg(page));
        }
        leaves.EndDoc();
    });
    QAction* setup = Dialog->Action(TPreviewAction::paPageSetup);
    ASSERT_TRUE(setup->isVisible());
    QTest::mouseClick(ButtonOf(*Dialog, TPreviewAction::paPageSetup), Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Dialog->Leaves()->PageCount(), 3);  // cancelled: the first document still

    choose = true;
    setup->trigger();
    EXPECT_EQ(Dialog->Leaves()->PageCount(), 2);
    EXPECT_EQ(Dialog->PanelText(TPreviewPanel::ppPage), QStringLiteral("  Page 2 of 2"));
    EXPECT_FALSE(Dialog->Action(TPreviewAction::paNext)->isEnabled());
    EXPECT_EQ(Dialog->findChild<TThumbnailPanel*>()->model()->rowCount(), 2);
    pages = 1;
    setup->trigger();
    EXPECT_EQ(Dialog->PanelText(TPreviewPanel::ppPage), QStringLiteral("  Page 1 of 1"));
    EXPECT_FALSE(Dialog->Action(TPreviewAction::paPrior)->isEnabled());

    Dialog->SetRelayout({});
    EXPECT_FALSE(setup->isVisible());
}

// Escape with the find bar open closes the bar, and only the next one the dialog.
TEST_F(PreviewDialogTest, EscapeClosesTheFindBarFirst) {
    ASSERT_NO_FATAL_FAILURE(ShowOnPageTwo());
    Dialog->Action(TPreviewAction::paFind)->trigger();
    auto* bar = Dialog->findChild<TFindBar*>();
    QTest::keyClicks(bar->FindEdit, QStringLiteral("Page"));
    EXPECT_EQ(Dialog->StatusBar()->currentMessage(), QStringLiteral("Match 2 of 3"));  // from the page shown
    QTest::keyClick(bar->FindEdit, Qt::Key_Escape);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(Dialog->isVisible());
    QTest::keyClick(Dialog->Leaves(), Qt::Key_Escape);
    EXPECT_FALSE(Dialog->isVisible());
}

}  // namespace
