// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleInterface>
#include <QPersistentModelIndex>
#include <QPointer>

class QHeaderView;
class QTableView;

// The children of a table view as AccessibleTableView presents them: the corner where the two
// headers meet, the header of each column, then row by row the row's header and its cells. That
// is the order in which Qt's views count them in the events they send.

// Where the child at `row` and `column` stands among the children of a table of `rows` and
// `columns`, a row or a column of -1 being the headers'; -1 for a place outside the table. A
// table without columns has no children: Qt 6.4's bridge divides by the count of columns when
// a client asks for the row of a row header.
int tableChildIndex(int row, int column, int rows, int columns);

// A child of a table view, made by the view's AccessibleTableView and owned by Qt's registry of
// interfaces.
class AccessibleTableChild : public QAccessibleInterface
{
public:
    explicit AccessibleTableChild(QTableView *view);

    // Its index among the table's children now; -1 once it has no place in the table.
    virtual int indexInTable() const = 0;
    const QTableView *tableView() const { return m_view; }

    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    void setText(QAccessible::Text type, const QString &text) override;

protected:
    int rowCount() const;
    int columnCount() const;

    QPointer<QTableView> m_view;
};

// A cell: its text, place and selection. "Toggle" selects or unselects it, as Ctrl and a click
// do, unless a modal window blocks the table's window.
class AccessibleTableCell : public AccessibleTableChild,
                            public QAccessibleTableCellInterface,
                            public QAccessibleActionInterface
{
public:
    AccessibleTableCell(QTableView *view, const QModelIndex &index);

    int indexInTable() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;
    bool isValid() const override;
    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    // TableCell.
    int columnExtent() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    int columnIndex() const override;
    int rowExtent() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int rowIndex() const override;
    bool isSelected() const override;
    QAccessibleInterface *table() const override;

    // Actions.
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    // Follows the cell where rows and columns come and go; invalid once it is gone.
    QPersistentModelIndex m_index;
};

// The header of a column (Qt::Horizontal) or of a row (Qt::Vertical), named as the model
// names the section for a screen reader.
class AccessibleTableHeaderCell : public AccessibleTableChild
{
public:
    AccessibleTableHeaderCell(QTableView *view, Qt::Orientation orientation, int section);

    int indexInTable() const override;
    bool isValid() const override;
    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    QHeaderView *header() const;

    Qt::Orientation m_orientation;
    int m_section;
};

// The corner where the two headers meet, as Qt presents it: a nameless pane.
class AccessibleTableCorner : public AccessibleTableChild
{
public:
    using AccessibleTableChild::AccessibleTableChild;

    int indexInTable() const override;
    bool isValid() const override;
    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
};

// The cell at a place outside the table, which is no cell: it spans nothing, is never selected
// and has no headers. Qt 6.4's bridge asks the table for the cell at any row and column a
// client names and asks that cell what it spans and whether it is selected, unchecked.
class AccessibleNoTableCell : public AccessibleTableChild, public QAccessibleTableCellInterface
{
public:
    using AccessibleTableChild::AccessibleTableChild;

    int indexInTable() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;
    bool isValid() const override;
    QString text(QAccessible::Text type) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    // TableCell.
    int columnExtent() const override;
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    int columnIndex() const override;
    int rowExtent() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    int rowIndex() const override;
    bool isSelected() const override;
    QAccessibleInterface *table() const override;
};
