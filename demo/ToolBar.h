// SPDX-License-Identifier: MIT
#pragma once
// The flat tool bars of the demo's windows: 16 by 16 glyphs with the caption
// below, and captions whose marked letter (&) works with Alt as the button's
// mnemonic.
#include <QSize>
#include <QString>
#include <functional>

class QAction;
class QToolBar;
class QWidget;

QToolBar* CreateFlatToolBar(QWidget* parent);
// A button of at least ButtonSize pixels with the named glyph, which runs
// OnClick when clicked. An error that OnClick raises is shown over the tool
// bar's window and goes no further: an exception must not pass through Qt's
// own code, which would leave the button half-updated.
QAction* AddToolButton(QToolBar* toolBar, const QString& caption, const QString& glyph, QSize buttonSize,
                       std::function<void()> onClick);
