// SPDX-License-Identifier: MIT
#include "Preview.h"

#include "Glyphs.h"
#include "PixelFont.h"
#include <leaves/Leaves.h>
#include <QAction>
#include <utility>

using namespace leaves;

std::unique_ptr<TPreviewDialog> CreatePreviewForm(QWidget* owner) {
    auto form = std::make_unique<TPreviewDialog>(owner);
    form->setWindowTitle(QStringLiteral("Preview"));
    form->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    form->setGeometry(244, 190, 577, 300);
    const std::pair<TPreviewAction, const char*> glyphs[] = {
        {TPreviewAction::paFirst, "first"},    {TPreviewAction::paPrior, "prev"},
        {TPreviewAction::paNext, "next"},      {TPreviewAction::paLast, "last"},
        {TPreviewAction::paZoomIn, "zoom-in"}, {TPreviewAction::paZoomOut, "zoom-out"},
        {TPreviewAction::paPrint, "print"},    {TPreviewAction::paSavePdf, "save-pdf"},
        {TPreviewAction::paClose, "close"},
    };
    for (const auto& [action, glyph] : glyphs) form->Action(action)->setIcon(Glyph(QString::fromLatin1(glyph)));
    form->Leaves()->setCursor(MagnifierCursor());
    return form;
}
