// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/AccessibleEventFilter.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPointer>

namespace {

QAccessible::UpdateHandler nextHandler = nullptr;
// What the latest focus event that went out was for.
QPointer<QObject> focusAnnounced;

bool heldBack(QAccessibleEvent &event)
{
    switch (event.type()) {
    case QAccessible::Focus:
        focusAnnounced = event.object();
        return false;
    case QAccessible::TextSelectionChanged: {
        const auto *field = qobject_cast<const QLineEdit *>(event.object());
        return field && !(field->hasFocus() && focusAnnounced == field);
    }
    case QAccessible::ObjectHide: {
        const QAccessibleInterface *face = event.accessibleInterface();
        return face && !face->state().invisible;
    }
    default:
        return false;
    }
}

void filterEvent(QAccessibleEvent *event)
{
    if (heldBack(*event))
        return;
    if (nextHandler) {
        nextHandler(event);
        return;
    }
    // Qt hands an event to the platform only while no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filterEvent);
}

} // namespace

void installAccessibleEventFilter()
{
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(filterEvent);
    if (previous != filterEvent)
        nextHandler = previous;
}
