// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTesting.h"

#include <QAccessible>
#include <QDialog>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <memory>

using namespace testing;

namespace {

using Cells = QList<QPoint>; // (column, row)

// What the bus asks of the table or of one of its cells.
enum class Command { Toggle, SelectRow, SelectColumn, UnselectRow, UnselectColumn };

} // namespace

// A table view as an assistive tool reads and drives it through Qt's interfaces, which is what
// Qt's bridge hands on to the accessibility bus: the table of the window "Tabulka hodnot", here
// over a small model of three rows and two columns.
class AccessibleTableViewTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void childrenAreCountedAsTheViewCountsThem();
    void headersAreNamedByTheModel();
    void placesOutsideTheTable_data();
    void placesOutsideTheTable();
    void childIndicesOutsideTheTable_data();
    void childIndicesOutsideTheTable();
    void aTableWithoutColumnsHasNoChildren();
    void cellsFollowTheModel();
    void aRowInSightIsShownWhole();
    void commandsChangeTheSelection_data();
    void commandsChangeTheSelection();
    void nothingChangesBehindAModalWindow_data();
    void nothingChangesBehindAModalWindow();

private:
    QAccessibleInterface *table() const { return accessible(m_view); }
    QAccessibleTableInterface *cells() const { return table()->tableInterface(); }
    Cells selected() const;
    void run(Command command, int row, int column);

    std::unique_ptr<QWidget> m_window;
    QTableView *m_view = nullptr;
    QStandardItemModel *m_model = nullptr;
};

// A cell counts as shown while its row is in sight, however far the columns are scrolled: Orca
// 43 reads a row only as far as its cells are shown. A row out of sight, or a hidden column,
// is not.
void AccessibleTableViewTest::aRowInSightIsShownWhole()
{
    m_model->setRowCount(60);
    m_model->setColumnCount(30);
    m_window->resize(200, 150);
    QApplication::processEvents();
    const auto shown = [&](int row, int column) {
        return !cells()->cellAt(row, column)->state().invisible;
    };
    const QRect viewport = m_view->viewport()->rect();
    QVERIFY(!viewport.intersects(m_view->visualRect(m_model->index(0, 29))));
    QVERIFY(shown(0, 0));
    QVERIFY(shown(0, 29));
    QVERIFY(!shown(59, 0));
    QVERIFY(!shown(59, 29));

    m_view->scrollTo(m_model->index(59, 29));
    QApplication::processEvents();
    QVERIFY(shown(59, 0));
    QVERIFY(shown(59, 29));
    QVERIFY(!shown(0, 29));

    m_view->setColumnHidden(3, true);
    QVERIFY(!shown(59, 3));
    m_window->hide();
    QVERIFY(!shown(59, 29));
}

void AccessibleTableViewTest::init()
{
    m_window = std::make_unique<QWidget>();
    m_model = new QStandardItemModel(3, 2, m_window.get());
    for (int row = 0; row < 3; ++row) {
        m_model->setVerticalHeaderItem(row, new QStandardItem(QStringLiteral("x = %1").arg(row)));
        for (int column = 0; column < 2; ++column)
            m_model->setItem(row, column,
                             new QStandardItem(QStringLiteral("%1 %2").arg(row).arg(column)));
    }
    m_model->setHorizontalHeaderLabels({"a = 2", "a = 0,5"});
    m_view = new QTableView(m_window.get());
    m_view->setModel(m_model);
    (new QVBoxLayout(m_window.get()))->addWidget(m_view);
    m_window->show();
    QVERIFY(shownAndActive(m_window.get()));
}

void AccessibleTableViewTest::cleanup()
{
    m_window.reset();
}

Cells AccessibleTableViewTest::selected() const
{
    Cells cells;
    for (const QModelIndex &cell : m_view->selectionModel()->selectedIndexes())
        cells << QPoint(cell.column(), cell.row());
    std::sort(cells.begin(), cells.end(), [](QPoint one, QPoint other) {
        return std::pair(one.y(), one.x()) < std::pair(other.y(), other.x());
    });
    return cells;
}

