// SPDX-License-Identifier: MIT
#include "dialogs/PanelEdit.h"
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace leaves {
// A line edit that keeps the value last shown in FShown, apart from the text being typed. Show
// updates that value at any time but the visible text only without the focus; Enter and leaving
// the panel both go back to it through Revert.
TPanelEdit::TPanelEdit(QWidget* parent) : QLineEdit(parent) {
    setFrame(true);
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void TPanelEdit::Show(const QString& text) {
    FShown = text;
    if (!hasFocus()) setText(text);
}

void TPanelEdit::Revert() { setText(FShown); }

void TPanelEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // After the click that gave the focus has placed the cursor.
    QTimer::singleShot(0, this, [this] { selectAll(); });
}

void TPanelEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    Revert();
}

void TPanelEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        const QString typed = text();
        // Runs after the typed text is copied, since it overwrites it. A value that OnEntered
        // stores through Show appears when OnDone moves the focus away.
        Revert();
        if (OnEntered && !OnEntered(typed)) QApplication::beep();
        if (OnDone) OnDone();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace leaves
