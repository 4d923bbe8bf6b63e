// SPDX-License-Identifier: MIT
#include "BenchSupport.h"
#include "base/Rounding.h"
#include <leaves/Screen.h>
#include <leaves/testing/TestPrinter.h>
#include <QCoreApplication>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <vector>

using namespace leaves;

// Constructing a TBenchDocument sets the screen density and installs the test printer
// application-wide before making its component. ParagraphsFor lays out one long document on the
// first call and answers later calls from that table, which WriteProseReport uses to size its
// text. The conversions and font helpers read a default TTestPrinterSetup, so they fit the printer
// installed here, not one a caller installs afterwards with another resolution. The Peer helpers
// give plain Qt text the same pixel size as the component's font.
const QString kProse = QStringLiteral(
    "During the third quarter the regional offices reported a steady rise in orders, while "
    "delivery times across the network remained within the agreed limits. The northern "
    "warehouse completed its move to the new site two weeks ahead of schedule, which allowed "
    "the team to consolidate stock and reduce handling costs by nearly eight percent. Customer "
    "complaints fell for the fourth consecutive period, chiefly because the revised returns "
    "procedure now resolves most cases on first contact. Spending on temporary staff was higher "
    "than planned, reflecting the seasonal peak and the training of new supervisors. The board "
    "has asked each department to review its forecasts for the coming year and to submit "
    "detailed proposals for capital expenditure before the end of next month, together with an "
    "assessment of the main risks and the measures proposed to contain them.");

TBenchDocument::TBenchDocument() {
    Screen::SetPixelsPerInch(96);
    SetPrinter(std::make_unique<TTestPrinter>());
    FWindow = std::make_unique<QWidget>();
    Renew();
}

// Every benchmark runs on the same printer and screen, so a document may be
// made inside another (the calibration does) and nothing is restored.
TBenchDocument::~TBenchDocument() = default;

void TBenchDocument::Renew() {
    // Deleting a child widget also takes it off its parent, so the window won't delete it again;
    // on the first call the pointer is null and nothing happens. A reference taken from Leaves()
    // before this call dangles afterwards.
    delete FLeaves;
    FLeaves = new TLeaves(FWindow.get());
    QCoreApplication::processEvents();
}

void UseProseFont(TLeaves& leaves) {
    leaves.Font().SetName(QStringLiteral("Arial"));
    leaves.Font().SetSize(10);
}

int ParagraphsFor(int pages) {
    // Page count after each paragraph of one long document; it also warms the
    // font cache, so no timed run pays for loading the face.
    static const std::vector<int> pageAfter = [] {
        // The table answers requests up to this many pages; beyond that ParagraphsFor returns the
        // table's full length.
        constexpr int kMaxPages = 1000;
        std::vector<int> after;
        TBenchDocument doc;
        TLeaves& l = doc.Leaves();
        UseProseFont(l);
        l.BeginDoc();
        l.SetTextAlign(TTextAlign::taJustified);
        // Runs until a paragraph ends on page 1001, so the table also holds the step that ends
        // page 1000.
        while (l.PageCount() <= kMaxPages) {
            l.WriteText(kProse);
            after.push_back(l.PageCount());
        }
        l.EndDoc();
        return after;
    }();
    // Counts paragraphs up to the first that ends beyond the wanted page. With counts 1, 1, 1, 2
    // and one page wanted, n stops at 3.
    int n = 0;
    while (n < static_cast<int>(pageAfter.size()) && pageAfter[static_cast<size_t>(n)] <= pages) ++n;
    return n;
}

void WriteProseReport(TLeaves& leaves, int pages) {
    UseProseFont(leaves);
    leaves.BeginDoc();
    leaves.AddHeaderText(QStringLiteral("Quarterly report"));
    leaves.AddFooterText(QStringLiteral("Page <<pagenumber>>"));
    leaves.SetTextAlign(TTextAlign::taJustified);
    // The count is read once, before the first paragraph. If no earlier call built the table, the
    // calibration document is laid out here, while this report is still open.
    for (int i = 0, n = ParagraphsFor(pages); i < n; ++i) leaves.WriteText(kProse);
    leaves.EndDoc();
}

