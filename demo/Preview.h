#pragma once
// The preview window: a TLeaves that shows a finished document, between a
// tool bar (paging, six zoom steps, print, save as PDF, close) and a status
// bar with the page, the zoom and the printer with its paper.
#include "PrinterDialogs.h"
#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QStatusBar;
class QToolBar;
namespace leaves {
class TLeaves;
enum class TZoomStatus : unsigned char;
}  // namespace leaves

// The zoom steps of the In and Out buttons, in percent.
inline constexpr std::array<int, 6> ZoomLevels{25, 50, 75, 100, 150, 200};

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
    QStatusBar* StatusBar1 = nullptr;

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

private:
    void FormCreate();
    void CreateToolBar();
    void CreateStatusBar();
    void FormShow();
    void btnFirstClick(QAction* sender);
    void btnZoomInClick();
    void btnZoomOutClick();
    void BtnPrintClick();
    void btnSavePdfClick();
    void Leaves1PreviewPageChanged();
    void Leaves1ZoomChanged(int zoom, leaves::TZoomStatus status);
    void UpdateButtons();
    void UpdateZoomButtons();
    void ApplyZoomIndex(int index);

    std::array<QLabel*, 3> FPanels{};
    int FZoomIndex = 0;
};
