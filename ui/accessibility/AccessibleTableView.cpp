// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/AccessibleTableView.h"

#include "ui/accessibility/AccessibleTableCells.h"
#include "ui/widgets/WindowCommand.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

#include <algorithm>
#include <limits>

// Takes the view as its widget, with the role of a table; the children are made only as they are
// asked for.
AccessibleTableView::AccessibleTableView(QTableView *view)
    : QAccessibleWidget(view, QAccessible::Table)
{}

// The registry owns the kept children and the cell outside the table; each is deleted here along
// with its registry entry, so none outlives the table that files it.
AccessibleTableView::~AccessibleTableView()
{
    for (const QAccessible::Id id : std::as_const(m_children))
        QAccessible::deleteAccessibleInterface(id);
    if (m_noCell)
        QAccessible::deleteAccessibleInterface(m_noCell);
}

QTableView *AccessibleTableView::view() const
{
    return static_cast<QTableView *>(widget());
}

void *AccessibleTableView::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

int AccessibleTableView::childCount() const
{
    const qint64 columns = columnCount();
    // One more row for the column headers and one more column for the row headers: 3 rows and 2
    // columns give 4 × 3 = 12 children. The product is taken in 64 bits and capped at the largest
    // int; without columns it is 0.
    const qint64 count = columns > 0 ? (rowCount() + qint64(1)) * (columns + 1) : 0;
    return int(std::min<qint64>(count, std::numeric_limits<int>::max()));
}

QAccessibleInterface *AccessibleTableView::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Rows or columns came or went since the last filing, so kept children may sit under indexes
    // no longer theirs; they are refiled before any is looked up.
    if (m_filedFor != QSize(columnCount(), rowCount()))
        refile();
    auto kept = m_children.constFind(index);
    if (kept != m_children.constEnd()) {
        const auto *child =
            dynamic_cast<AccessibleTableChild *>(QAccessible::accessibleInterface(*kept));
        // A child that has moved, or whose interface is gone, is caught here even when the counts
        // match again; refiling files it under its new index or lets it go, and the lookup is
        // repeated.
        if (!child || child->indexInTable() != index) {
            refile();
            kept = m_children.constFind(index);
        }
    }
    if (kept != m_children.constEnd())
        return QAccessible::accessibleInterface(*kept);

    // After a first row of the corner and the column headers, each row of children is one header
    // and then the row's cells. With 2 columns, across is 3: index 7 gives row 1, column 0, a
    // cell; index 3 gives row 0, column -1, a row header; index 1 gives a column header; index 0
    // the corner.
    const int across = columnCount() + 1;
    const int row = index / across - 1;
    const int column = index % across - 1;
    AccessibleTableChild *made = nullptr;
    if (row >= 0 && column >= 0)
        made = new AccessibleTableCell(view(),
                                       view()->model()->index(row, column, view()->rootIndex()));
    else if (row >= 0)
        made = new AccessibleTableHeaderCell(view(), Qt::Vertical, row);
    else if (column >= 0)
        made = new AccessibleTableHeaderCell(view(), Qt::Horizontal, column);
    else
        made = new AccessibleTableCorner(view());
    // Registered and filed under its index, so later calls give this same interface until refile
    // lets it go.
    m_children.insert(index, QAccessible::registerAccessibleInterface(made));
    return made;
}

int AccessibleTableView::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *ours = dynamic_cast<const AccessibleTableChild *>(child);
    // Only children of this very view have a place here; a child that has lost its place answers
    // -1 itself.
    return ours && ours->tableView() == view() ? ours->indexInTable() : -1;
}

QAccessibleInterface *AccessibleTableView::childAt(int x, int y) const
{
    const QPoint point(x, y);
    const QWidget &viewport = *view()->viewport();
    // The point is in screen coordinates. Over the cells' viewport only a cell is found; a spot
    // there past the last row or column gives no child.
    const QPoint inViewport = viewport.mapFromGlobal(point);
    if (viewport.rect().contains(inViewport)) {
        const QModelIndex cell = view()->indexAt(inViewport);
        return cell.isValid() ? cellAt(cell.row(), cell.column()) : nullptr;
    }
    // Headers are tried only while shown; a spot past their last section gives section -1, which
    // the header lookups turn into no child.
    for (const QHeaderView *header : {view()->horizontalHeader(), view()->verticalHeader()}) {
        const QPoint inHeader = header->viewport()->mapFromGlobal(point);
        if (!header->isVisible() || !header->viewport()->rect().contains(inHeader))
            continue;
        const int section = header->logicalIndexAt(inHeader);
        return header->orientation() == Qt::Horizontal ? columnHeader(section) : rowHeader(section);
    }
    return nullptr;
}

