// SPDX-License-Identifier: MIT
// Construction, destruction, the component font's notification, orientation
// and the style word.
#include "base/Rounding.h"
#include "component/LeavesPrivate.h"
#include "component/StyleWord.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>
#include <leaves/Screen.h>
#include <QCoreApplication>
#include <QTimer>

namespace leaves {

namespace {
// Builds the component, connects its font, timer and preview box to the private state, and packs
// the text style into one integer and back. The owner is checked while the base class is being
// initialised, so a null owner or one that is no window throws before anything is built. Later
// font changes arrive at CMFontChanged, which brings the canvas and the cached line height up to
// date. EncodeStyle and DecodeStyle share the StyleWord layout and must be changed together.
QWidget* RequireWindow(QWidget* owner) {
    if (!owner || !owner->isWindow())
        throw Exception(QCoreApplication::translate("Leaves", "TLeaves needs a window as its owner."));
    return owner;
}
}  // namespace

TLeaves::TLeaves(QWidget* owner) : TScrollBox(RequireWindow(owner)), d(std::make_unique<TLeavesPrivate>(this)) {
    resize(200, 150);
    SetColor(owner->palette().color(QPalette::Window));
    HorzScrollBar().SetTracking(true);
    VertScrollBar().SetTracking(true);
    setFocusPolicy(Qt::StrongFocus);  // takes the focus by the Tab key too

    d->Style.Font.SetPixelsPerInch(Screen::PixelsPerInch());
    d->Style.Font.SetName(QStringLiteral("Courier New"));
    d->Style.Font.SetSize(12);
    // Connected after the defaults are set, so setting them does not call CMFontChanged.
    d->Style.Font.SetOnChange([this] { d->CMFontChanged(); });

    d->Preview.ZoomTimer = new QTimer(this);
    d->Preview.ZoomTimer->setInterval(200);
    connect(d->Preview.ZoomTimer, &QTimer::timeout, this, [this] { d->ZoomTimerTick(); });

    // LoadPrinterMetrics reads HasPrinter, so it must be set first; if the printer fails there,
    // the flag is cleared and screen metrics are used.
    d->Device.HasPrinter = PrinterInstalled();
    d->LoadPrinterMetrics();

    // The viewport is the box's parent and deletes it.
    d->Preview.Box = new TPreviewBox(viewport());
    d->Preview.Box->OnPaint = [this](QPainter& p) { d->PaintPreview(p); };
    d->Preview.Box->OnMouseDown = [this](QMouseEvent& e) { d->PreviewMouseDown(e); };
    d->Preview.Box->OnMouseUp = [this](QMouseEvent& e) { d->PreviewMouseUp(e); };
    SetScrolledChild(d->Preview.Box);
}

TLeaves::~TLeaves() {
    // The timer is a child object and is deleted after d is gone, so it is stopped while its
    // callback's target still exists.
    d->Preview.ZoomTimer->stop();
    d->ClearDocument();
}

void TLeaves::SetColor(const QColor& c) {
    d->Preview.Color = c;
    // The viewport fills with its background role (Base, white, for a scroll
    // area): the colour goes there, so the client area around the sheet has it.
    QPalette pal = viewport()->palette();
    pal.setColor(viewport()->backgroundRole(), c);
    viewport()->setPalette(pal);
    viewport()->setAutoFillBackground(true);
}

void TLeavesPrivate::CMFontChanged() {
    // There may be no canvas yet, in which case there is nothing to apply the font to.
    if (Pages.Canvas) ApplyFont();
    Cursor.BaseLineHeight = 0;
}

// Judged from the loaded page size, not from the orientation asked for, so SetOrientation shows
// here only once the metrics are loaded again. A square page counts as portrait.
TPrinterOrientation TLeaves::Orientation() const {
    return d->Device.Metrics.PageHeight < d->Device.Metrics.PageWidth ? TPrinterOrientation::poLandscape
                                                                      : TPrinterOrientation::poPortrait;
}

int TLeavesPrivate::EncodeStyle() const {
    // Limits the size to what one byte holds: 2 becomes 4 and 300 becomes 255, so a large size
    // cannot spill into higher bits.
    int w = Min(Max(Style.Font.Size(), 4), 255);
    w |= static_cast<int>(Style.TextAlign) << StyleWord::AlignShift;  // taLeft is 0
    const TFontStyles s = Style.Font.Style();
    if (HasStyle(s, TFontStyle::fsBold)) w |= StyleWord::Bold;
    if (HasStyle(s, TFontStyle::fsUnderline)) w |= StyleWord::Underline;
    if (HasStyle(s, TFontStyle::fsItalic)) w |= StyleWord::Italic;
    return w;
}

void TLeavesPrivate::DecodeStyle(int style) {
    Style.Font.SetSize(style & StyleWord::SizeMask);
    // Starts from no styles, so bold, underline or italic set before is dropped unless the word
    // has its bit. The font's name is not part of the word and stays.
    TFontStyles s = 0;
    if (style & StyleWord::Bold) s |= static_cast<unsigned>(TFontStyle::fsBold);
    if (style & StyleWord::Underline) s |= static_cast<unsigned>(TFontStyle::fsUnderline);
    if (style & StyleWord::Italic) s |= static_cast<unsigned>(TFontStyle::fsItalic);
    Style.Font.SetStyle(s);
    // The mask comes before the shift, so that other flags do not end up in the alignment value.
    Style.TextAlign = static_cast<TTextAlign>((style & StyleWord::AlignMask) >> StyleWord::AlignShift);
}

TFont& TLeaves::Font() { return d->Style.Font; }
const TFont& TLeaves::Font() const { return d->Style.Font; }
QColor TLeaves::Color() const { return d->Preview.Color; }

}  // namespace leaves
