// SPDX-License-Identifier: MIT
#pragma once
// The preview window: a TLeaves that shows a finished document, between a
// tool bar (paging, six zoom steps, print, save as PDF, close) and a status
// bar with the page, the zoom and the printer with its paper.
#include "PrinterDialogs.h"
#include <QDialog>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QStatusBar;
class QToolBar;
class TFindBar;
class TPanelEdit;
class TThumbnailPanel;
namespace leaves {
class TLeaves;
enum class TZoomStatus : unsigned char;
}  // namespace leaves

class TPreviewForm : public QDialog {
public:
    // Owner: the window that this one covers when shown.
    explicit TPreviewForm(QWidget* owner);

    leaves::TLeaves* Leaves1 = nullptr;  // owned as a Qt child
    QToolBar* ToolBar1 = nullptr;
    QAction* btnFirst = nullptr;
    QAction* btnPrev = nullptr;
    QAction* btnNext = nullptr;
    QAction* btnLast = nullptr;
    QAction* btnZoomIn = nullptr;
    QAction* btnZoomOut = nullptr;
    QAction* btnPrint = nullptr;
    QAction* btnSavePdf = nullptr;
    QAction* btnClose = nullptr;
    QAction* btnFind = nullptr;
    QAction* btnThumbnails = nullptr;  // checked while the page pictures show
    QStatusBar* StatusBar1 = nullptr;
    TFindBar* FindBar1 = nullptr;            // hidden until Ctrl+F
    TThumbnailPanel* Thumbnails1 = nullptr;  // hidden until F4

    QString PanelText(int index) const;
    int ZoomIndex() const { return FZoomIndex; }

    // Asks what to print: Qt's print dialog unless replaced.
    std::function<std::optional<TPrintChoice>(QWidget* parent, int pageCount)> AskPrintChoice;
    // Asks for the file to save the document in as PDF, offering
    // SuggestedFile; empty when the user cancels. Qt's file dialog unless replaced.
    std::function<QString(QWidget* parent, const QString& suggestedFile)> AskPdfFileName;
    // The folder of the last PDF saved in this run, where Save as PDF starts;
    // empty until then, and then it starts in the user's documents folder.
    static QString LastPdfFolder;

protected:
    void showEvent(QShowEvent* event) override;
    // Keeps the window's size and zoom for the next preview, however it closes.
    void done(int result) override;

private:
    void FormCreate();
    void CreateToolBar();
    void CreateStatusBar();
    void FormShow();
    void btnFirstClick(QAction* sender);
    void GoToPage(int page);
    // A page number or a zoom typed into its status-bar panel; False when
    // the text is none.
    bool PagePanelEntered(const QString& typed);
    bool ZoomPanelEntered(const QString& typed);
    void btnZoomInClick();
    void btnZoomOutClick();
    void BtnPrintClick();
    void btnSavePdfClick();
    void Leaves1PreviewPageChanged();
    void Leaves1ZoomChanged(int zoom, leaves::TZoomStatus status);
    void UpdateButtons();
    void UpdateZoomButtons();
    void ApplyZoomIndex(int index);
    // Find: Ctrl+F opens the bar, F3 and Shift+F3 (Enter and Shift+Enter in
    // it) step through the matches, wrapping; Escape closes the bar first.
    void OpenFindBar();
    void CloseFindBar();
    void EscapePressed();
    void FindBarSearch();
    void StepMatch(int step);
    void ShowMatchStatus();
    // F4 and the Pages button show and hide the page pictures.
    void SetThumbnailsShown(bool shown);

    TPanelEdit* FPagePanel = nullptr;
    TPanelEdit* FZoomPanel = nullptr;
    QLabel* FPrinterPanel = nullptr;
    int FZoomIndex = 0;
};
