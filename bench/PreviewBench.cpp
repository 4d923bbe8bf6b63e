// SPDX-License-Identifier: MIT
// Painting the preview: one PaintPreview of the densest page we make (justified
// prose, rules, tab columns) into an offscreen image at 50, 100 and 200 %,
// timed in turn with the same page painted from precomputed glyph runs and
// the same content drawn by QTextDocument::drawContents at the same scale.
// All lay out before timing; only drawing is timed.
#include "BenchSupport.h"
#include "GlyphPages.h"
#include "Interleaved.h"
#include "base/Rounding.h"
#include <leaves/Screen.h>
#include <leaves/testing/TestPrinter.h>
#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <memory>

using namespace leaves;

namespace {

constexpr int kTabsMm[] = {60, 100, 140, 175};
const QString kTabbedRow = QStringLiteral("Northern warehouse\t12,480.00\t11,902.50\t+4.9 %\tQ3");

// One block: a justified paragraph, a rule and four tabbed rows.
void WriteBlock(TLeaves& l) {
    l.SetTextAlign(TTextAlign::taJustified);
    l.WriteText(kProse);
    WriteRuleLine(l);
    l.SetTextAlign(TTextAlign::taLeft);
    for (int r = 0; r < 4; ++r) l.WriteText(kTabbedRow);
    l.NewLine();
}

void BeginDensePage(TLeaves& l) {
    UseProseFont(l);
    l.BeginDoc();
    l.SetTabstops({kTabsMm[0], kTabsMm[1], kTabsMm[2], kTabsMm[3]});
}

// Whole blocks that fit on one page, measured once.
int BlocksPerPage() {
    static const int blocks = [] {
        TBenchDocument bench;
        TLeaves& l = bench.Leaves();
        BeginDensePage(l);
        int n = 0;
        for (; l.PageCount() == 1; ++n) WriteBlock(l);
        l.EndDoc();
        return n - 1;
    }();
    return blocks;
}

void WriteDensePage(TLeaves& l) {
    const int blocks = BlocksPerPage();
    BeginDensePage(l);
    for (int b = 0; b < blocks; ++b) WriteBlock(l);
    l.EndDoc();
}

// The same content as rich text: justified paragraphs, a horizontal rule and
// rows with the same tab positions, in Arial 10 pt at 600 dpi, unhinted and
// unkerned as the component draws.
std::unique_ptr<QTextDocument> DenseDocument() {
    const TTestPrinterSetup sheet;
    auto doc = std::make_unique<QTextDocument>();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(MulDiv(10, sheet.DpiY, 72));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    doc->setDefaultFont(font);
    doc->setDocumentMargin(MmToDevice(10));
    doc->setPageSize(QSizeF(sheet.Width, sheet.Height));
    QTextBlockFormat justified;
    justified.setAlignment(Qt::AlignJustify);
    QTextBlockFormat tabbed;
    QList<QTextOption::Tab> tabs;
    for (int mm : kTabsMm) tabs.append(QTextOption::Tab(MmToDevice(mm - 10), QTextOption::LeftTab));
    tabbed.setTabPositions(tabs);
    QTextBlockFormat rule;
    rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
    QTextCursor cursor(doc.get());
    for (int b = 0; b < BlocksPerPage(); ++b) {
        if (b > 0) cursor.insertBlock();
        cursor.setBlockFormat(justified);
        cursor.insertText(kProse);
        cursor.insertBlock(rule);
        for (int r = 0; r < 4; ++r) {
            cursor.insertBlock(tabbed);
            cursor.insertText(kTabbedRow);
        }
    }
    return doc;
}

// The preview box of a shown component at Zoom percent.
QWidget& ShownBox(TBenchDocument& bench, QWidget& window, int zoom) {
    TLeaves& l = bench.Leaves();
    window.resize(2000, 2000);
    l.setGeometry(0, 0, 2000, 2000);
    window.show();
    l.SetZoom(zoom);
    return *l.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).front();
}

// The floor of a preview paint: the same frame around the sheet, then the
// page's glyphs precomputed as glyph runs and its lines, drawn with the same
// transform and render hints as the preview's replay; nothing is laid out or
// looked up while painting. Its pixels must be the preview's.
class TGlyphRunPaint {
public:
    TGlyphRunPaint(const TLeaves& leaves, QSize box)
        : FPage(GlyphPages(leaves).front()),
          FPageSize(leaves.Page(0).Width(), leaves.Page(0).Height()),
          FBackground(leaves.Color()),
          FBox(box) {}

