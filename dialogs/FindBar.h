// SPDX-License-Identifier: MIT
#pragma once
// The preview window's find bar: the text to find, whether case and whole
// words matter, the previous and next match and closing. It only collects
// what the user asks; the window does the finding.
#include <QWidget>
#include <functional>

class QCheckBox;
class QLineEdit;
class QToolButton;

namespace leaves {

class TFindBar : public QWidget {
    Q_OBJECT

public:
    explicit TFindBar(QWidget* parent);

    QLineEdit* FindEdit = nullptr;
    QCheckBox* MatchCase = nullptr;
    QCheckBox* WholeWords = nullptr;
    QToolButton* btnPrevious = nullptr;
    QToolButton* btnNext = nullptr;
    QToolButton* btnCloseBar = nullptr;

    // The text or an option changed.
    std::function<void()> OnSearch;
    // Step through the matches: 1 for the next, -1 for the previous.
    std::function<void(int step)> OnStep;
    std::function<void()> OnClose;

protected:
    // Enter goes to the next match, Shift+Enter to the previous.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace leaves
