// SPDX-License-Identifier: MIT
#include "dialogs/FindBar.h"
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace leaves {
namespace {
// Lays out a one-row search bar and passes what the user does to three callbacks: OnSearch for a
// changed text or option, OnStep for a move between matches and OnClose for closing. Each is
// tested before the call, so one left unset is simply skipped. The callbacks carry no search text;
// their owner reads the edit and the check boxes itself. Return and Enter are caught by an event
// filter on the edit.
QToolButton* NewButton(QWidget* parent, const QString& text, const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    // A click on a button leaves the focus where it was, so typing in the edit can go on.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
}  // namespace

TFindBar::TFindBar(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(4);
    auto* label = new QLabel(tr("Find:"), this);
    FindEdit = new QLineEdit(this);
    FindEdit->setClearButtonEnabled(true);
    FindEdit->setPlaceholderText(tr("Text in the whole report"));
    FindEdit->setMinimumWidth(100);  // the bar fits the narrowest preview window
    label->setBuddy(FindEdit);
    btnPrevious = NewButton(this, QStringLiteral("\u25b2"), tr("Previous match (Shift+F3)"));
    btnNext = NewButton(this, QStringLiteral("\u25bc"), tr("Next match (F3)"));
    MatchCase = new QCheckBox(tr("Match &case"), this);
    WholeWords = new QCheckBox(tr("&Whole words"), this);
    // Reached with the Tab key, but a click does not take the focus from the edit.
    for (QCheckBox* box : {MatchCase, WholeWords}) box->setFocusPolicy(Qt::TabFocus);
    btnCloseBar = NewButton(this, QStringLiteral("\u2715"), tr("Close the find bar (Escape)"));
    layout->addWidget(label);
    layout->addWidget(FindEdit, 1);
    layout->addWidget(btnPrevious);
    layout->addWidget(btnNext);
    layout->addWidget(MatchCase);
    layout->addWidget(WholeWords);
    layout->addStretch(1);
    layout->addWidget(btnCloseBar);

    const auto search = [this] {
        if (OnSearch) OnSearch();
    };
    connect(FindEdit, &QLineEdit::textChanged, this, search);
    connect(MatchCase, &QCheckBox::toggled, this, search);
    connect(WholeWords, &QCheckBox::toggled, this, search);
    connect(btnPrevious, &QToolButton::clicked, this, [this] {
        if (OnStep) OnStep(-1);
    });
    connect(btnNext, &QToolButton::clicked, this, [this] {
        if (OnStep) OnStep(1);
    });
    connect(btnCloseBar, &QToolButton::clicked, this, [this] {
        if (OnClose) OnClose();
    });
    FindEdit->installEventFilter(this);
}

bool TFindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FindEdit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && OnStep) {
            OnStep(key->modifiers() & Qt::ShiftModifier ? -1 : 1);
            // Returning true ends the event here, so the key reaches neither the edit nor, past
            // it, a dialog's default button.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace leaves