QAccessibleInterface *AccessibleTableView::focusChild() const
{
    const QModelIndex current = view()->currentIndex();
    // The view's current index, which need not be selected, is the focused cell; with none, no
    // child has the focus.
    return current.isValid() ? cellAt(current.row(), current.column()) : nullptr;
}

// Qt's widget offers to take the focus, which a blocked window's table must not.
void AccessibleTableView::doAction(const QString &actionName)
{
    if (takesCommands(*view()))
        QAccessibleWidget::doAction(actionName);
}

QAccessibleInterface *AccessibleTableView::caption() const
{
    return nullptr;
}

QAccessibleInterface *AccessibleTableView::summary() const
{
    return nullptr;
}

QAccessibleInterface *AccessibleTableView::cellAt(int row, int column) const
{
    // A place inside the table gives its kept or newly made cell. Any other place, and an index
    // past the capped child count, gives the one shared cell that is no cell, made once and then
    // kept, so every place gets an answer.
    if (row >= 0 && column >= 0 && row < rowCount() && column < columnCount())
        if (QAccessibleInterface *cell =
                child(tableChildIndex(row, column, rowCount(), columnCount())))
            return cell;
    if (!m_noCell)
        m_noCell = QAccessible::registerAccessibleInterface(new AccessibleNoTableCell(view()));
    return QAccessible::accessibleInterface(m_noCell);
}

QAccessibleInterface *AccessibleTableView::rowHeader(int row) const
{
    // tableChildIndex gives -1 for a row at or past the count, and child() answers -1 with null.
    return row >= 0 ? child(tableChildIndex(row, -1, rowCount(), columnCount())) : nullptr;
}

QAccessibleInterface *AccessibleTableView::columnHeader(int column) const
{
    return column >= 0 ? child(tableChildIndex(-1, column, rowCount(), columnCount())) : nullptr;
}

int AccessibleTableView::selectedCellCount() const
{
    const QItemSelectionModel *selection = view()->selectionModel();
    // Every selected index counts, so a fully selected row of 4 columns counts 4.
    return selection ? int(selection->selectedIndexes().size()) : 0;
}

QList<QAccessibleInterface *> AccessibleTableView::selectedCells() const
{
    QList<QAccessibleInterface *> cells;
    if (const QItemSelectionModel *selection = view()->selectionModel())
        for (const QModelIndex &cell : selection->selectedIndexes())
            cells << cellAt(cell.row(), cell.column());
    return cells;
}

QString AccessibleTableView::headerText(Qt::Orientation orientation, int section) const
{
    const int count = orientation == Qt::Horizontal ? columnCount() : rowCount();
    // A section outside the model's range is answered with an empty text before the model is
    // asked.
    if (section < 0 || section >= count)
        return {};
    return view()->model()->headerData(section, orientation).toString();
}

QString AccessibleTableView::columnDescription(int column) const
{
    return headerText(Qt::Horizontal, column);
}

QString AccessibleTableView::rowDescription(int row) const
{
    return headerText(Qt::Vertical, row);
}

int AccessibleTableView::selectedColumnCount() const
{
    return int(selectedColumns().size());
}

int AccessibleTableView::selectedRowCount() const
{
    return int(selectedRows().size());
}

int AccessibleTableView::columnCount() const
{
    const QAbstractItemModel *model = view()->model();
    // Without a model the table has no rows and no columns, and so no children.
    return model ? model->columnCount(view()->rootIndex()) : 0;
}

int AccessibleTableView::rowCount() const
{
    const QAbstractItemModel *model = view()->model();
    return model ? model->rowCount(view()->rootIndex()) : 0;
}

QList<int> AccessibleTableView::selectedColumns() const
{
    QList<int> columns;
    if (const QItemSelectionModel *selection = view()->selectionModel())
        for (const QModelIndex &column : selection->selectedColumns())
            columns << column.column();
    return columns;
}

