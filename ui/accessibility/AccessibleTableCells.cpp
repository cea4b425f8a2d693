// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/AccessibleTableCells.h"

#include "ui/accessibility/AccessibleTableView.h"
#include "ui/widgets/WindowCommand.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

#include <limits>

namespace {

// What a screen reader is told an item is: the model's text for it, else the text shown.
QString spoken(const QVariant &accessibleText, const QVariant &shownText)
{
    // The model's AccessibleTextRole is used only when it gives a non-empty string; otherwise the
    // DisplayRole text is spoken.
    const QString text = accessibleText.toString();
    return text.isEmpty() ? shownText.toString() : text;
}

QRect onScreen(const QWidget &widget, const QRect &local)
{
    // Only the corner is mapped; the size is kept as it is.
    return QRect(widget.mapToGlobal(local.topLeft()), local.size());
}

} // namespace

int tableChildIndex(int row, int column, int rows, int columns)
{
    // Row or column -1 stands for a header; a table without columns, or an index outside the
    // model, has no child index.
    if (columns <= 0 || row < -1 || row >= rows || column < -1 || column >= columns)
        return -1;
    // Slot 0 is the corner, the rest of the first row of slots the column headers, and each row
    // starts with its row header. With 3 columns, column header 2 is 0·4+2+1 = 3, row header 1 is
    // 2·4+0 = 8, cell (0, 0) is 1·4+0+1 = 5. The sum is taken in 64 bits so a large table cannot
    // overflow.
    const qint64 index = (row + qint64(1)) * (columns + qint64(1)) + column + 1;
    // An index beyond the range of int gives -1, as if there were no such child.
    return index <= std::numeric_limits<int>::max() ? int(index) : -1;
}

AccessibleTableChild::AccessibleTableChild(QTableView *view)
    : m_view(view)
{}

QObject *AccessibleTableChild::object() const
{
    // A cell has no object of its own, so it is reached through its table only.
    return nullptr;
}

