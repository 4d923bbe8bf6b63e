// SPDX-License-Identifier: MIT
// The page a preview shows is painted from texts laid out once: it paints
// what a replay of the page paints, on every paint and after every change to
// the page, which the page's stamp tells.
#include "component/ShownPage.h"
#include <leaves/MetafileCanvas.h>
#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <set>

using namespace leaves;

namespace {

TCanvasFont Font(const QString& family, int em, TFontStyles style = 0, int escapement = 0, double aspect = 1) {
    TCanvasFont f;
    f.Log.FaceName = family;
    f.Log.Height = -em;
    f.Log.Style = style;
    f.Log.Escapement = escapement;
    f.Log.Aspect = aspect;
    return f;
}

// Every kind of text a page holds, in real fonts: an opaque run, a justified
// one, decorations, a turned and a stretched run, fallback faces and shaped
// script, a face above the loaded size, clipped cells (one with an inverted
// rectangle, which shows nothing), a run holding the page-count token, and a line.
void WriteMixedPage(TMetafile& page, const QString& words) {
    page.SetWidth(2400);
    page.SetHeight(1600);
    TMetafileCanvas c(page, RealFontEngine());
    c.SetFont(Font("Arial", 60));
    c.Brush().Color = qRgb(255, 255, 0);
    c.TextOut(50, 20, words);
    c.SetBkMode(TBkMode::bmTransparent);
    c.SetTextJustification(300, 3);
    c.TextOut(50, 100, words + " over four spaces");
    c.SetTextJustification(0, 0);
    c.SetFont(Font("Arial", 60, unsigned(TFontStyle::fsUnderline) | unsigned(TFontStyle::fsStrikeOut)));
    c.TextOut(50, 180, words);
    c.SetFont(Font("Arial", 60, 0, 900));
    c.TextOut(2300, 900, words);
    c.SetFont(Font("Arial", 30, 0, 0, 2));
    c.TextOut(50, 260, words);
    c.SetFont(Font("DejaVu Sans", 60));
    c.TextOut(50, 340, words + QString::fromUtf8(" Grüße 你好 مرحبا बहुत"));
    c.SetFont(Font("Arial", 5000));
    c.TextOut(1800, -3000, ".");
    c.SetFont(Font("Arial", 60));
    c.TextRect({300, 420, 250, 490}, 250, 420, words);
    c.TextRect({50, 500, 400, 570}, 20, 500, words);
    c.SetCountAnchor(TCountAnchor::caLeft);
    c.TextOut(50, 600, "of <<pagecount>> " + words);
    c.MoveTo(50, 700);
    c.LineTo(1500, 700);
}

}  // namespace

TEST(ShownPage, PaintsWhatTheReplayPaintsOnEveryPaintAndAfterEveryChange) {
    std::optional<TMetafile> page(std::in_place);
    WriteMixedPage(*page, "Shown page");
    TShownPage shown;
    const QRectF dest(5, 5, 600, 400);
    const auto paint = [&](const std::function<void(QPainter&)>& draw) {
        QImage image(610, 410, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        draw(p);
        return image;
    };
    const auto replay = [&] { return paint([&](QPainter& p) { page->PlayScaled(p, dest); }); };
    const auto show = [&] { return paint([&](QPainter& p) { shown.PlayScaled(p, *page, dest, true); }); };
    EXPECT_EQ(show(), replay());
    EXPECT_EQ(show(), replay());  // from the texts kept

    const struct {
        const char* Name;
        std::function<void()> Change;
    } changes[] = {
        {"text added",
         [&] {
             TMetafileCanvas c(*page, RealFontEngine(), TCanvasStart::csContinue);
             c.SetFont(Font("Arial", 60));
             c.TextOut(50, 800, "Added later");
         }},
        {"page count set", [&] { page->SetPageCount(12); }},
        {"content replaced",
         [&] {
             TMetafile other;
             WriteMixedPage(other, "Other words");
             page->SetContent(other.TakeContent());
         }},
        {"another image in its place",
         [&] {
             page.reset();
             page.emplace();
             WriteMixedPage(*page, "Third words");
         }},
        {"content taken", [&] { page->TakeContent(); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.Name);
        const QImage before = show();
        c.Change();
        const QImage after = show();
        EXPECT_NE(after, before);
        EXPECT_EQ(after, replay());
    }
}

// A stamp names one state of one image: every change, copy or move gives a
// new one (a moved-from image is empty), squeezing keeps it.
TEST(ShownPage, EachStateOfEachImageHasItsOwnStamp) {
    std::set<uint64_t> seen;
    const auto fresh = [&](const TMetafile& m) { return seen.insert(m.Stamp()).second; };
    TMetafile a, b;
    EXPECT_TRUE(fresh(a));
    EXPECT_TRUE(fresh(b));
    WriteMixedPage(a, "Stamped");
    EXPECT_TRUE(fresh(a));
    for (const auto& change : std::vector<std::function<void()>>{
             [&] { a.SetWidth(100); }, [&] { a.SetHeight(100); }, [&] { a.SetPageCount(3); },
             [&] { b.SetContent(a.TakeContent()); }, [&] { a.SetContent(b.TakeContent()); }}) {
        change();
        EXPECT_TRUE(fresh(a));
    }
    const uint64_t kept = a.Stamp();
    a.Squeeze();
    const TMetafile copy = a;
    EXPECT_EQ(a.Stamp(), kept);
    EXPECT_TRUE(fresh(copy));
    TMetafile moved = std::move(a);
    EXPECT_TRUE(fresh(moved));
    // The moved-from metafiles are read on purpose: each has a stamp of its own.
    EXPECT_TRUE(fresh(a));  // NOLINT(bugprone-use-after-move)
    b = moved;
    EXPECT_TRUE(fresh(b));
    b = std::move(moved);
    EXPECT_TRUE(fresh(b));
    EXPECT_TRUE(fresh(moved));  // NOLINT(bugprone-use-after-move)
}
