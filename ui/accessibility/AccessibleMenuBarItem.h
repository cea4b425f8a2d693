// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QMenuBar;

// An item of the menu bar as Qt presents it, and described as an item of the main menu. Orca 43
// never says the role of a menu item, and Qt 6.4 has no role that reaches the bus as a menu: a
// user who takes the menu bar with F10 would hear only the item's name, as if it were a button.
// Qt's own item cannot be extended, so this one stands in for it whole.
class AccessibleMenuBarItem : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    AccessibleMenuBarItem(QMenuBar *menuBar, QAction *action);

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

    // Actions: an item with a menu shows it, any other is pressed; neither while a modal window
    // blocks the menu bar's window.
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QPointer<QMenuBar> m_menuBar;
    QPointer<QAction> m_action;
};

// The items of every menu bar present themselves through AccessibleMenuBarItem; null for any
// other object.
QAccessibleInterface *accessibleMenuBarItem(QObject *object);
