// SPDX-License-Identifier: MIT
#include "PreviewWindow.h"

#include <leaves/Leaves.h>
#include <leaves/ZoomSteps.h>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>

namespace leaves {

// Puts a TLeaves component under a toolbar whose actions, with their shortcuts, go through GoTo
// and ZoomStep or set the component's zoom directly. The component reports page and zoom changes
// back through two callbacks, and both lead to UpdateStatus, which reads the state afresh instead
// of keeping a copy. ShowReport comes last, once the report is laid out.
TPreviewWindow::TPreviewWindow() : FLeaves(new TLeaves(this)) {
    setCentralWidget(FLeaves);
    QToolBar* bar = addToolBar(QStringLiteral("Preview"));
    bar->setMovable(false);
    const auto add = [&](const QString& text, const QKeySequence& key, auto slot) {
        QAction* action = bar->addAction(text);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    FFirst = add(QStringLiteral("First"), QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { GoTo(1); });
    FPrior =
        add(QStringLiteral("Previous"), QKeySequence(Qt::Key_PageUp), [this] { GoTo(FLeaves->PreviewPage() - 1); });
    FNext = add(QStringLiteral("Next"), QKeySequence(Qt::Key_PageDown), [this] { GoTo(FLeaves->PreviewPage() + 1); });
    FLast = add(QStringLiteral("Last"), QKeySequence(Qt::CTRL | Qt::Key_End), [this] { GoTo(FLeaves->PageCount()); });
    bar->addSeparator();
    add(QStringLiteral("Zoom in"), QKeySequence::ZoomIn, [this] { ZoomStep(1); });
    add(QStringLiteral("Zoom out"), QKeySequence::ZoomOut, [this] { ZoomStep(-1); });
    add(QStringLiteral("Fit page"), QKeySequence(Qt::Key_F), [this] { FLeaves->SetZoom(-2); });
    add(QStringLiteral("Fit width"), QKeySequence(Qt::Key_W), [this] { FLeaves->SetZoom(-1); });
    bar->addSeparator();
    add(QStringLiteral("Close"), QKeySequence(Qt::Key_Escape), [this] { close(); });
    FPage = new QLabel(this);
    FZoom = new QLabel(this);
    statusBar()->addWidget(FPage);
    statusBar()->addWidget(FZoom);
    // Set only now that the labels and the four page actions exist, since UpdateStatus uses them
    // all.
    FLeaves->SetOnPreviewPageChanged([this](TLeaves*) { UpdateStatus(); });
    FLeaves->SetOnZoomChanged([this](TLeaves*, int, TZoomStatus) { UpdateStatus(); });
    resize(800, 1000);
}

void TPreviewWindow::ShowReport(const QString& title) {
    setWindowTitle(title);
    show();
    // -2 is the fit-page mode, as -1 is fit width; zooms above 0 are percentages.
    FLeaves->SetZoom(-2);
    FLeaves->setFocus();
    // Fills the labels and sets the buttons even if neither callback has run.
    UpdateStatus();
}

void TPreviewWindow::GoTo(int page) {
    // Requests outside the report are ignored, so the callers need no checks: Previous on page 1
    // asks for page 0, and Last in an empty report does too.
    if (page >= 1 && page <= FLeaves->PageCount()) FLeaves->SetPreviewPage(page);
}

// The next step above (or below) the zoom now shown, whatever mode it is in.
void TPreviewWindow::ZoomStep(int direction) {
    const int zoom = FLeaves->Zoom();
    if (direction > 0) {
        // Relies on ZoomSteps rising. The test is strict, so a zoom already on a step moves on:
        // with steps of 100 and 150, both 100 and a fitted 117 go to 150. Past the last step
        // nothing changes.
        const auto above = std::find_if(ZoomSteps.begin(), ZoomSteps.end(), [zoom](int step) { return step > zoom; });
        if (above != ZoomSteps.end()) FLeaves->SetZoom(*above);
    } else {
        // Searched from the top down, so that the first smaller step is the nearest one: 117 goes
        // to 100.
        const auto below = std::find_if(ZoomSteps.rbegin(), ZoomSteps.rend(), [zoom](int step) { return step < zoom; });
        if (below != ZoomSteps.rend()) FLeaves->SetZoom(*below);
    }
}

void TPreviewWindow::UpdateStatus() {
    const int page = FLeaves->PreviewPage(), count = FLeaves->PageCount();
    FPage->setText(QStringLiteral("Page %1 of %2").arg(page).arg(count));
    // arg replaces only "%1", and the second percent sign stays: 75 shows as "75%".
    FZoom->setText(FLeaves->ZoomStatus() == TZoomStatus::zsFit     ? QStringLiteral("Fit page")
                   : FLeaves->ZoomStatus() == TZoomStatus::zsWidth ? QStringLiteral("Fit width")
                                                                   : QStringLiteral("%1%").arg(FLeaves->Zoom()));
    // A report of one page, or none, leaves all four actions disabled.
    FFirst->setEnabled(page > 1);
    FPrior->setEnabled(page > 1);
    FNext->setEnabled(page < count);
    FLast->setEnabled(page < count);
}

}  // namespace leaves