void WriteRuleLine(TLeaves& leaves) {
    // The pen, the margins and the drop below the line converted once, as a
    // caller drawing many rules would.
    static const int pen = MmToDevice(1) / 4, drop = MmToDevice(2), margin = MmToDevice(10),
                     right = TTestPrinterSetup{}.Width - margin;
    TMetafileCanvas& canvas = *leaves.PageCanvas();
    // At 600 dpi 1 mm rounds to 24 pixels, which makes the pen 6 wide.
    canvas.Pen().Width = pen;
    // Taken before NewLine moves the position, so the rule belongs to the line being left.
    const int y = MmToDevice(leaves.GetYPos()) + drop;
    canvas.MoveTo(margin, y);
    canvas.LineTo(right, y);
    leaves.NewLine();
}

void InsertParagraphs(QTextDocument& text, const std::vector<QString>& paragraphs, const QTextBlockFormat& format) {
    QTextCursor cursor(&text);
    // A QTextDocument starts with one empty block. The first paragraph goes into it and only later
    // ones insert a block, otherwise the text would begin with a blank paragraph.
    cursor.setBlockFormat(format);
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        if (i > 0) cursor.insertBlock(format);
        cursor.insertText(paragraphs[i]);
    }
}

void InsertProse(QTextDocument& text, int paragraphs, const QTextBlockFormat& format) {
    InsertParagraphs(text, std::vector<QString>(static_cast<size_t>(paragraphs), kProse), format);
}

double BytesPerPage(const TLeaves& leaves) {
    // Avoids dividing by zero for a component without pages.
    if (leaves.PageCount() == 0) return 0;
    size_t bytes = 0;
    std::unordered_set<qint64> images;  // a bitmap shared by many pages is held once
    for (int i = 0; i < leaves.PageCount(); ++i) bytes += leaves.Page(i).Content().MemoryBytes(&images);
    return static_cast<double>(bytes) / leaves.PageCount();
}

void SetPageCounters(benchmark::State& state, int pages) {
    using C = benchmark::Counter;
    state.counters["pages"] = pages;
    // The rate is pages times iterations over the elapsed time, and kInvert turns it over: 10
    // pages in 5 iterations taking 2 s give 25 pages per second and 0.04 s per page.
    state.counters["time_per_page"] = C(pages, C::kIsIterationInvariantRate | C::kInvert);
    state.counters["pages_per_s"] = C(pages, C::kIsIterationInvariantRate);
}

int MmToDevice(int mm) {
    // Read once: a setup holds a list of printer names, allocated anew each time.
    static const int dpi = TTestPrinterSetup{}.DpiY;
    // Dividing by 25.4 keeps the fraction until the rounding: 10 mm at 600 dpi is 236.22, so 236.
    return RoundEven(mm * dpi / 25.4);
}

TLogFont ComponentFont(int points, TFontStyles style) {
    TLogFont font;
    font.FaceName = QStringLiteral("Arial");
    // A negative height asks for the em size rather than the cell height, as in Windows' logical
    // fonts. 10 pt at 600 dpi is 83.3, stored as -83.
    font.Height = -MulDiv(points, TTestPrinterSetup{}.DpiY, 72);
    font.Style = style;
    return font;
}

int ComponentLineHeight(int points, TFontStyles style) {
    const TTextMetrics& m = RealFontEngine().Face(ComponentFont(points, style))->Metrics();
    return m.Height + m.InternalLeading + m.ExternalLeading;
}

QFont PeerFont(int points, TFontStyles style) {
    QFont font(QStringLiteral("Arial"));
    // The same MulDiv as in ComponentFont, so both sides set type of equal size. A point size
    // would depend on the resolution of the device Qt paints on.
    font.setPixelSize(MulDiv(points, TTestPrinterSetup{}.DpiY, 72));
    font.setBold(HasStyle(style, TFontStyle::fsBold));
    font.setItalic(HasStyle(style, TFontStyle::fsItalic));
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QTextOption PeerOption(Qt::Alignment alignment) {
    QTextOption option(alignment);
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::WordWrap);
    return option;
}