    void Paint(QImage& image) const {
        QPainter p(&image);
        const QRect sheet(10, 10, FBox.width() - 20, FBox.height() - 20);
        const QRect paper = sheet.adjusted(1, 1, -1, -1);
        const QColor grey(128, 128, 128);
        FillBorder(p, QRect(QPoint(0, 0), FBox), sheet, FBackground);
        FillBorder(p, sheet, paper, grey);
        p.fillRect(paper, Qt::white);
        p.fillRect(QRect(FBox.width() - 10, 13, 3, FBox.height() - 20), grey);  // the shadow
        p.fillRect(QRect(13, FBox.height() - 10, FBox.width() - 20, 3), grey);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.translate(sheet.topLeft());
        p.scale(double(sheet.width()) / FPageSize.width(), double(sheet.height()) / FPageSize.height());
        for (const TGlyphPage::TRun& run : FPage.Runs) {
            p.setPen(QColor::fromRgba(run.Color));
            p.drawGlyphRun(QPointF(0, 0), run.Glyphs);
        }
        for (const TGlyphPage::TLine& line : FPage.Lines) {
            QPen pen(QColor::fromRgba(line.Color), line.Width);
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            p.drawLine(line.Line);
        }
    }

private:
    // The four strips of Outer around Inner.
    static void FillBorder(QPainter& p, const QRect& outer, const QRect& inner, const QColor& colour) {
        p.fillRect(QRect(outer.left(), outer.top(), outer.width(), inner.top() - outer.top()), colour);
        p.fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), outer.bottom() - inner.bottom()), colour);
        p.fillRect(QRect(outer.left(), inner.top(), inner.left() - outer.left(), inner.height()), colour);
        p.fillRect(QRect(inner.right() + 1, inner.top(), outer.right() - inner.right(), inner.height()), colour);
    }

    TGlyphPage FPage;
    QSize FPageSize;
    QColor FBackground;
    QSize FBox;
};

// One paint of the dense page at Zoom percent, timed in turn: the preview
// box rendered as the screen asks it to paint, the glyph-run floor into an
// image of the same size, and QTextDocument::drawContents of the same content
// at the same scale. All lay out and warm their glyph caches beforehand.
void BM_PreviewPaint(benchmark::State& state) {
    const int zoom = static_cast<int>(state.range(0));
    TBenchDocument bench;
    WriteDensePage(bench.Leaves());
    if (bench.Leaves().PageCount() != 1) {
        state.SkipWithError("the dense content did not fit one page");
        return;
    }
    QWidget window;
    bench.Leaves().setParent(&window);
    QWidget& box = ShownBox(bench, window, zoom);
    TInterleaved contenders;
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    // As the screen paints it: the box's own paint, no window background under it.
    contenders.Add("leaves", [&] { box.render(&image, QPoint(), QRegion(), QWidget::DrawChildren); });

    std::unique_ptr<TGlyphRunPaint> floor;
    try {
        floor = std::make_unique<TGlyphRunPaint>(bench.Leaves(), box.size());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    QImage floorImage(box.size(), QImage::Format_ARGB32_Premultiplied);
    contenders.Add("glyphruns", [&] { floor->Paint(floorImage); });

    const double scale = zoom / 100.0 * Screen::PixelsPerInch() / TTestPrinterSetup{}.DpiX;
    const std::unique_ptr<QTextDocument> doc = DenseDocument();
    const TTestPrinterSetup sheet;
    QImage docImage(QSize(RoundEven(sheet.Width * scale) + 20, RoundEven(sheet.Height * scale) + 20),
                    QImage::Format_ARGB32_Premultiplied);
    contenders.Add("qtextdocument", [&] {
        QPainter p(&docImage);
        p.fillRect(docImage.rect(), Qt::white);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.translate(10, 10);
        p.scale(scale, scale);
        doc->drawContents(&p, QRectF(0, 0, sheet.Width, sheet.Height));
    });
    contenders.Measure(state, 1, "_per_paint");
    if (image != floorImage) {
        state.SkipWithError("the glyph-run floor painted other pixels than the preview");
        return;
    }
    state.counters["ops"] = static_cast<double>(bench.Leaves().Page(0).Ops().size());
    state.counters["blocks"] = BlocksPerPage();
    state.counters["qtextdocument_pages"] = doc->pageCount();
}
BENCHMARK(BM_PreviewPaint)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(5);

}  // namespace
