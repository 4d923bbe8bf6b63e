// SPDX-License-Identifier: MIT
#include "component/PreviewBox.h"
#include <QMouseEvent>
#include <QPainter>

namespace leaves {

// Hands painting and mouse presses and releases to the callbacks its owner sets; while a callback
// is unset, its event draws or does nothing.
void TPreviewBox::paintEvent(QPaintEvent*) {
    if (!OnPaint) return;
    QPainter painter(this);
    OnPaint(painter);
}

void TPreviewBox::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown) OnMouseDown(*event);
}

void TPreviewBox::mouseReleaseEvent(QMouseEvent* event) {
    if (OnMouseUp) OnMouseUp(*event);
}

}  // namespace leaves
