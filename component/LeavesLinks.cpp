// SPDX-License-Identifier: MIT
// Outline entries and links, placed at the current position or a rectangle
// of the page, and carried with a keep-together group to where it lands.
#include "base/Rounding.h"
#include "component/LeavesPrivate.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>
#include <algorithm>
#include <variant>

namespace leaves {

namespace {
// Keeps outline entries and links as rectangles in device pixels, and answers clicks on the
// preview from the same list of links. Each new place passes through PlaceHere, which gives it the
// last page and marks it pending while a group is being recorded. PlaceGroupPlaces later shifts
// the pending places and makes them final. On a click FollowLinkAt asks LinkAt for the link under
// the point, then turns to its page or asks the user before opening its URL.
constexpr int kMaxBookmarkLevel = 9;

// Whether Url is one a reader may open: a web page or a mail address.
bool AcceptedUrl(const QString& url) {
    const QUrl parsed(url, QUrl::TolerantMode);
    if (!parsed.isValid()) return false;
    const QString scheme = parsed.scheme();
    // A mail URL has no host; its address is the path, so a bare "mailto:" is refused.
    if (scheme == QStringLiteral("mailto")) return !parsed.path().isEmpty();
    return (scheme == QStringLiteral("http") || scheme == QStringLiteral("https")) && !parsed.host().isEmpty();
}
// Refuses any URL but a web page's or a mail address.
void RequireAcceptedUrl(const QString& url) {
    if (!AcceptedUrl(url))
        throw Exception(
            QCoreApplication::translate("Leaves",
                                        "A link opens only http, https and mailto URLs, such as "
                                        "\"https://example.org/\" or \"mailto:office@example.org\"; \"%1\" is none.")
                .arg(url));
}
}  // namespace

// The page index is zero-based: with three pages in the list it is 2. For a pending place it is
// provisional, as PlaceGroupPlaces sets it again.
void TLeavesPrivate::PlaceHere(TPagePlace& place) const {
    place.Pending = Group.Metafile != nullptr;
    place.Page = static_cast<int>(Pages.List.size()) - 1;
}

// Moves the pending places whose top lies above before, in the group's coordinates, down by dy
// onto the last page. With dy 500 and before 300, a place from 100 to 140 lands at 600 to 640,
// while one at 300 stays pending for a later call. Clearing Pending keeps a later call from
// shifting a place twice.
void TLeavesPrivate::PlaceGroupPlaces(int64_t dy, int64_t before) {
    const int page = static_cast<int>(Pages.List.size()) - 1;
    const auto place = [&](TPagePlace& at) {
        if (!at.Pending || at.Rect.Top >= before) return;
        at = {page,
              {at.Rect.Left, SaturateInt(at.Rect.Top + dy), at.Rect.Right, SaturateInt(at.Rect.Bottom + dy)},
              false};
    };
    for (TBookmark& bookmark : Links.Bookmarks) place(bookmark.At);
    for (TLink& link : Links.Links) place(link.At);
}

void TLeavesPrivate::AddBookmarkHere(const QString& title, int level) {
    // Title and level are checked before the page header can be drawn, so a refused call leaves
    // the page and the list as they were.
    if (title.trimmed().isEmpty()) throw Exception(QCoreApplication::translate("Leaves", "A bookmark needs a title."));
    if (level < 1 || level > kMaxBookmarkLevel)
        throw Exception(QCoreApplication::translate("Leaves", "A bookmark's level must be 1 to %1, not %2.")
                            .arg(kMaxBookmarkLevel)
                            .arg(level));
    RequireDocument();
    if (!Cursor.PageBegun) DrawPageHeader();  // the entry opens where the page's text begins
    TBookmark bookmark{title, level, {}};
    // The place is a point at the left margin, without width or height.
    bookmark.At.Rect = {Cursor.LeftMargin, Cursor.YPos, Cursor.LeftMargin, Cursor.YPos};
    PlaceHere(bookmark.At);
    Links.Bookmarks.push_back(std::move(bookmark));
}

void TLeaves::AddBookmark(const QString& title, int level) { d->AddBookmarkHere(title, level); }

bool TLeaves::HeadingBookmarks() const { return d->Links.HeadingBookmarks; }
void TLeaves::SetHeadingBookmarks(bool v) { d->Links.HeadingBookmarks = v; }

void TLeavesPrivate::BookmarkHeading(QStringView paragraph) {
    // This relies on the six heading roles being consecutive: srHeading1 gives 0 and level 1, the
    // sixth gives 5 and level 6, and other roles fall outside the range.
    const int heading = static_cast<int>(Structure.Role) - static_cast<int>(TStructureRole::srHeading1);
    if (heading < 0 || heading >= 6) return;
    const QString title = paragraph.trimmed().toString();
    // An empty heading is passed over here because AddBookmarkHere would throw for it.
    if (title.isEmpty()) return;
    EnsureLineFits();  // the entry opens where the heading's first line lands
    AddBookmarkHere(title, heading + 1);
}

// The result points into Links.Links, so it holds only until that list changes.
const TLink* TLeavesPrivate::LinkAt(QPoint onBox) const {
    if (!Preview.Box || Preview.Page < 1 || Preview.Page > q->PageCount()) return nullptr;
    // The page is played into the box less a border of 10 pixels.
    const int width = Preview.Box->width() - 20, height = Preview.Box->height() - 20;
    if (width <= 0 || height <= 0) return nullptr;
    // Scales from box to device pixels, in 64 bits so that the product cannot overflow: with a
    // width of 400 for a page of 4000, a click at 110 gives 100 * 4000 / 400 = 1000.
    const int64_t x = int64_t{onBox.x() - 10} * Device.Metrics.PageWidth / width;
    const int64_t y = int64_t{onBox.y() - 10} * Device.Metrics.PageHeight / height;
    for (const TLink& link : Links.Links) {
        // Places count pages from 0, the preview from 1. Pending places are still in group
        // coordinates and cannot be compared with the click.
        if (link.At.Pending || link.At.Page != Preview.Page - 1) continue;
        const TRect& r = link.At.Rect;
        // Taking the smaller and larger edge accepts rectangles given with swapped corners. The
        // far edges are excluded, so links that merely touch never both match; where links
        // overlap, the one added first wins.
        if (x >= std::min(r.Left, r.Right) && x < std::max(r.Left, r.Right) && y >= std::min(r.Top, r.Bottom) &&
            y < std::max(r.Top, r.Bottom))
            return &link;
    }
    return nullptr;
}

// Returns true whenever a link was hit, even if nothing opens, so that PreviewMouseDown does not
// zoom on that click.
bool TLeavesPrivate::FollowLinkAt(QPoint onBox) {
    const TLink* link = LinkAt(onBox);
    if (!link) return false;
    if (link->Url.isEmpty()) {
        // AddLinkToPage accepts pages that do not exist yet, so the target is tested only now; a
        // click on a link past the last page does nothing.
        if (link->TargetPage <= q->PageCount()) GotoPage(link->TargetPage, DeviceToScreenY(link->TargetY));
        return true;
    }
    // A document may link anywhere: the user sees where before anything opens.
    const QString url = link->Url;
    // The dialog runs its own event loop, during which the list of links may change, so only the
    // copied url is used from here on.
    const auto answer =
        QMessageBox::question(q, QCoreApplication::translate("Leaves", "Open Link"),
                              QCoreApplication::translate("Leaves", "Open %1 in another program?").arg(url));
    if (answer == QMessageBox::Yes) QDesktopServices::openUrl(QUrl(url));
    return true;
}

void TLeavesPrivate::AddLinkAt(const TRect& rectMm, TLink link) {
    RequireDocument();
    if (!Cursor.PageBegun) DrawPageHeader();
    link.At.Rect = {MmToDeviceX(rectMm.Left), MmToDeviceY(rectMm.Top), MmToDeviceX(rectMm.Right),
                    MmToDeviceY(rectMm.Bottom)};
    PlaceHere(link.At);
    Links.Links.push_back(std::move(link));
}

void TLeaves::AddLink(const TRect& rectMm, const QString& url) {
    RequireAcceptedUrl(url);
    TLink link;
    link.Url = url;
    d->AddLinkAt(rectMm, std::move(link));
}

void TLeaves::AddLinkToLastText(const QString& url) {
    RequireAcceptedUrl(url);
    d->RequireDocument();
    const TRecording& page = d->Pages.Canvas->Recording();
    // Searches backwards, so lines or pictures drawn after the text are skipped. Just the one text
    // operation found becomes the link.
    const auto last = std::find_if(page.Ops.rbegin(), page.Ops.rend(),
                                   [](const TDrawOp& op) { return std::holds_alternative<TTextOp>(op); });
    if (last == page.Ops.rend())
        throw Exception(QCoreApplication::translate("Leaves", "There is no text on this page to make a link of."));
    const TTextOp& text = std::get<TTextOp>(*last);
    const TDrawnRun run = DrawnRun(page, text);
    const TFontFace* face = page.Fonts[text.FontIndex].Face.get();
    // Justified text is wider than its measured width by JustifyExtra. Without a font face the
    // rectangle is empty, and LinkAt never finds it.
    const int width = (face ? face->TextWidth(run.Text) : 0) + run.JustifyExtra;
    const int height = face ? face->Metrics().Height : 0;
    TLink link;
    link.At.Rect = {run.X, text.Y, SaturateInt(int64_t{run.X} + width), SaturateInt(int64_t{text.Y} + height)};
    link.Url = url;
    d->PlaceHere(link.At);
    d->Links.Links.push_back(std::move(link));
}

void TLeaves::AddLinkToPage(const TRect& rectMm, int page, int yMm) {
    if (page < 1) throw Exception(QCoreApplication::translate("Leaves", "There is no page %1.").arg(page));
    TLink link;
    // Url stays empty, which is what marks a link into the document.
    link.TargetPage = page;
    link.TargetY = d->MmToDeviceY(yMm);
    d->AddLinkAt(rectMm, std::move(link));
}

}  // namespace leaves
