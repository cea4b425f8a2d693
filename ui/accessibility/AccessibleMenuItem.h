// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QKeySequence;
class QMenu;

// An item of a drop-down or context menu as Qt presents it, and with its shortcut where Orca
// looks for it. Orca 43 says an item's keys from the key binding of its first action, in GTK's
// form "<mnemonic>;<path>;<accelerator>" with the accelerator as "<Control><Shift>c"; Qt 6.4's
// own item gives no key binding, and the bus then hands on its accelerator text,
// "Ctrl+Shift+C", which Orca takes for the path and never says. Qt's own item cannot be
// extended, so this one stands in for it whole.
class AccessibleMenuItem : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    explicit AccessibleMenuItem(QAction *action);

    void *interface_cast(QAccessible::InterfaceType type) override;
    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    // Actions: an item with a submenu shows it, any other is pressed; neither while a modal
    // window blocks the menu's window.
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    // The menu that shows the item now; else the first that holds it. One action can be in
    // several menus (the menu bar's and the picture's context menu), but has one interface.
    QMenu *menu() const;

    QPointer<QAction> m_action;
};

// The items of every menu present themselves through AccessibleMenuItem; null for any other
// object.
QAccessibleInterface *accessibleMenuItem(QObject *object);

// The key binding of a menu item as Orca reads it: "k;;<Control><Shift>c" for "&Kopírovat" with
// Ctrl+Shift+C; empty where the item has neither a mnemonic nor a shortcut.
QString menuItemKeyBinding(const QString &text, const QKeySequence &shortcut);