QWindow *AccessibleTableChild::window() const
{
    // With the view gone, the child has no window.
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface *AccessibleTableChild::parent() const
{
    // Every child of a table answers to the view's interface as its parent.
    return QAccessible::queryAccessibleInterface(m_view);
}

QAccessibleInterface *AccessibleTableChild::child(int) const
{
    return nullptr;
}

// A child of a table is a leaf: no children, no index for any child and nothing at any point.
int AccessibleTableChild::childCount() const
{
    return 0;
}

int AccessibleTableChild::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QAccessibleInterface *AccessibleTableChild::childAt(int, int) const
{
    return nullptr;
}

// The program's tables show what it computed: nothing in them is edited from outside.
void AccessibleTableChild::setText(QAccessible::Text, const QString &) {}

int AccessibleTableChild::rowCount() const
{
    const QAbstractItemModel *model = m_view ? m_view->model() : nullptr;
    // Counts are taken under the view's root index, and are 0 with no view or no model.
    return model ? model->rowCount(m_view->rootIndex()) : 0;
}

int AccessibleTableChild::columnCount() const
{
    const QAbstractItemModel *model = m_view ? m_view->model() : nullptr;
    return model ? model->columnCount(m_view->rootIndex()) : 0;
}

// The index is kept as given; isValid checks each time that it still belongs to the view's model.
AccessibleTableCell::AccessibleTableCell(QTableView *view, const QModelIndex &index)
    : AccessibleTableChild(view)
    , m_index(index)
{}

int AccessibleTableCell::indexInTable() const
{
    // A cell at row 2, column 1 of a table with 3 columns is (2+1)·(3+1)+1+1 = 14.
    return isValid() ? tableChildIndex(m_index.row(), m_index.column(), rowCount(), columnCount())
                     : -1;
}

void *AccessibleTableCell::interface_cast(QAccessible::InterfaceType type)
{
    // A cell offers the table cell and action interfaces; any other request gets null.
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface *>(this);
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

bool AccessibleTableCell::isValid() const
{
    // A deleted view, an invalid index or a model replaced on the view makes the cell invalid.
    return m_view && m_index.isValid() && m_index.model() == m_view->model();
}

QString AccessibleTableCell::text(QAccessible::Text type) const
{
    if (!isValid())
        return {};
    if (type == QAccessible::Name)
        return spoken(m_index.data(Qt::AccessibleTextRole), m_index.data(Qt::DisplayRole));
    if (type == QAccessible::Description)
        return m_index.data(Qt::AccessibleDescriptionRole).toString();
    return {};
}

QRect AccessibleTableCell::rect() const
{
    // visualRect is in viewport coordinates, so the viewport maps it onto the screen.
    return isValid() ? onScreen(*m_view->viewport(), m_view->visualRect(m_index)) : QRect();
}

QAccessible::Role AccessibleTableCell::role() const
{
    return QAccessible::Cell;
}

QAccessible::State AccessibleTableCell::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    // Shown while its row is in sight, however far the columns are scrolled: Orca 43 reads a
    // row only as far as its cells are shown, and would leave out the graphs to the right
    // without a word that they are there.
    const QWidget &viewport = *m_view->viewport();
    const QRect inSight = onScreen(viewport, viewport.rect());
    const QRect cell = rect();
    // Only rows are compared: a cell whose row lies wholly above or below the viewport is
    // invisible, and so is a hidden row of zero height or a viewport that is not shown.
    state.invisible = !viewport.isVisible() || cell.height() <= 0 ||
                      cell.bottom() < inSight.top() || cell.top() > inSight.bottom();
    const QItemSelectionModel *selection = m_view->selectionModel();
    state.selected = selection && selection->isSelected(m_index);
    state.focused = m_view->currentIndex() == m_index;
    // Only an item the model flags selectable is said to be selectable and focusable, and the
    // selection mode of the view decides whether it takes one or several.
    if (m_index.flags() & Qt::ItemIsSelectable) {
        state.selectable = state.focusable = true;
        state.multiSelectable = m_view->selectionMode() == QAbstractItemView::MultiSelection;
        state.extSelectable = m_view->selectionMode() == QAbstractItemView::ExtendedSelection;
    }
    return state;
}

int AccessibleTableCell::columnExtent() const
{
    // No spans: every cell covers one row and one column.
    return 1;
}

QList<QAccessibleInterface *> AccessibleTableCell::columnHeaderCells() const
{
    // The header is asked of the table's interface, which must be the program's own
    // AccessibleTableView; any other parent gives no header.
    const auto *table = dynamic_cast<const AccessibleTableView *>(this->table());
    QAccessibleInterface *header =
        table && isValid() ? table->columnHeader(m_index.column()) : nullptr;
    return header ? QList<QAccessibleInterface *>{header} : QList<QAccessibleInterface *>{};
}

int AccessibleTableCell::columnIndex() const
{
    return isValid() ? m_index.column() : -1;
}

int AccessibleTableCell::rowExtent() const
{
    return 1;
}

QList<QAccessibleInterface *> AccessibleTableCell::rowHeaderCells() const
{
    // As with columns: a header only from the program's own table interface and only while the
    // cell is valid.
    const auto *table = dynamic_cast<const AccessibleTableView *>(this->table());
    QAccessibleInterface *header = table && isValid() ? table->rowHeader(m_index.row()) : nullptr;
    return header ? QList<QAccessibleInterface *>{header} : QList<QAccessibleInterface *>{};
}

int AccessibleTableCell::rowIndex() const
{
    return isValid() ? m_index.row() : -1;
}

// With no selection model, no cell is selected.
bool AccessibleTableCell::isSelected() const
{
    return isValid() && m_view->selectionModel() && m_view->selectionModel()->isSelected(m_index);
}

QAccessibleInterface *AccessibleTableCell::table() const
{
    // The table is the parent, the view's interface.
    return parent();
}

QStringList AccessibleTableCell::actionNames() const
{
    // The toggle is always listed; doAction decides whether it does anything.
    return {toggleAction()};
}

void AccessibleTableCell::doAction(const QString &actionName)
{
    // Any other name, an invalid cell or a window that takes no commands leaves the selection as
    // it is.
    if (actionName != toggleAction() || !isValid() || !takesCommands(*m_view))
        return;
    QItemSelectionModel *selection = m_view->selectionModel();
    const QAbstractItemView::SelectionMode mode = m_view->selectionMode();
    // A view without a selection model, or one that allows no selection, ignores the toggle.
    if (!selection || mode == QAbstractItemView::NoSelection)
        return;
    // In single selection, an unselected cell replaces the selection and a selected one is toggled
    // off; in the other modes the cell is toggled and the rest of the selection kept.
    QItemSelectionModel::SelectionFlags flags =
        mode == QAbstractItemView::SingleSelection && !isSelected()
            ? QItemSelectionModel::ClearAndSelect
            : QItemSelectionModel::Toggle;
    // The flags widen the toggle to the cell's whole row or column when the view selects by rows
    // or columns.
    if (m_view->selectionBehavior() == QAbstractItemView::SelectRows)
        flags |= QItemSelectionModel::Rows;
    else if (m_view->selectionBehavior() == QAbstractItemView::SelectColumns)
        flags |= QItemSelectionModel::Columns;
    selection->select(m_index, flags);
}

// No key bindings are given for the toggle.
QStringList AccessibleTableCell::keyBindingsForAction(const QString &) const
{
    return {};
}

AccessibleTableHeaderCell::AccessibleTableHeaderCell(QTableView *view, Qt::Orientation orientation,
                                                     int section)
    : AccessibleTableChild(view)
    , m_orientation(orientation)
    , m_section(section)
{}

QHeaderView *AccessibleTableHeaderCell::header() const
{
    // A horizontal header cell is a column header; a vertical one, a row header.
    return m_orientation == Qt::Horizontal ? m_view->horizontalHeader() : m_view->verticalHeader();
}

int AccessibleTableHeaderCell::indexInTable() const
{
    // With 3 columns, column header 2 is (−1+1)·4+2+1 = 3, and row header 1 is (1+1)·4+0 = 8.
    return m_orientation == Qt::Horizontal
               ? tableChildIndex(-1, m_section, rowCount(), columnCount())
               : tableChildIndex(m_section, -1, rowCount(), columnCount());
}

bool AccessibleTableHeaderCell::isValid() const
{
    // A header cell is valid only while its section is within the model's rows or columns, so it
    // turns invalid when the model shrinks below it.
    return indexInTable() >= 0;
}

QString AccessibleTableHeaderCell::text(QAccessible::Text type) const
{
    if (!isValid())
        return {};
    // A valid header has a positive column count, which needs a model, so the model is there to
    // read.
    const QAbstractItemModel &model = *m_view->model();
    if (type == QAccessible::Name)
        return spoken(model.headerData(m_section, m_orientation, Qt::AccessibleTextRole),
                      model.headerData(m_section, m_orientation, Qt::DisplayRole));
    if (type == QAccessible::Description)
        return model.headerData(m_section, m_orientation, Qt::AccessibleDescriptionRole).toString();
    return {};
}

QRect AccessibleTableHeaderCell::rect() const
{
    if (!isValid())
        return {};
    const QHeaderView &shown = *header();
    // The section's place is taken from the header's viewport, so scrolling moves it; it spans the
    // header's full thickness across.
    const int start = shown.sectionViewportPosition(m_section);
    const int size = shown.sectionSize(m_section);
    const QWidget &viewport = *shown.viewport();
    return onScreen(viewport, m_orientation == Qt::Horizontal
                                  ? QRect(start, 0, size, viewport.height())
                                  : QRect(0, start, viewport.width(), size));
}

QAccessible::Role AccessibleTableHeaderCell::role() const
{
    return m_orientation == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
}

QAccessible::State AccessibleTableHeaderCell::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    // A hidden or disabled header makes each of its cells invisible or disabled in turn.
    state.invisible = !header()->isVisible();
    state.disabled = !header()->isEnabled();
    return state;
}

