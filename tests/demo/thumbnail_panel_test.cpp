// SPDX-License-Identifier: MIT
// The preview window's page pictures: one per page, the shown page marked,
// a click turning to its page, and a cache that a long report does not grow.
#include "Preview.h"
#include "ShownPreview.h"
#include "dialogs/ThumbnailPanel.h"
#include <QScrollBar>
#include <QTest>
#include <memory>

using namespace leaves;

namespace {

class ThumbnailPanelTest : public ShownPreviewTest {
protected:
    void Show(int pages) { ShowPages(NumberedPages(pages), QRect(100, 100, 700, 600)); }
    TThumbnailPanel& Panel() const { return *ThumbnailsOf(*Form); }
};

TEST_F(ThumbnailPanelTest, F4ShowsAPictureOfEveryPageWithTheShownOneMarked) {
    Show(5);
    EXPECT_FALSE(Panel().isVisible());
    QTest::keyClick(Form->Leaves(), Qt::Key_F4);
    ASSERT_TRUE(Panel().isVisible());
    EXPECT_TRUE(Form->Action(TPreviewAction::paPictures)->isChecked());
    EXPECT_EQ(Panel().model()->rowCount(), 5);
    EXPECT_EQ(Panel().MarkedPage(), 1);
    QTest::keyClick(Form->Leaves(), Qt::Key_End);
    EXPECT_EQ(Panel().MarkedPage(), 5);
    // The toolbar toggle hides it again.
    Form->Action(TPreviewAction::paPictures)->trigger();
    EXPECT_FALSE(Panel().isVisible());
    QTest::keyClick(Form->Leaves(), Qt::Key_F4);
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_EQ(Panel().MarkedPage(), 5);
}

TEST_F(ThumbnailPanelTest, AClickTurnsToThatPage) {
    Show(5);
    QTest::keyClick(Form->Leaves(), Qt::Key_F4);
    QCoreApplication::processEvents();
    const QRect third = Panel().visualRect(Panel().model()->index(2, 0));
    ASSERT_FALSE(third.isEmpty());
    QTest::mouseClick(Panel().viewport(), Qt::LeftButton, {}, third.center());
    EXPECT_EQ(Form->Leaves()->PreviewPage(), 3);
    EXPECT_EQ(Form->PanelText(TPreviewPanel::ppPage), QStringLiteral("  Page 3 of 5"));
    EXPECT_EQ(Panel().MarkedPage(), 3);
    EXPECT_EQ(Form->Leaves()->VertScrollBar().Position(), 0);
}

// Scrolling through a 1000-page report draws each picture as it comes into
// view and never keeps more than the cache's limit: those in view and a few.
TEST_F(ThumbnailPanelTest, PicturesOfALongReportAreDrawnLazilyInABoundedCache) {
    Show(1000);
    QTest::keyClick(Form->Leaves(), Qt::Key_F4);
    QTest::qWait(20);
    const int limit = Panel().CacheLimit();
    const int inView = Panel().viewport()->height() / Panel().visualRect(Panel().model()->index(0, 0)).height() + 2;
    EXPECT_LE(limit, inView + 8);
    EXPECT_LE(Panel().PicturesDrawn(), inView);
    QScrollBar* bar = Panel().verticalScrollBar();
    for (int position = 0; position <= bar->maximum(); position += bar->maximum() / 40) {
        bar->setValue(position);
        Panel().viewport()->repaint();
        EXPECT_LE(Panel().CachedPictures(), limit);
    }
    EXPECT_LE(Panel().CachedPictures(), limit);
    EXPECT_LT(Panel().PicturesDrawn(), 41 * inView) << "only the pictures scrolled into view are drawn";
    EXPECT_GT(Panel().PicturesDrawn(), 40);
}

}  // namespace
