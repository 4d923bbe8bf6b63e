// SPDX-License-Identifier: MIT
#pragma once
// A ready preview window for any TLeaves document: a tool bar (paging, zoom
// steps, print, save as PDF, close), the page pictures beside the page, a
// find bar, and a status bar where the page and the zoom can be typed.
#include <leaves/Export.h>
#include <leaves/PrintChoice.h>
#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QStatusBar;

namespace leaves {

class TLeaves;
class TPreviewDialogPrivate;

/// The dialog's commands, as its tool bar and status bar show them.
enum class TPreviewAction : unsigned char {
    paFirst,     ///< first page
    paPrior,     ///< previous page
    paNext,      ///< next page
    paLast,      ///< last page
    paZoomIn,    ///< the next larger zoom step
    paZoomOut,   ///< the next smaller zoom step
    paPrint,     ///< asks what to print, prints and closes the dialog
    paSavePdf,   ///< asks for a file and saves the whole document as PDF in it
    paClose,     ///< closes the dialog
    paFind,      ///< opens the find bar (Ctrl+F)
    paPictures,  ///< shows or hides the page pictures (F4); checkable
    paPageSetup, ///< page set-up, then the document laid out again; shown once SetRelayout is given
};

/// The status bar's panels, left to right.
enum class TPreviewPanel : unsigned char {
    ppPage,     ///< "  Page 3 of 12"; a page number can be typed into it
    ppZoom,     ///< "75%", "Fit" or "Width"; a zoom can be typed into it
    ppPrinter,  ///< the printer and its paper
};

/// The preview dialog. Write the document into Leaves() (BeginDoc ... EndDoc)
/// and show the dialog, usually with exec(). Shown, it takes the size and
/// zoom it had when last closed in this application (QSettings, group
/// "preview"), or covers its parent and fits the page. Keys: Alt and the
/// buttons' marked letters, Ctrl++ and Ctrl+- zoom, Ctrl+F find, F3 and
/// Shift+F3 the next and previous match, F4 the page pictures, Escape closes
/// the find bar, else the dialog; the page itself takes the component's keys.
class LEAVES_EXPORT TPreviewDialog : public QDialog {
    Q_OBJECT

public:
    /// Asks what to print, for a document of PageCount pages; nothing when cancelled.
    using TAskPrintChoice = std::function<std::optional<TPrintChoice>(QWidget* parent, int pageCount)>;
    /// Asks for the PDF file to save in, offering SuggestedFile; empty when cancelled.
    using TAskPdfFileName = std::function<QString(QWidget* parent, const QString& suggestedFile)>;
    /// Runs a page set-up over the application printer; false when cancelled.
    using TAskPageSetup = std::function<bool(QWidget* parent)>;
    /// Writes the document into Leaves again (BeginDoc ... EndDoc), on the sheet now chosen.
    using TRelayout = std::function<void(TLeaves& leaves)>;

    /// A dialog over Parent with an empty document.
    explicit TPreviewDialog(QWidget* parent = nullptr);
    ~TPreviewDialog() override;
    TPreviewDialog(const TPreviewDialog&) = delete;
    TPreviewDialog& operator=(const TPreviewDialog&) = delete;

    /// The component that holds and shows the document; owned by the dialog.
    TLeaves* Leaves() const;
    /// The action behind a command, to trigger, disable or give another icon.
    QAction* Action(TPreviewAction action) const;
    /// The status bar, where Save as PDF reports the file saved.
    QStatusBar* StatusBar() const;
    /// The text a status-bar panel shows.
    QString PanelText(TPreviewPanel panel) const;
    /// The index into ZoomSteps that Zoom in and Zoom out step from.
    int ZoomIndex() const;

    /// Replaces Qt's print dialog (the default, AskPrintChoiceWithDialog).
    void SetAskPrintChoice(TAskPrintChoice ask);
    /// Replaces Qt's file dialog that Save as PDF asks with.
    void SetAskPdfFileName(TAskPdfFileName ask);
    /// Shows the Page setup button: once the user has chosen, Relayout writes
    /// the document again and the dialog shows it, on the page it showed
    /// (or the last). Empty hides the button again.
    void SetRelayout(TRelayout relayout);
    /// Replaces the page set-up that Page setup asks with (the default,
    /// AskPageSetupWithDialog).
    void SetAskPageSetup(TAskPageSetup ask);
    /// The folder of the last PDF saved in this process, where Save as PDF
    /// starts; empty until then, and Save as PDF starts in the documents folder.
    static QString LastPdfFolder();
    /// Sets where the next Save as PDF starts; empty for the documents folder.
    static void SetLastPdfFolder(const QString& folder);

protected:
    /// Takes the kept size and zoom and fills the panels.
    void showEvent(QShowEvent* event) override;
    /// Keeps the dialog's size and zoom for the next preview, however it closes.
    void done(int result) override;

private:
    std::unique_ptr<TPreviewDialogPrivate> d;
};

}  // namespace leaves
