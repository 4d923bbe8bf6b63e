// SPDX-License-Identifier: MIT
// Construction, destruction, the component font's notification, orientation
// and the style word.
#include "base/Rounding.h"
#include "component/PageTextIndex.h"
#include "component/PreviewBox.h"
#include "component/StyleWord.h"
#include "component/ShownPage.h"
#include <leaves/Exception.h>
#include <leaves/Leaves.h>
#include <leaves/Screen.h>
#include <QTimer>

namespace leaves {

namespace {
QWidget* RequireWindow(QWidget* owner) {
    if (!owner || !owner->isWindow()) throw Exception(QStringLiteral("TLeaves needs a window as its owner."));
    return owner;
}
}  // namespace

TLeaves::TLeaves(QWidget* owner) : TScrollBox(RequireWindow(owner)) {
    resize(200, 150);
    SetColor(owner->palette().color(QPalette::Window));
    HorzScrollBar().SetTracking(true);
    VertScrollBar().SetTracking(true);
    setFocusPolicy(Qt::StrongFocus);  // takes the focus by the Tab key too

    FFont.SetPixelsPerInch(Screen::PixelsPerInch());
    FFont.SetName(QStringLiteral("Courier New"));
    FFont.SetSize(12);
    FFont.SetOnChange([this] { CMFontChanged(); });
    FLineSpacing = TLineSpacing::lsSingle;
    FPreviewPage = 0;
    FOrientation = TPrinterOrientation::poPortrait;

    FZoomTimer = new QTimer(this);
    FZoomTimer->setInterval(200);
    connect(FZoomTimer, &QTimer::timeout, this, [this] { ZoomTimerTick(); });

    FHasPrinter = PrinterInstalled();
    LoadPrinterMetrics();

    FPreviewBox = new TPreviewBox(viewport());
    FPreviewBox->OnPaint = [this](QPainter& p) { PaintPreview(p); };
    FPreviewBox->OnMouseDown = [this](QMouseEvent& e) { PreviewMouseDown(e); };
    FPreviewBox->OnMouseUp = [this](QMouseEvent& e) { PreviewMouseUp(e); };
    SetScrolledChild(FPreviewBox);

    FZoomStatus = TZoomStatus::zsPercent;
    FZoom = 100;
}

TLeaves::~TLeaves() {
    FZoomTimer->stop();
    ClearDocument();
}

void TLeaves::SetColor(const QColor& c) {
    FColor = c;
    // The viewport fills with its background role (Base, white, for a scroll
    // area): the colour goes there, so the client area around the sheet has it.
    QPalette pal = viewport()->palette();
    pal.setColor(viewport()->backgroundRole(), c);
    viewport()->setPalette(pal);
    viewport()->setAutoFillBackground(true);
}

void TLeaves::CMFontChanged() {
    if (FPageCanvas) ApplyFont();
    FBaseLineHeight = 0;
}

TPrinterOrientation TLeaves::Orientation() const {
    return FPageHeight < FPageWidth ? TPrinterOrientation::poLandscape : TPrinterOrientation::poPortrait;
}

int TLeaves::EncodeStyle() const {
    int w = Min(Max(FFont.Size(), 4), 255);
    w |= static_cast<int>(FTextAlign) << StyleWord::AlignShift;  // taLeft is 0
    const TFontStyles s = FFont.Style();
    if (HasStyle(s, TFontStyle::fsBold)) w |= StyleWord::Bold;
    if (HasStyle(s, TFontStyle::fsUnderline)) w |= StyleWord::Underline;
    if (HasStyle(s, TFontStyle::fsItalic)) w |= StyleWord::Italic;
    return w;
}

void TLeaves::DecodeStyle(int style) {
    FFont.SetSize(style & StyleWord::SizeMask);
    TFontStyles s = 0;
    if (style & StyleWord::Bold) s |= static_cast<unsigned>(TFontStyle::fsBold);
    if (style & StyleWord::Underline) s |= static_cast<unsigned>(TFontStyle::fsUnderline);
    if (style & StyleWord::Italic) s |= static_cast<unsigned>(TFontStyle::fsItalic);
    FFont.SetStyle(s);
    FTextAlign = static_cast<TTextAlign>((style & StyleWord::AlignMask) >> StyleWord::AlignShift);
}

}  // namespace leaves
