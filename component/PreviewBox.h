// SPDX-License-Identifier: MIT
#pragma once
// The child surface of the preview: paints through its owner and forwards
// mouse presses and releases. The owner paints every pixel of it, so
// neither the box nor the viewport under it fills a background first.
#include <QWidget>
#include <functional>

class QPainter;

namespace leaves {

class TPreviewBox : public QWidget {
public:
    explicit TPreviewBox(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

    std::function<void(QPainter&)> OnPaint;
    std::function<void(QMouseEvent&)> OnMouseDown;
    std::function<void(QMouseEvent&)> OnMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace leaves
