// SPDX-License-Identifier: MIT
#include "ToolBar.h"

#include "DemoApplication.h"
#include "ErrorMessage.h"
#include "Glyphs.h"
#include "PixelFont.h"
#include <QAction>
#include <QToolBar>
#include <exception>
#include <new>

// Builds a fixed tool bar and fills it with buttons, each an action whose click runs a caller's
// function inside a try block. The bar is made first, since it becomes the parent of each action
// and the context of its connection.
QToolBar* CreateFlatToolBar(QWidget* parent) {
    auto* toolBar = new QToolBar(parent);
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setIconSize(QSize(16, 16));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    toolBar->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    return toolBar;
}

QAction* AddToolButton(QToolBar* toolBar, const QString& caption, const QString& glyph, QSize buttonSize,
                       std::function<void()> onClick) {
    auto* action = new QAction(Glyph(glyph), caption, toolBar);
    // The button shows the icon text; kept with its '&' the button underlines
    // the letter and takes Alt+letter as its shortcut.
    action->setIconText(caption);
    toolBar->addAction(action);
    // The bar has a widget for the action only once addAction has put it there, so this has to
    // follow.
    toolBar->widgetForAction(action)->setMinimumSize(buttonSize);
    QObject::connect(action, &QAction::triggered, toolBar, [toolBar, onClick = std::move(onClick)] {
        try {
            onClick();
        } catch (const std::bad_alloc&) {
            // Caught ahead of std::exception, its base class, which would otherwise take it too.
            ExitOutOfMemory();
        } catch (const std::exception& e) {
            ShowErrorMessage(toolBar->window(), ErrorMessage(e));
        }
    });
    return action;
}