void AccessibleTableViewTest::run(Command command, int row, int column)
{
    switch (command) {
    case Command::Toggle:
        cells()
            ->cellAt(row, column)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::toggleAction());
        break;
    case Command::SelectRow:
        cells()->selectRow(row);
        break;
    case Command::SelectColumn:
        cells()->selectColumn(column);
        break;
    case Command::UnselectRow:
        cells()->unselectRow(row);
        break;
    case Command::UnselectColumn:
        cells()->unselectColumn(column);
        break;
    }
}

// The corner, the column headers, then row by row the row's header and its cells: the count
// that the view uses in its events (AccessibleEventsTest follows them to the bus).
void AccessibleTableViewTest::childrenAreCountedAsTheViewCountsThem()
{
    QCOMPARE(table()->role(), QAccessible::Table);
    QCOMPARE(table()->childCount(), (3 + 1) * (2 + 1));
    const QAccessible::Role roles[] = {QAccessible::Pane,         QAccessible::ColumnHeader,
                                       QAccessible::ColumnHeader, QAccessible::RowHeader,
                                       QAccessible::Cell,         QAccessible::Cell};
    const QString names[] = {"", "a = 2", "a = 0,5", "x = 0", "0 0", "0 1"};
    for (int index = 0; index < 6; ++index) {
        QAccessibleInterface *child = table()->child(index);
        QVERIFY(child);
        QCOMPARE(child->role(), roles[index]);
        QCOMPARE(child->text(QAccessible::Name), names[index]);
        QCOMPARE(table()->indexOfChild(child), index);
        QCOMPARE(child->parent(), table());
        QCOMPARE(table()->child(index), child);
    }
    QCOMPARE(table()->indexOfChild(cells()->cellAt(2, 1)), 3 * 3 + 1 + 1);
    m_view->setCurrentIndex(m_model->index(1, 0));
    QCOMPARE(table()->focusChild(), cells()->cellAt(1, 0));
}

// Each header cell once, for as long as the table has it: Qt 6.4's own table made one anew at
// every question.
void AccessibleTableViewTest::headersAreNamedByTheModel()
{
    QAccessibleTableCellInterface *cell = cells()->cellAt(2, 1)->tableCellInterface();
    QCOMPARE(cell->rowIndex(), 2);
    QCOMPARE(cell->columnIndex(), 1);
    QCOMPARE(cell->rowExtent(), 1);
    QCOMPARE(cell->columnExtent(), 1);
    QCOMPARE(cell->table(), table());
    const QList<QAccessibleInterface *> rowHeaders = cell->rowHeaderCells();
    const QList<QAccessibleInterface *> columnHeaders = cell->columnHeaderCells();
    QCOMPARE(rowHeaders.size(), 1);
    QCOMPARE(columnHeaders.size(), 1);
    QCOMPARE(rowHeaders.first()->role(), QAccessible::RowHeader);
    QCOMPARE(rowHeaders.first()->text(QAccessible::Name), QStringLiteral("x = 2"));
    QCOMPARE(columnHeaders.first()->role(), QAccessible::ColumnHeader);
    QCOMPARE(columnHeaders.first()->text(QAccessible::Name), QStringLiteral("a = 0,5"));
    QCOMPARE(cell->rowHeaderCells(), rowHeaders);
    QCOMPARE(table()->child(table()->indexOfChild(columnHeaders.first())), columnHeaders.first());
    const QRect header = m_view->horizontalHeader()->rect();
    QVERIFY(columnHeaders.first()->rect().intersects(
        QRect(m_view->horizontalHeader()->mapToGlobal(header.topLeft()), header.size())));
}

