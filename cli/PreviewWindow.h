// SPDX-License-Identifier: MIT
#pragma once
// The preview: the component in a window, with first, previous, next and last
// page, zoom in and out over the fixed steps, fit page and fit width, and the
// page and zoom in the status bar.
#include <QMainWindow>

class QAction;
class QLabel;

namespace leaves {

class TLeaves;

class TPreviewWindow : public QMainWindow {
public:
    TPreviewWindow();
    // The component the report is written into; shown once written.
    TLeaves& Leaves() { return *FLeaves; }
    // Fits the page and shows page 1; call after the report is laid out.
    void ShowReport(const QString& title);

private:
    void GoTo(int page);
    void ZoomStep(int direction);
    void UpdateStatus();

    TLeaves* FLeaves;
    QAction *FFirst, *FPrior, *FNext, *FLast;
    QLabel* FPage;
    QLabel* FZoom;
};

}  // namespace leaves
