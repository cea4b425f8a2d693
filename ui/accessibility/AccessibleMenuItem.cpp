// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/AccessibleMenuItem.h"

#include "ui/accessibility/SpokenText.h"
#include "ui/widgets/WindowCommand.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QStyle>

namespace {

// One key with its modifiers as GTK writes an accelerator: "<Control><Shift>c", "<Alt>F4".
QString gtkAccelerator(QKeyCombination key)
{
    // Modifiers are written in a fixed order, Control, Shift, Alt, Super, whatever order they were
    // combined in.
    QString text;
    const Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
    if (modifiers & Qt::ControlModifier)
        text += QStringLiteral("<Control>");
    if (modifiers & Qt::ShiftModifier)
        text += QStringLiteral("<Shift>");
    if (modifiers & Qt::AltModifier)
        text += QStringLiteral("<Alt>");
    if (modifiers & Qt::MetaModifier)
        text += QStringLiteral("<Super>");
    const Qt::Key code = key.key();
    // A letter is GTK's lower-case key name; other keys share Qt's names ("F5", "Delete").
    QString name = QKeySequence(code).toString(QKeySequence::PortableText);
    // For Ctrl+Shift+C, PortableText gives "C", which becomes "c", and the result is
    // "<Control><Shift>c"; for Alt+F4 the name is left as "F4", giving "<Alt>F4".
    if (code >= Qt::Key_A && code <= Qt::Key_Z)
        name = name.toLower();
    return text + name;
}

} // namespace

QString menuItemKeyBinding(const QString &text, const QKeySequence &shortcut)
{
    // GTK has one key for an accelerator; the first of a sequence is what is pressed first.
    const QString accelerator = shortcut.isEmpty() ? QString() : gtkAccelerator(shortcut[0]);
    // For "&Kopírovat", QKeySequence::mnemonic gives Alt+K; a text without an ampersand mnemonic
    // gives an empty sequence, and then no letter.
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    // key() keeps only the key of the first combination, so the letter is written bare, as "k".
    const QString letter =
        mnemonic.isEmpty() ? QString() : gtkAccelerator(mnemonic[0].key()); // without its Alt
    // Only an item with neither part gets an empty binding; one part alone still gives the full
    // form, such as ";;<Control>s" for a shortcut with no mnemonic.
    if (accelerator.isEmpty() && letter.isEmpty())
        return {};
    // The middle field, the path, is always left empty, so the result always has exactly two
    // semicolons.
    return letter + QStringLiteral(";;") + accelerator;
}

// Only the action is kept; the menu is looked up on each call, because which menu shows the action
// can change while the interface lives.
AccessibleMenuItem::AccessibleMenuItem(QAction *action)
    : m_action(action)
{}

QMenu *AccessibleMenuItem::menu() const
{
    // A deleted action leaves the QPointer null, and the item then has no menu.
    if (!m_action)
        return nullptr;
    QMenu *first = nullptr;
    // A visible menu returns at once; otherwise the first menu met in the action's owners is
    // remembered and returned at the end, and an action in no menu gives null.
    for (QObject *owner : m_action->associatedObjects()) {
        auto *menu = qobject_cast<QMenu *>(owner);
        if (menu && menu->isVisible())
            return menu;
        if (menu && !first)
            first = menu;
    }
    return first;
}

void *AccessibleMenuItem::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

bool AccessibleMenuItem::isValid() const
{
    // The item stays valid only while its action lives and at least one menu still holds it.
    return m_action && menu();
}

QObject *AccessibleMenuItem::object() const
{
    return m_action;
}

QWindow *AccessibleMenuItem::window() const
{
    QMenu *owner = menu();
    // The window follows menu(), so the same item reports the context menu's window while that
    // menu is shown and the first owning menu's window otherwise.
    return owner ? owner->window()->windowHandle() : nullptr;
}

QAccessibleInterface *AccessibleMenuItem::parent() const
{
    // The parent is whichever menu menu() picks now, so it can change between calls.
    return QAccessible::queryAccessibleInterface(menu());
}

QAccessibleInterface *AccessibleMenuItem::child(int index) const
{
    // The submenu, if any, is the only child, at index 0; an invalid item has none.
    if (index == 0 && isValid() && m_action->menu())
        return QAccessible::queryAccessibleInterface(m_action->menu());
    return nullptr;
}

int AccessibleMenuItem::childCount() const
{
    return isValid() && m_action->menu() ? 1 : 0;
}

