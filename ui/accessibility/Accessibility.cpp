// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/Accessibility.h"

#include "ui/accessibility/AccessibleEventFilter.h"
#include "ui/accessibility/AccessibleLineEdit.h"
#include "ui/accessibility/AccessibleMenuBarItem.h"
#include "ui/accessibility/AccessibleMenuItem.h"
#include "ui/accessibility/AccessiblePlotImage.h"
#include "ui/accessibility/AccessibleTableView.h"
#include "ui/accessibility/Announcement.h"
#include "ui/canvas/PlotImage.h"

#include <QAccessibleWidget>
#include <QTableView>

namespace {

// An announcement is a notification, named with its message; it stays hidden on the screen.
class AccessibleAnnouncement : public QAccessibleWidget
{
public:
    // Presented with the Notification role, so a screen reader treats the widget as a message to
    // speak rather than as a control.
    explicit AccessibleAnnouncement(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Notification)
    {}

    QString text(QAccessible::Text type) const override
    {
        // The name is read from the widget at each query, so it is always the latest message.
        if (type == QAccessible::Name)
            return static_cast<Announcement *>(widget())->message();
        return QAccessibleWidget::text(type);
    }
};

// True only when className is exactly the name in Widget's own meta-object.
template<typename Widget>
bool is(const QString &className)
{
    return className == QLatin1String(Widget::staticMetaObject.className());
}

QAccessibleInterface *accessibleInterface(const QString &className, QObject *object)
{
    // Objects that are not widgets are tried as menu bar items first, then as menu items.
    if (!object->isWidgetType()) {
        if (QAccessibleInterface *item = accessibleMenuBarItem(object))
            return item;
        return accessibleMenuItem(object);
    }
    auto *widget = static_cast<QWidget *>(object);
    if (is<PlotImage>(className))
        return new AccessiblePlotImage(widget);
    if (is<Announcement>(className))
        return new AccessibleAnnouncement(widget);
    if (is<QTableView>(className))
        return new AccessibleTableView(static_cast<QTableView *>(widget));
    // Every other widget ends in the line edit factory, which returns null for anything but a
    // QLineEdit, and Qt then presents it in its own way.
    return accessibleLineEdit(className, object);
}

} // namespace

void installAccessibility()
{
    // The factory goes in before the event filter, so the events the filter handles already come
    // from our interfaces.
    QAccessible::installFactory(accessibleInterface);
    installAccessibleEventFilter();
}
