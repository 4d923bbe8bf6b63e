#pragma once
// The flat tool bars of the demo's windows: 16 by 16 glyphs with the caption
// below, and captions whose marked letter (&) works with Alt as the button's
// mnemonic.
#include <QSize>
#include <QString>

class QAction;
class QToolBar;
class QWidget;

QToolBar* CreateFlatToolBar(QWidget* parent);
// A button of at least ButtonSize pixels with the named glyph.
QAction* AddToolButton(QToolBar* toolBar, const QString& caption, const QString& glyph, QSize buttonSize);
