// SPDX-License-Identifier: MIT
#pragma once
// The preview dialog's inside: its controls, the zoom step it moves from,
// and the handlers of its buttons, keys and the component's events.
#include <leaves/PreviewDialog.h>
#include <QString>
#include <array>
#include <functional>

class QAction;
class QIcon;
class QLabel;
class QStatusBar;
class QToolBar;

namespace leaves {

class TFindBar;
class TLeaves;
class TPanelEdit;
class TThumbnailPanel;
enum class TZoomStatus : unsigned char;

class TPreviewDialogPrivate {
public:
    explicit TPreviewDialogPrivate(TPreviewDialog& dialog);

    void Create();
    // Covers the parent, at the kept size and zoom, and fills the panels.
    void Shown();
    QAction* Act(TPreviewAction action) const;

    TPreviewDialog& q;
    TLeaves* Leaves = nullptr;  // owned as a Qt child
    QToolBar* ToolBar = nullptr;
    QStatusBar* StatusBar = nullptr;
    TFindBar* FindBar = nullptr;            // hidden until Ctrl+F
    TThumbnailPanel* Thumbnails = nullptr;  // hidden until F4
    TPanelEdit* PagePanel = nullptr;
    TPanelEdit* ZoomPanel = nullptr;
    QLabel* PrinterPanel = nullptr;
    std::array<QAction*, static_cast<size_t>(TPreviewAction::paPageSetup) + 1> Actions{};
    int ZoomIndex = 0;
    TPreviewDialog::TAskPrintChoice AskPrintChoice;
    TPreviewDialog::TAskPdfFileName AskPdfFileName;
    TPreviewDialog::TAskPageSetup AskPageSetup;
    TPreviewDialog::TRelayout Relayout;

private:
    void CreateToolBar();
    void CreateStatusBar();
    void ConnectLeaves();
    QAction* AddButton(TPreviewAction action, const QString& caption, const QIcon& icon, std::function<void()> onClick);
    static QString PageText(int page, int count);
    QString PrinterText() const;
    void GoToPage(int page);
    // A page number or a zoom typed into its status-bar panel; False when
    // the text is none.
    bool PagePanelEntered(const QString& typed);
    bool ZoomPanelEntered(const QString& typed);
    void ZoomIn();
    void ZoomOut();
    void Print();
    void SavePdf();
    void PageSetup();
    // The document changed: the page pictures, the page and the buttons anew.
    void DocumentChanged();
    void PreviewPageChanged();
    void ZoomChanged(int zoom, TZoomStatus status);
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
};

}  // namespace leaves