void AccessibleTableViewTest::placesOutsideTheTable_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");

    // Past either end of three rows and two columns.
    const int rows[] = {-1, 3, 1'000'000, INT_MAX, INT_MIN};
    const int columns[] = {-1, 2, 1'000'000, INT_MAX, INT_MIN};
    for (int i = 0; i < 5; ++i) {
        QTest::addRow("row %d", rows[i]) << rows[i] << 0;
        QTest::addRow("column %d", columns[i]) << 0 << columns[i];
        QTest::addRow("row %d, column %d", rows[i], columns[i]) << rows[i] << columns[i];
    }
}

// Every question about a place outside the table is answered as about nothing. Qt 6.4's
// bridge asks the cell there what it spans and whether it is selected, unchecked: there must
// be one.
void AccessibleTableViewTest::placesOutsideTheTable()
{
    QFETCH(int, row);
    QFETCH(int, column);

    m_view->selectAll();
    const Cells before = selected();
    QAccessibleInterface *place = cells()->cellAt(row, column);
    QVERIFY(place);
    QAccessibleTableCellInterface *cell = place->tableCellInterface();
    QVERIFY(cell);
    QVERIFY(!place->isValid());
    QCOMPARE(cell->rowExtent(), 0);
    QCOMPARE(cell->columnExtent(), 0);
    QVERIFY(!cell->isSelected());
    QVERIFY(cell->rowHeaderCells().isEmpty());
    QVERIFY(cell->columnHeaderCells().isEmpty());
    QCOMPARE(cell->rowIndex(), -1);
    QCOMPARE(cell->columnIndex(), -1);
    QCOMPARE(table()->indexOfChild(place), -1);

    if (row != 0) {
        QVERIFY(!cells()->isRowSelected(row));
        QVERIFY(cells()->rowDescription(row).isEmpty());
        QVERIFY(!cells()->selectRow(row));
        QVERIFY(!cells()->unselectRow(row));
    }
    if (column != 0) {
        QVERIFY(!cells()->isColumnSelected(column));
        QVERIFY(cells()->columnDescription(column).isEmpty());
        QVERIFY(!cells()->selectColumn(column));
        QVERIFY(!cells()->unselectColumn(column));
    }
    QCOMPARE(selected(), before);
}

void AccessibleTableViewTest::childIndicesOutsideTheTable_data()
{
    QTest::addColumn<int>("index");

    QTest::newRow("-1") << -1;
    QTest::newRow("the count of children") << (3 + 1) * (2 + 1);
    QTest::newRow("10^6") << 1'000'000;
    QTest::newRow("2^31 - 1") << INT_MAX;
    QTest::newRow("-2^31") << INT_MIN;
}

void AccessibleTableViewTest::childIndicesOutsideTheTable()
{
    QFETCH(int, index);
    QCOMPARE(table()->child(index), nullptr);
}

// Qt 6.4's bridge divides by the count of columns when asked for the row of a row header.
void AccessibleTableViewTest::aTableWithoutColumnsHasNoChildren()
{
    m_model->setColumnCount(0);
    QCOMPARE(cells()->rowCount(), 3);
    QCOMPARE(table()->childCount(), 0);
    for (const int index : {0, 1, 3})
        QCOMPARE(table()->child(index), nullptr);
    QVERIFY(cells()->cellAt(0, 0)->tableCellInterface());
    QCOMPARE(cells()->cellAt(0, 0)->tableCellInterface()->rowExtent(), 0);
}

