// SPDX-License-Identifier: MIT
#include "TestSupport.h"
#include <leaves/Screen.h>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

using namespace leaves;

// The engine is a member of the fixture and is installed by address, so TearDown must take it out
// again before the fixture goes.
void LeavesTest::SetUp() { SetCurrentFontEngine(&Engine); }

void LeavesTest::TearDown() {
    // The probe is built on the component, and the window owns the component, so they go in this
    // order, and both before the printer and font engine that the component works with. Leaves
    // points to nothing valid afterwards.
    Probe.reset();
    Window.reset();
    SetPrinter(nullptr);
    SetCurrentFontEngine(nullptr);
    Screen::SetPixelsPerInch(0);
}

// Resolution and printer are in place before the component is built. A second call in the same
// test replaces window, component and probe, so pointers taken from the earlier ones go stale.
void LeavesTest::Create(TTestPrinterSetup setup, int screenPpi) {
    Screen::SetPixelsPerInch(screenPpi);
    SetPrinter(std::make_unique<TTestPrinter>(std::move(setup)));
    Window = std::make_unique<QWidget>();
    Leaves = new TLeaves(Window.get());
    Probe = std::make_unique<TLeavesProbe>(*Leaves);
}

TTestPrinterSetup At254Dpi() {
    // An inch is 25.4 mm, so 254 dpi makes 210 by 297 mm 2100 by 2970 pixels, and an edge at 20 mm
    // falls on pixel 200.
    TTestPrinterSetup s;
    s.DpiX = s.DpiY = 254;
    s.Width = 2100;
    s.Height = 2970;
    return s;
}

// Throws std::bad_cast when the installed printer is not a test printer.
TTestPrinter& LeavesTest::TestPrinterNow() { return dynamic_cast<TTestPrinter&>(Printer()); }

std::vector<TDrawnText> DrawnTexts(const TRecording& rec) {
    std::vector<TDrawnText> out;
    for (const TDrawOp& op : rec.Ops)
        if (const auto* t = std::get_if<TTextOp>(&op)) {
            const QString text = rec.PoolText(t->TextStart, t->TextLength);
            // The operation holds only a range in the recording's text pool and an index into its
            // fonts. JustifyExtra is added once, as the total for the line: a natural width of 300
            // with an extra of 40 gives 340, or 300 when JustifyCount is 0.
            const int w = rec.Fonts[t->FontIndex].Face->TextWidth(text) + (t->JustifyCount > 0 ? t->JustifyExtra : 0);
            out.push_back({t->X, t->Y, text, t->JustifyExtra, w});
        } else if (const auto* r = std::get_if<TTextRectOp>(&op)) {
            const QString text = rec.PoolText(r->TextStart, r->TextLength);
            out.push_back({r->X, r->Y, text, 0, rec.Fonts[r->FontIndex].Face->TextWidth(text)});
        }
    return out;
}

std::vector<TDrawnText> DrawnTexts(const TMetafile& page) { return DrawnTexts(page.Content()); }

std::vector<TLineOp> DrawnLines(const TRecording& rec) {
    std::vector<TLineOp> out;
    for (const TDrawOp& op : rec.Ops)
        if (const auto* l = std::get_if<TLineOp>(&op)) out.push_back(*l);
    return out;
}

QStringList TextsOf(const std::vector<TDrawnText>& drawn) {
    QStringList out;
    for (const TDrawnText& t : drawn) out << t.Text;
    return out;
}

// Reads the canvas of the page still being written, so it belongs between BeginDoc and EndDoc;
// finished pages go through the TMetafile overload.
std::vector<TDrawnText> OpenPageTexts(const TLeaves& leaves) { return DrawnTexts(leaves.PageCanvas()->Recording()); }

std::vector<TDrawnCell> DrawnCells(const TRecording& rec) {
    std::vector<TDrawnCell> out;
    for (const TDrawOp& op : rec.Ops)
        if (const auto* r = std::get_if<TTextRectOp>(&op)) {
            const QString text = rec.PoolText(r->TextStart, r->TextLength);
            // The width is the text's own, not the clip's, so a test can tell text that is wider
            // than its cell.
            out.push_back({r->X, r->Y, text, r->Clip, r->Filled, rec.Fonts[r->FontIndex].Face->TextWidth(text)});
        }
    return out;
}

::testing::AssertionResult RowsStandUnderHeading(const TLeaves& leaves, const QString& heading) {
    for (int p = 0; p < leaves.PageCount(); ++p) {
        QStringList cells;
        for (const TDrawnCell& c : DrawnCells(leaves.Page(p).Content())) cells << c.Text;
        // Pages without cells pass. The heading must come first and only once, so a data cell with
        // the same text fails the page too.
        if (!cells.isEmpty() && (cells.front() != heading || cells.count(heading) != 1))
            return ::testing::AssertionFailure() << "page " << p + 1 << ": " << cells.join(' ').toStdString();
    }
    return ::testing::AssertionSuccess();
}

QImage PagePicture(const TMetafile& page, int divisor) {
    // Whole-number division: 2100 by 2970 with a divisor of 4 gives 525 by 742, and the page is
    // scaled to fill exactly that.
    QImage image(page.Width() / divisor, page.Height() / divisor, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    page.PlayScaled(painter, QRectF(0, 0, image.width(), image.height()));
    return image;
}

TPrivateSettings::TPrivateSettings() {
    EXPECT_TRUE(FFolder.isValid());
    // Affects only QSettings objects created from here on, so this object must come before the
    // code that opens the settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, FFolder.path());
}

TPrivateSettings::~TPrivateSettings() {
    // Goes back to the platform's usual folder, not to the path set before, so two of these
    // objects must not be nested. FFolder is deleted only after this.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}