int AccessibleMenuItem::indexOfChild(const QAccessibleInterface *child) const
{
    // This matches child: only the item's own submenu is at 0, and anything else, null included,
    // is at -1.
    return child && isValid() && m_action->menu() && child->object() == m_action->menu() ? 0 : -1;
}

QAccessibleInterface *AccessibleMenuItem::childAt(int x, int y) const
{
    QAccessibleInterface *submenu = child(0);
    // Only the open submenu's rectangle can be hit; any other point gives null.
    return submenu && submenu->rect().contains(x, y) ? submenu : nullptr;
}

QString AccessibleMenuItem::text(QAccessible::Text type) const
{
    // An item whose action is gone, or that no menu holds, answers every text query with an empty
    // string.
    if (!isValid())
        return {};
    switch (type) {
    case QAccessible::Name:
        return shownMenuText(m_action->text());
    case QAccessible::Accelerator:
        // A shortcut wins over the mnemonic; with neither, the accelerator text is empty.
        return (m_action->shortcut().isEmpty() ? QKeySequence::mnemonic(m_action->text())
                                               : m_action->shortcut())
            .toString(QKeySequence::NativeText);
    default:
        return {};
    }
}

void AccessibleMenuItem::setText(QAccessible::Text, const QString &) {}

QRect AccessibleMenuItem::rect() const
{
    QMenu *owner = menu();
    if (!owner)
        return {};
    // The geometry is taken in the menu that menu() picks and moved by that menu's corner on
    // screen, giving screen coordinates.
    return owner->actionGeometry(m_action).translated(owner->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role AccessibleMenuItem::role() const
{
    // A deleted action still reports MenuItem here; state marks it invalid.
    return m_action && m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
}

QAccessible::State AccessibleMenuItem::state() const
{
    QAccessible::State state;
    QMenu *owner = menu();
    // With the action or every menu gone, only the invalid flag is set and every other flag stays
    // clear.
    if (!m_action || !owner) {
        state.invalid = true;
        return state;
    }
    state.invisible = !owner->isVisible() || !m_action->isVisible();
    state.focused = owner->activeAction() == m_action;
    // The menu is passed to styleHint, so the answer is the one the style gives for that widget.
    state.hotTracked = owner->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, owner);
    // A separator is reported disabled, as nothing on it can be pressed.
    state.disabled = m_action->isSeparator() || !m_action->isEnabled();
    state.checkable = m_action->isCheckable();
    state.checked = m_action->isChecked();
    return state;
}

QStringList AccessibleMenuItem::actionNames() const
{
    if (!m_action || m_action->isSeparator())
        return {};
    // An item offers exactly one action, a separator or a deleted action none.
    return {m_action->menu() ? showMenuAction() : pressAction()};
}

void AccessibleMenuItem::doAction(const QString &actionName)
{
    QMenu *owner = menu();
    // A non-null owner also means the action still lives, since menu() gives null without one; a
    // disabled action or a window that takes no commands leaves the request ignored.
    if (!owner || !m_action->isEnabled() || !takesCommands(*owner))
        return;
    if (actionName == pressAction()) {
        m_action->trigger();
    } else if (actionName == showMenuAction()) {
        // Showing a submenu that is already open closes it instead; otherwise the item becomes the
        // menu's active action, which is how the menu is asked to show the submenu.
        if (m_action->menu() && m_action->menu()->isVisible())
            m_action->menu()->hide();
        else
            owner->setActiveAction(m_action);
    }
}

QStringList AccessibleMenuItem::keyBindingsForAction(const QString &actionName) const
{
    // A binding is given only for the one action the item offers; any other name, and a separator,
    // gets an empty list.
    if (!m_action || !actionNames().contains(actionName))
        return {};
    // The binding is the same for either action name, as it describes the item, not the action.
    const QString binding = menuItemKeyBinding(m_action->text(), m_action->shortcut());
    return binding.isEmpty() ? QStringList() : QStringList{binding};
}

QAccessibleInterface *accessibleMenuItem(QObject *object)
{
    auto *action = qobject_cast<QAction *>(object);
    if (!action)
        return nullptr;
    // Any menu holding the action is enough; the item stores no menu and finds one again on each
    // call.
    for (QObject *owner : action->associatedObjects())
        if (qobject_cast<QMenu *>(owner))
            return new AccessibleMenuItem(action);
    return nullptr;
}
