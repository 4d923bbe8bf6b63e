// SPDX-License-Identifier: MIT
#pragma once
// The main window: a tool bar to preview the sample report, set up the
// printer and close; below it a panel with the (hidden) sample picture and
// the memo that lists, after a preview, the report's words that the
// dictionary does not hold.
#include <QMainWindow>

class QAction;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QToolBar;

class TForm1 : public QMainWindow {
public:
    TForm1();

    QToolBar* ToolBar1 = nullptr;
    QAction* btnPreviewReport = nullptr;
    QAction* btnPrinterSetup = nullptr;
    QAction* btnClose = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Image1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

    // Builds the sample report, shows it in the preview window until that
    // closes, then lists the unknown words in the memo.
    void btnPreviewReportClick();
    void btnPrinterSetupClick();
    void btnCloseClick();

private:
    void CreateToolBar();
    void CreatePanel();
};
