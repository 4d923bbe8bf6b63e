// SPDX-License-Identifier: MIT
#include "dialogs/ThumbnailPanel.h"
#include <leaves/Leaves.h>
#include <leaves/PageThumbnail.h>
#include <QAbstractListModel>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace leaves {
namespace {
// Shows the document as a list with one row per page, a small picture above its number. The model
// holds the row count of the last Reload and a cache of pictures; the delegate asks it for a
// picture when a row is painted, so scrolling decides what gets drawn. The list's selection is the
// page mark: ShowPage sets it and the delegate paints it. Reload must follow a change of the
// document, because the cache knows pictures by row alone, and ShowPage must follow Reload,
// because the reset clears the selection. Rows count from 0, pages from 1.
constexpr int kLabelHeight = 16;
constexpr int kPadding = 6;
constexpr int kSpareRows = 8;  // cached beyond those in view, for scrolling back and forth
const QColor kMarkColour(40, 100, 220);
}  // namespace

// Keeps a reference to the component, which must outlive the painting and reloading done here.
class TThumbnailModel : public QAbstractListModel {
public:
    explicit TThumbnailModel(TLeaves& leaves, QObject* parent) : QAbstractListModel(parent), FLeaves(leaves) {}

    // The pages as last reloaded: a document being rewritten changes nothing here.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : FRows; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= FRows) return {};
        if (role == Qt::DisplayRole) return QString::number(index.row() + 1);
        if (role == Qt::SizeHintRole) return CellSize();
        return {};
    }

    // The picture of a page, drawn when not cached; blank for a page the
    // component no longer has.
    QImage Picture(int row, double ratio) const {
        // FRows may still be the old, larger count while the document is rewritten, so a row can
        // lie past the last page.
        if (row >= FLeaves.PageCount()) return {};
        // A picture made for another pixel ratio, as after a move to a denser screen, is drawn
        // again and replaces the cached one.
        if (const QImage* cached = FCache.object(row); cached && cached->devicePixelRatio() == ratio) return *cached;
        const TMetafile& page = FLeaves.Page(row);
        auto* image = new QImage(DrawPageThumbnail(page, ThumbnailSize(page, TThumbnailPanel::PictureBox), ratio));
        ++FDrawn;
        // The cache takes ownership and would delete the picture at once if its cost of 1 exceeded
        // the limit. The limit stays at 8 or more, so the pointer is still good on the next line.
        FCache.insert(row, image);
        return *image;
    }

    // With the 104 by 104 box this gives 116 by 132.
    QSize CellSize() const {
        return {TThumbnailPanel::PictureBox.width() + 2 * kPadding,
                TThumbnailPanel::PictureBox.height() + kLabelHeight + 2 * kPadding};
    }

    void Reload() {
        beginResetModel();
        FCache.clear();
        FRows = FLeaves.PageCount();
        endResetModel();
    }
    // Pictures are inserted at cost 1, so the limit is a number of pictures; lowering it drops the
    // least recently used.
    void SetCacheLimit(int limit) { FCache.setMaxCost(limit); }
    int CacheLimit() const { return static_cast<int>(FCache.maxCost()); }
    int Cached() const { return static_cast<int>(FCache.count()); }
    int Drawn() const { return FDrawn; }

private:
    TLeaves& FLeaves;
    int FRows = 0;
    // Mutable because pictures are drawn and stored during painting, through const methods.
    mutable QCache<int, QImage> FCache{kSpareRows};
    mutable int FDrawn = 0;
};

