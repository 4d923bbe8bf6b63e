// SPDX-License-Identifier: MIT
#pragma once
// A status-bar panel that shows a value and takes a typed one: clicked, its
// text is selected for typing over; Enter hands the typed text on; Escape or
// leaving it puts back what it showed.
#include <QLineEdit>
#include <functional>

namespace leaves {
class TPanelEdit : public QLineEdit {
public:
    explicit TPanelEdit(QWidget* parent);

    // Shows Text while the panel is not being edited.
    void Show(const QString& text);
    // Puts the value shown back, ending an edit.
    void Revert();
    // The typed text; returns False when it is no value, and the panel then
    // shows its value again.
    std::function<bool(const QString& typed)> OnEntered;
    // Called when an edit ends, so that the focus can go back.
    std::function<void()> OnDone;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString FShown;
};

}  // namespace leaves
