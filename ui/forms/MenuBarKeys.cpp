// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/forms/MenuBarKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>

namespace {

// Lets the keyboard reach a greyed item of a menu, as the GNOME and KDE desktops do, so that a
// screen reader tells what the menu holds and that it is not available now; otherwise a menu of
// greyed items opens silent.
class ReachableGreyedItems : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

MenuBarKeys::MenuBarKeys(QMainWindow &window)
    : QObject(&window)
    , m_window(window)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now->window() == &m_window && now != m_window.menuBar())
            m_lastFocused = now;
    });
    connect(new QShortcut(Qt::Key_F10, &window), &QShortcut::activated, this,
            &MenuBarKeys::takeMenuBar);
    window.menuBar()->installEventFilter(this);
    for (QMenu *menu : window.menuBar()->findChildren<QMenu *>()) {
        auto *style = new ReachableGreyedItems;
        style->setParent(menu);
        menu->setStyle(style);
    }
}

void MenuBarKeys::leaveMenuBar()
{
    QMenuBar *menuBar = m_window.menuBar();
    menuBar->setActiveAction(nullptr);
    if (m_window.focusWidget() == menuBar && m_lastFocused)
        m_lastFocused->setFocus(Qt::MenuBarFocusReason);
}

// The first item lit and, for a menu, opened: the menu bar has no public way to light an item
// without opening its menu.
void MenuBarKeys::takeMenuBar()
{
    QMenuBar *menuBar = m_window.menuBar();
    if (menuBar->actions().isEmpty())
        return;
    menuBar->setFocus(Qt::MenuBarFocusReason);
    menuBar->setActiveAction(menuBar->actions().constFirst());
}

bool MenuBarKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && m_lastFocused) {
        static_cast<QMenuBar *>(watched)->setActiveAction(nullptr);
        m_lastFocused->setFocus(Qt::MenuBarFocusReason);
        return true;
    }
    return false;
}