QList<int> AccessibleTableView::selectedRows() const
{
    QList<int> rows;
    if (const QItemSelectionModel *selection = view()->selectionModel())
        for (const QModelIndex &row : selection->selectedRows())
            rows << row.row();
    return rows;
}

bool AccessibleTableView::isColumnSelected(int column) const
{
    const QItemSelectionModel *selection = view()->selectionModel();
    // Checked against the counts first, so a place outside the table is not selected.
    return selection && column >= 0 && column < columnCount() &&
           selection->isColumnSelected(column, view()->rootIndex());
}

bool AccessibleTableView::isRowSelected(int row) const
{
    const QItemSelectionModel *selection = view()->selectionModel();
    return selection && row >= 0 && row < rowCount() &&
           selection->isRowSelected(row, view()->rootIndex());
}

bool AccessibleTableView::selectRow(int row)
{
    return selectLine(Qt::Vertical, row, true);
}

bool AccessibleTableView::selectColumn(int column)
{
    return selectLine(Qt::Horizontal, column, true);
}

bool AccessibleTableView::unselectRow(int row)
{
    return selectLine(Qt::Vertical, row, false);
}

bool AccessibleTableView::unselectColumn(int column)
{
    return selectLine(Qt::Horizontal, column, false);
}

bool AccessibleTableView::selectLine(Qt::Orientation orientation, int section, bool select)
{
    const bool row = orientation == Qt::Vertical;
    // The line's first cell stands for the whole line; a section outside the model gives an
    // invalid index, and so false.
    const QModelIndex first = row ? view()->model()->index(section, 0, view()->rootIndex())
                                  : view()->model()->index(0, section, view()->rootIndex());
    QItemSelectionModel *selection = view()->selectionModel();
    if (!first.isValid() || !selection || !takesCommands(*view()))
        return false;
    using View = QAbstractItemView;
    const View::SelectionMode mode = view()->selectionMode();
    const View::SelectionBehavior behavior = view()->selectionBehavior();
    // lines is the behavior that selects this whole line, across the one that selects the other
    // way: a view selecting whole columns cannot take a row. In single selection with cell
    // behavior, a row of 3 columns is refused, a row of 1 column allowed.
    const View::SelectionBehavior lines = row ? View::SelectRows : View::SelectColumns;
    const View::SelectionBehavior across = row ? View::SelectColumns : View::SelectRows;
    const int cells = row ? columnCount() : rowCount();
    // A single selection takes a line only where it is one cell, or what the view selects.
    if (mode == View::NoSelection || behavior == across ||
        (select && mode == View::SingleSelection && behavior != lines && cells > 1))
        return false;
    // Rows or Columns widens the first cell to its whole line. Unselecting is a Deselect;
    // selecting in a single selection clears the rest first, so only this line stays selected.
    QItemSelectionModel::SelectionFlags flags =
        row ? QItemSelectionModel::Rows : QItemSelectionModel::Columns;
    if (!select)
        flags |= QItemSelectionModel::Deselect;
    else
        flags |= mode == View::SingleSelection ? QItemSelectionModel::ClearAndSelect
                                               : QItemSelectionModel::Select;
    selection->select(first, flags);
    return true;
}

void AccessibleTableView::modelChange(QAccessibleTableModelChangeEvent *event)
{
    // Rows and columns inserted or removed, or a reset, shift the children's places, so they are
    // refiled; a change of data moves no child.
    if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged)
        refile();
}

void AccessibleTableView::refile() const
{
    QHash<int, QAccessible::Id> filed;
    // Each kept child reports its place now. One with no place, one whose interface is gone, or
    // one whose place another already took is deleted, so each index maps to one interface.
    for (const QAccessible::Id id : std::as_const(m_children)) {
        const auto *child =
            dynamic_cast<AccessibleTableChild *>(QAccessible::accessibleInterface(id));
        const int index = child ? child->indexInTable() : -1;
        if (index >= 0 && !filed.contains(index))
            filed.insert(index, id);
        else
            QAccessible::deleteAccessibleInterface(id);
    }
    m_children.swap(filed);
    // Recorded so that child() refiles again once the counts differ from these.
    m_filedFor = QSize(columnCount(), rowCount());
}
