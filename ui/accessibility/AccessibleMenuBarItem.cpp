// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/AccessibleMenuBarItem.h"

#include "ui/accessibility/SpokenText.h"
#include "ui/widgets/WindowCommand.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

// The menu bar and the action are held as QPointer, so either one turns null once its object is
// deleted, and isValid then reports the item as gone.
AccessibleMenuBarItem::AccessibleMenuBarItem(QMenuBar *menuBar, QAction *action)
    : m_menuBar(menuBar)
    , m_action(action)
{}

void *AccessibleMenuBarItem::interface_cast(QAccessible::InterfaceType type)
{
    // Only the action interface is offered; a request for any other interface type gets null.
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

bool AccessibleMenuBarItem::isValid() const
{
    return m_menuBar && m_action;
}

QObject *AccessibleMenuBarItem::object() const
{
    // The action, not a widget, is the object behind the item, so an item of the bar is identified
    // by its action.
    return m_action;
}

QWindow *AccessibleMenuBarItem::window() const
{
    // Null once the menu bar is deleted; otherwise the native window of the bar's top-level
    // window.
    return m_menuBar ? m_menuBar->window()->windowHandle() : nullptr;
}

QAccessibleInterface *AccessibleMenuBarItem::parent() const
{
    return QAccessible::queryAccessibleInterface(m_menuBar);
}

QAccessibleInterface *AccessibleMenuBarItem::child(int index) const
{
    // An item has at most one child, its drop-down menu at index 0; any other index, and every
    // index of an item without a menu, gives null.
    if (index == 0 && m_action->menu())
        return QAccessible::queryAccessibleInterface(m_action->menu());
    return nullptr;
}

int AccessibleMenuBarItem::childCount() const
{
    return m_action->menu() ? 1 : 0;
}

int AccessibleMenuBarItem::indexOfChild(const QAccessibleInterface *child) const
{
    // This is the inverse of child: only the item's own drop-down menu is at 0, and anything else,
    // null included, is at -1.
    return child && m_action->menu() && child->object() == m_action->menu() ? 0 : -1;
}

QAccessibleInterface *AccessibleMenuBarItem::childAt(int x, int y) const
{
    // The drop-down menu is the only thing a point can hit; a point outside its rectangle, or an
    // item without a menu, gives null.
    QAccessibleInterface *menu = child(0);
    return menu && menu->rect().contains(x, y) ? menu : nullptr;
}

QString AccessibleMenuBarItem::text(QAccessible::Text type) const
{
    switch (type) {
    case QAccessible::Name:
        return shownMenuText(m_action->text());
    case QAccessible::Description:
        return QStringLiteral("Položka hlavní nabídky");
    case QAccessible::Accelerator:
        // A shortcut wins over the mnemonic. For "&Soubor" with no shortcut,
        // QKeySequence::mnemonic gives Alt+S, written in the platform's form; an item with neither
        // gives an empty string.
        return (m_action->shortcut().isEmpty() ? QKeySequence::mnemonic(m_action->text())
                                               : m_action->shortcut())
            .toString(QKeySequence::NativeText);
    default:
        return {};
    }
}

// The bus cannot rename or redescribe an item: text comes from the action.
void AccessibleMenuBarItem::setText(QAccessible::Text, const QString &) {}

QRect AccessibleMenuBarItem::rect() const
{
    // actionGeometry is in the bar's coordinates. Moving it by the bar's corner on screen gives
    // screen coordinates: an item at (40, 0) in a bar whose corner is at (100, 200) lies at (140,
    // 200).
    return m_menuBar->actionGeometry(m_action).translated(m_menuBar->mapToGlobal(QPoint(0, 0)));
}

// Still a menu item, which the menu bar counts among its children.
QAccessible::Role AccessibleMenuBarItem::role() const
{
    return m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
}

QAccessible::State AccessibleMenuBarItem::state() const
{
    QAccessible::State state;
    state.invisible = !m_menuBar->isVisible() || !m_action->isVisible();
    // The focused item is the bar's active action, the one highlighted while the user moves along
    // the bar with the keyboard.
    state.focused = m_menuBar->activeAction() == m_action;
    state.hotTracked = m_menuBar->style()->styleHint(QStyle::SH_Menu_MouseTracking);
    // A separator is reported disabled, since nothing on it can be pressed.
    state.disabled = m_action->isSeparator() || !m_action->isEnabled();
    state.checkable = m_action->isCheckable();
    state.checked = m_action->isChecked();
    return state;
}

QStringList AccessibleMenuBarItem::actionNames() const
{
    if (m_action->isSeparator())
        return {};
    // An item offers exactly one action, a separator none.
    return {m_action->menu() ? showMenuAction() : pressAction()};
}

// A menu opened behind a modal window would stand over the window it blocks.
void AccessibleMenuBarItem::doAction(const QString &actionName)
{
    // A disabled action, or a window that takes no commands, makes the request do nothing, with no
    // error to the bus.
    if (!m_action->isEnabled() || !takesCommands(*m_menuBar))
        return;
    if (actionName == pressAction()) {
        m_action->trigger();
    } else if (actionName == showMenuAction()) {
        // Showing a menu that is already open closes it instead; otherwise the item is made the
        // bar's active action, which is how the bar is asked to show its menu.
        if (m_action->menu() && m_action->menu()->isVisible())
            m_action->menu()->hide();
        else
            m_menuBar->setActiveAction(m_action);
    }
}

QStringList AccessibleMenuBarItem::keyBindingsForAction(const QString &) const
{
    // No key bindings: the item's keys reach the bus as its Accelerator text.
    return {};
}

QAccessibleInterface *accessibleMenuBarItem(QObject *object)
{
    auto *action = qobject_cast<QAction *>(object);
    if (!action)
        return nullptr;
    // The first menu bar among the action's owners is the one the item belongs to; an action in no
    // menu bar gets null.
    for (QObject *owner : action->associatedObjects())
        if (auto *menuBar = qobject_cast<QMenuBar *>(owner))
            return new AccessibleMenuBarItem(menuBar, action);
    return nullptr;
}
