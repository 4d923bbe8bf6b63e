// SPDX-License-Identifier: MIT
#pragma once
// The preview window's side panel: a small picture of every page of the
// component's document, the shown page framed; a click turns to that page.
// Pictures are drawn from the recorded pages only when they come into view
// and kept in a cache no larger than the pictures in view plus a few more,
// so a long report costs no more memory than a short one.
#include <QCache>
#include <QImage>
#include <QListView>

namespace leaves {
class TLeaves;
class TThumbnailModel;

class TThumbnailPanel : public QListView {
    Q_OBJECT

public:
    TThumbnailPanel(TLeaves& leaves, QWidget* parent);
    ~TThumbnailPanel() override;

    // The document changed: every page again, none cached.
    void Reload();
    // Frames the shown page and scrolls it into view.
    void ShowPage(int page);
    // The page framed (1-based), 0 when none.
    int MarkedPage() const;

    int CachedPictures() const;
    int CacheLimit() const;
    // Pictures drawn since the panel was made.
    int PicturesDrawn() const;

    // The largest picture, the page's shape fitted into it.
    static constexpr QSize PictureBox{104, 104};

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TThumbnailModel* FModel;
};

}  // namespace leaves
