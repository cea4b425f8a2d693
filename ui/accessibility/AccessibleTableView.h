// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QSize>

class QTableView;

// A table view to an assistive tool: a table of cells with a header for each row and column
// (its children are those of AccessibleTableCells.h). It stands in for Qt 6.4's own, on which
// Qt 6.4's bridge to the accessibility bus ends the program: the bridge asks a table for the
// cell at any row and column a client names and uses the answer unchecked, and Qt's own table
// answers a place outside it with no cell at all. Here
// - every question about a row, a column or a child outside the table is answered, as about
//   nothing: the cell at such a place is one that spans nothing and is never selected;
// - a header cell is made once and kept with the table's other children (Qt 6.4 makes one
//   anew at each question and never deletes it);
// - while a modal window blocks the table's window, the bus changes neither the selection nor
//   the focus, as the keyboard and the mouse cannot.
class AccessibleTableView : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit AccessibleTableView(QTableView *view);
    ~AccessibleTableView() override;

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    void doAction(const QString &actionName) override;

    // Table.
    QAccessibleInterface *caption() const override;
    QAccessibleInterface *summary() const override;
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

    // The header cell of a row or of a column; null outside the table.
    QAccessibleInterface *rowHeader(int row) const;
    QAccessibleInterface *columnHeader(int column) const;

private:
    QTableView *view() const;
    QString headerText(Qt::Orientation orientation, int section) const;
    // A whole row (Qt::Vertical) or column added to the selection or taken out of it; false
    // where the view's selection cannot take that, as Qt's own table answers.
    bool selectLine(Qt::Orientation orientation, int section, bool select);
    // Each kept child filed under its index now, and those without a place let go: rows and
    // columns may have come and gone, and Qt tells of that only while a screen reader listens.
    void refile() const;

    // The children asked for so far, by index; Qt's registry of interfaces owns them.
    mutable QHash<int, QAccessible::Id> m_children;
    // The columns and rows when they were filed.
    mutable QSize m_filedFor;
    // The cell of every place outside the table; 0 until first asked for.
    mutable QAccessible::Id m_noCell = 0;
};