namespace {
// A page's picture with a shadowed frame, its number below; the shown page
// framed in the selection colour.
class TThumbnailDelegate : public QStyledItemDelegate {
public:
    TThumbnailDelegate(TThumbnailModel& model, QObject* parent) : QStyledItemDelegate(parent), FModel(model) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QRect cell = option.rect;
        const double ratio = painter->device()->devicePixelRatioF();
        const QImage picture = FModel.Picture(index.row(), ratio);
        if (picture.isNull()) return;
        // The size in layout units, not pixels: 208 pixels at ratio 2 are 104 units.
        const QSize size = picture.deviceIndependentSize().toSize();
        // Centres the picture in the box area: one 74 wide in a cell of 116 starts 21 from the
        // left.
        const QRect box(cell.left() + (cell.width() - size.width()) / 2,
                        cell.top() + kPadding + (TThumbnailPanel::PictureBox.height() - size.height()) / 2,
                        size.width(), size.height());
        const bool marked = option.state & QStyle::State_Selected;
        // The shadow goes first, so the picture covers all of it but a 2-unit strip at the right
        // and bottom.
        painter->fillRect(box.translated(2, 2), QColor(0, 0, 0, 60));
        painter->drawImage(box, picture);
        painter->setPen(marked ? QPen(kMarkColour, 3) : QPen(QColor(128, 128, 128), 1));
        painter->setBrush(Qt::NoBrush);
        // The 3-wide mark lies just outside the picture and hides none of it; the thin grey frame
        // runs over its outermost units.
        painter->drawRect(marked ? box.adjusted(-2, -2, 1, 1) : box.adjusted(0, 0, -1, -1));
        QFont font = option.font;
        font.setBold(marked);
        painter->setFont(font);
        painter->setPen(marked ? kMarkColour : option.palette.color(QPalette::Text));
        // QRect's bottom() is top + height - 1, hence the + 1: in a cell 132 high the label starts
        // at 110, right where the picture box ends.
        painter->drawText(QRect(cell.left(), cell.bottom() - kPadding - kLabelHeight + 1, cell.width(), kLabelHeight),
                          Qt::AlignCenter, index.data().toString());
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return FModel.CellSize(); }

private:
    TThumbnailModel& FModel;
};
}  // namespace

TThumbnailPanel::TThumbnailPanel(TLeaves& leaves, QWidget* parent)
    : QListView(parent), FModel(new TThumbnailModel(leaves, this)) {
    setModel(FModel);
    setItemDelegate(new TThumbnailDelegate(*FModel, this));
    setUniformItemSizes(true);  // no picture is drawn to learn a size
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);  // the keys stay with the preview
    // Room for the scroll bar is set aside even while it is hidden, so its appearing does not cut
    // into the cells.
    setFixedWidth(FModel->CellSize().width() + 2 * frameWidth() + verticalScrollBar()->sizeHint().width());
    setBackgroundRole(QPalette::Window);
    // The scroll bars go back to 0 after the page change, so the new page is shown from its top
    // left corner.
    connect(this, &QListView::clicked, this, [&leaves](const QModelIndex& index) {
        leaves.SetPreviewPage(index.row() + 1);
        leaves.VertScrollBar().SetPosition(0);
        leaves.HorzScrollBar().SetPosition(0);
    });
}

TThumbnailPanel::~TThumbnailPanel() = default;

void TThumbnailPanel::Reload() { FModel->Reload(); }

void TThumbnailPanel::ShowPage(int page) {
    const QModelIndex index = FModel->index(page - 1);
    // Page 0, or one past the count of the last Reload, leaves the mark where it was.
    if (!index.isValid()) return;
    setCurrentIndex(index);
    scrollTo(index);
}

int TThumbnailPanel::MarkedPage() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? 0 : selected.first().row() + 1;
}

int TThumbnailPanel::CachedPictures() const { return FModel->Cached(); }
int TThumbnailPanel::CacheLimit() const { return FModel->CacheLimit(); }
int TThumbnailPanel::PicturesDrawn() const { return FModel->Drawn(); }

// The cache holds the rows a view of this height can show, plus a few.
void TThumbnailPanel::resizeEvent(QResizeEvent* event) {
    QListView::resizeEvent(event);
    // The + 2 allows for rows partly in view at the top and bottom: a height of 600 gives 4 + 2
    // rows, and with the spare ones a limit of 14.
    const int rows = viewport()->height() / FModel->CellSize().height() + 2;
    FModel->SetCacheLimit(rows + kSpareRows);
}

}  // namespace leaves
