// SPDX-License-Identifier: MIT
#pragma once
// A preview window over a fresh owner window, with a document of one line
// per page, shown.
#include "DemoTestSupport.h"
#include "Preview.h"
#include "dialogs/FindBar.h"
#include "dialogs/ThumbnailPanel.h"
#include <leaves/Leaves.h>
#include <QTest>
#include <memory>

// The dialog's find bar and page pictures, which it keeps to itself.
inline leaves::TFindBar* FindBarOf(const leaves::TPreviewDialog& dialog) {
    return dialog.findChild<leaves::TFindBar*>();
}
inline leaves::TThumbnailPanel* ThumbnailsOf(const leaves::TPreviewDialog& dialog) {
    return dialog.findChild<leaves::TThumbnailPanel*>();
}

class ShownPreviewTest : public DemoTest {
protected:
    void ShowPages(const QStringList& pages, QRect ownerGeometry) {
        Owner = std::make_unique<QWidget>();  // the last window goes with its owner
        Owner->setGeometry(ownerGeometry);
        Form = CreatePreviewForm(Owner.get()).release();
        leaves::TLeaves& leaves = *Form->Leaves();
        leaves.BeginDoc();
        for (qsizetype i = 0; i < pages.size(); ++i) {
            if (i > 0) leaves.NewPage();
            leaves.WriteText(pages[i]);
        }
        leaves.EndDoc();
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form));
    }
    // Pages headed "Page 1", "Page 2" ...
    static QStringList NumberedPages(int count) {
        QStringList pages;
        for (int page = 1; page <= count; ++page) pages << QStringLiteral("Page %1").arg(page);
        return pages;
    }

    std::unique_ptr<QWidget> Owner;
    leaves::TPreviewDialog* Form = nullptr;  // owned by Owner
};