// A cell is the same object while rows and columns come and go around it; gone with the model's
// rows, it is let go, and its place has a new cell.
void AccessibleTableViewTest::cellsFollowTheModel()
{
    QAccessibleInterface *cell = cells()->cellAt(1, 1);
    const QAccessible::Id id = QAccessible::uniqueId(cell);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("1 1"));

    m_model->insertColumn(0);
    m_model->insertRow(0);
    QCOMPARE(cells()->cellAt(2, 2), cell);
    QCOMPARE(cell->tableCellInterface()->rowIndex(), 2);
    QCOMPARE(table()->indexOfChild(cell), 3 * 4 + 2 + 1);
    QCOMPARE(table()->child(3 * 4 + 2 + 1), cell);
    QCOMPARE(cells()->cellAt(1, 1)->text(QAccessible::Name), QStringLiteral("0 0"));
    QCOMPARE(cells()->cellAt(0, 1)->text(QAccessible::Name), QString());

    // The same size again, but other rows: the old cell may be let go at once, so it is
    // looked at only through its id.
    m_model->clear();
    m_model->setRowCount(4);
    m_model->setColumnCount(3);
    QAccessibleInterface *fresh = cells()->cellAt(2, 2);
    QVERIFY(fresh->isValid());
    QVERIFY(QAccessible::uniqueId(fresh) != id);
    QCOMPARE(QAccessible::accessibleInterface(id), nullptr);
    QCOMPARE(fresh->tableCellInterface()->rowIndex(), 2);
}

void AccessibleTableViewTest::commandsChangeTheSelection_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<Cells>("after");

    // Selected before each: the cell of row 1, column 0.
    QTest::newRow("Toggle on a cell not selected")
        << Command::Toggle << 2 << 1 << Cells{{0, 1}, {1, 2}};
    QTest::newRow("Toggle on the selected cell") << Command::Toggle << 1 << 0 << Cells{};
    QTest::newRow("a row added") << Command::SelectRow << 2 << 0 << Cells{{0, 1}, {0, 2}, {1, 2}};
    QTest::newRow("a column added")
        << Command::SelectColumn << 0 << 1 << Cells{{1, 0}, {0, 1}, {1, 1}, {1, 2}};
    QTest::newRow("a row taken out") << Command::UnselectRow << 1 << 0 << Cells{};
    QTest::newRow("a column taken out") << Command::UnselectColumn << 0 << 0 << Cells{};
}

// As Ctrl and a click on a cell or a header do.
void AccessibleTableViewTest::commandsChangeTheSelection()
{
    QFETCH(Command, command);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(Cells, after);

    m_view->selectionModel()->select(m_model->index(1, 0), QItemSelectionModel::ClearAndSelect);
    run(command, row, column);
    QCOMPARE(selected(), after);
}

void AccessibleTableViewTest::nothingChangesBehindAModalWindow_data()
{
    QTest::addColumn<Command>("command");

    QTest::newRow("Toggle") << Command::Toggle;
    QTest::newRow("a row added") << Command::SelectRow;
    QTest::newRow("a column added") << Command::SelectColumn;
    QTest::newRow("a row taken out") << Command::UnselectRow;
    QTest::newRow("a column taken out") << Command::UnselectColumn;
}

// Neither the selection nor the focus: the keyboard and the mouse cannot reach the table either.
void AccessibleTableViewTest::nothingChangesBehindAModalWindow()
{
    QFETCH(Command, command);

    m_view->selectionModel()->select(m_model->index(1, 0), QItemSelectionModel::ClearAndSelect);
    m_view->clearFocus();
    QCOMPARE(m_window->focusWidget(), nullptr);
    QDialog modal;
    modal.setModal(true);
    modal.show();
    QVERIFY(shownAndActive(&modal));
    QCOMPARE(QApplication::activeModalWidget(), &modal);
    for (const auto &[row, column] : {std::pair(1, 0), std::pair(2, 1)})
        run(command, row, column);
    QCOMPARE(selected(), (Cells{{0, 1}}));
    QAccessibleActionInterface *actions = table()->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::setFocusAction());
    QCOMPARE(m_window->focusWidget(), nullptr);
    modal.close();

    // With the window free again, the same command goes through.
    run(command, 1, 0);
    QVERIFY(selected() != (Cells{{0, 1}}));
}

KRIVKOMER_TEST_MAIN(AccessibleTableViewTest)
#include "AccessibleTableViewTest.moc"
