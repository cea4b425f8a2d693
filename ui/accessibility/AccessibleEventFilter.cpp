// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/AccessibleEventFilter.h"

#include "ui/accessibility/AccessibleTableCells.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>

namespace {

QAccessible::UpdateHandler nextHandler = nullptr;
// What the latest focus event that went out was for.
QPointer<QObject> focusAnnounced;

void filterEvent(QAccessibleEvent *event);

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

void sendOn(QAccessibleEvent *event)
{
    if (nextHandler) {
        nextHandler(event);
        return;
    }
    // Qt hands an event to the platform only while no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(filterEvent);
}

// The focus of a table with a current cell, as the focus of that cell. Qt's view sets its
// first cell current as it takes the focus, and tells of that before it tells of its own focus,
// which then has Orca say the table's size rather than the cell.
void sendFocusToCell(QAccessibleEvent *event)
{
    const auto *view = qobject_cast<const QTableView *>(event->object());
    const QModelIndex current = view ? view->currentIndex() : QModelIndex();
    const QAbstractItemModel *model = view ? view->model() : nullptr;
    const int index =
        current.isValid() && model
            ? tableChildIndex(current.row(), current.column(), model->rowCount(view->rootIndex()),
                              model->columnCount(view->rootIndex()))
            : -1;
    if (index < 0) {
        sendOn(event);
        return;
    }
    QAccessibleEvent cellFocus(event->object(), QAccessible::Focus);
    cellFocus.setChild(index);
    sendOn(&cellFocus);
}

void filterEvent(QAccessibleEvent *event)
{
    if (heldBack(*event))
        return;
    if (event->type() == QAccessible::Focus && event->child() < 0) {
        sendFocusToCell(event);
        return;
    }
    sendOn(event);
}

} // namespace

void installAccessibleEventFilter()
{
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(filterEvent);
    if (previous != filterEvent)
        nextHandler = previous;
}