int AccessibleTableCorner::indexInTable() const
{
    // The corner is slot 0 whenever the table has at least one column, even with no rows.
    return tableChildIndex(-1, -1, rowCount(), columnCount());
}

bool AccessibleTableCorner::isValid() const
{
    return indexInTable() >= 0;
}

// The corner has no text and no place on the screen.
QString AccessibleTableCorner::text(QAccessible::Text) const
{
    return {};
}

QRect AccessibleTableCorner::rect() const
{
    return {};
}

QAccessible::Role AccessibleTableCorner::role() const
{
    // The corner is presented as a plain pane, neither cell nor header.
    return QAccessible::Pane;
}

QAccessible::State AccessibleTableCorner::state() const
{
    QAccessible::State state;
    state.invalid = !isValid();
    return state;
}

int AccessibleNoTableCell::indexInTable() const
{
    // This cell stands for no cell: it has no index, is never valid and reports only the invalid
    // state.
    return -1;
}

void *AccessibleNoTableCell::interface_cast(QAccessible::InterfaceType type)
{
    // Only the table cell interface is offered, so a query on it gets the empty answers below.
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface *>(this)
               : nullptr;
}

bool AccessibleNoTableCell::isValid() const
{
    return false;
}

QString AccessibleNoTableCell::text(QAccessible::Text) const
{
    return {};
}

QRect AccessibleNoTableCell::rect() const
{
    return {};
}

QAccessible::Role AccessibleNoTableCell::role() const
{
    return QAccessible::Cell;
}

QAccessible::State AccessibleNoTableCell::state() const
{
    QAccessible::State state;
    state.invalid = true;
    return state;
}

int AccessibleNoTableCell::columnExtent() const
{
    // No extent and no row or column: a table query on it finds nothing.
    return 0;
}

QList<QAccessibleInterface *> AccessibleNoTableCell::columnHeaderCells() const
{
    return {};
}

int AccessibleNoTableCell::columnIndex() const
{
    return -1;
}

int AccessibleNoTableCell::rowExtent() const
{
    return 0;
}

QList<QAccessibleInterface *> AccessibleNoTableCell::rowHeaderCells() const
{
    return {};
}

int AccessibleNoTableCell::rowIndex() const
{
    return -1;
}

bool AccessibleNoTableCell::isSelected() const
{
    return false;
}

QAccessibleInterface *AccessibleNoTableCell::table() const
{
    // Its table is still the parent, so it can be traced back to its table.
    return parent();
}
