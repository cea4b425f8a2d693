// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureRecordTesting.h"
#include "WindowTesting.h"

#include "ui/accessibility/Announcement.h"
#include "ui/table/ValueTableWindow.h"
#include "ui/widgets/ApplicationTitle.h"
#include "ui/widgets/WindowPlacement.h"

#include <QAccessible>
#include <QClipboard>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>
#include <memory>
#include <optional>

using namespace testing;

namespace {

using Graph = std::optional<int>;

// Counts the cells a view lays out to find their widths.
class CountingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        ++laidOut;
        return QStyledItemDelegate::sizeHint(option, index);
    }
    mutable int laidOut = 0;
};

} // namespace

// The window "Tabulka hodnot" as its user meets it, by keyboard and mouse and through the
// interfaces that Qt hands to a screen reader.
class ValueTableWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void namedForAScreenReader();
    void cellsAndHeadersAsAScreenReaderHearsThem_data();
    void cellsAndHeadersAsAScreenReaderHearsThem();
    void followsThePictureWhileOpen();
    void aDrawLaysOutOnlyColumnsInSight();
    void tabReachesTableFieldAndButton();
    void arrowKeysMoveCellByCell();
    void stepChecks_data();
    void stepChecks();
    void aPastedStepIsTakenWhole();
    void copy_data();
    void copy();
    void copyInTheStepFieldCopiesItsText();
    void playAsksForTheSelectedGraph_data();
    void playAsksForTheSelectedGraph();
    void playButtonStopsWhilePlaying();
    void saysWhichGraphIsPlaying();
    void commandsDoNothingBehindAModalWindow_data();
    void commandsDoNothingBehindAModalWindow();
    void escCloses();
    void escStopsThePlayingFirst();
    void opensBesideTheMainWindow();
    void positionBeside_data();
    void positionBeside();

private:
    // The window over the record after `steps`, shown and active, with the focus in the table.
    void open(const QStringList &steps);
    QTableView &table() const { return *control<QTableView>(*m_window, "table"); }
    QLineEdit &stepField() const { return *control<QLineEdit>(*m_window, "stepField"); }
    QPushButton &playButton() const { return *control<QPushButton>(*m_window, "playButton"); }
    // What the window last told a screen reader of a command.
    const Announcement &announcement() const
    {
        const auto *told = m_window->findChild<Announcement *>();
        if (!told)
            qFatal("the table's window has no announcement");
        return *told;
    }
    // Types into "Krok" and presses Enter; what the message box said, if one opened.
    BoxSeen typeStep(const QString &typed);
    QStringList rowHeaders() const;

    std::unique_ptr<RecordedPicture> m_picture;
    std::unique_ptr<QWidget> m_mainWindow;
    ValueTableWindow *m_window = nullptr; // the main window's child
};

void ValueTableWindowTest::init()
{
    m_picture = std::make_unique<RecordedPicture>();
    m_mainWindow = std::make_unique<QWidget>();
    m_mainWindow->setGeometry(20, 30, 200, 150);
    m_window = new ValueTableWindow(m_picture->record(), m_mainWindow.get());
}

void ValueTableWindowTest::cleanup()
{
    m_mainWindow.reset();
    m_picture.reset();
    QGuiApplication::clipboard()->clear();
}

void ValueTableWindowTest::open(const QStringList &steps)
{
    for (const QString &step : steps)
        m_picture->run(step);
    m_window->pictureChanged();
    m_mainWindow->show();
    QVERIFY(shownAndActive(m_mainWindow.get()));
    m_window->showBeside(*m_mainWindow);
    QVERIFY(shownAndActive(m_window));
    QCOMPARE(QApplication::focusWidget(), &table());
}

BoxSeen ValueTableWindowTest::typeStep(const QString &typed)
{
    stepField().setFocus();
    stepField().selectAll();
    QTest::keyClicks(&stepField(), typed);
    if (typed.isEmpty())
        QTest::keyClick(&stepField(), Qt::Key_Delete);
    BoxWatcher watcher(m_window, pressKey(Qt::Key_Return));
    QTest::keyClick(&stepField(), Qt::Key_Return);
    return watcher.seen;
}

QStringList ValueTableWindowTest::rowHeaders() const
{
    QStringList headers;
    for (int row = 0; row < table().model()->rowCount(); ++row)
        headers << table().model()->headerData(row, Qt::Vertical).toString();
    return headers;
}

void ValueTableWindowTest::namedForAScreenReader()
{
    open({"2 1"});
    QCOMPARE(accessible(m_window)->text(QAccessible::Name), QStringLiteral("Tabulka hodnot"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Tabulka hodnot"));
    QCOMPARE(accessible(&table())->role(), QAccessible::Table);
    // Not the window's title again: Orca says both as the table takes the focus.
    QCOMPARE(accessible(&table())->text(QAccessible::Name), QStringLiteral("Hodnoty grafů"));
    // The field takes its name from its label, whose mnemonic leads to it.
    QAccessibleInterface *field = accessible(&stepField());
    QCOMPARE(field->role(), QAccessible::EditableText);
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Krok"));
    QCOMPARE(field->text(QAccessible::Value), QStringLiteral("0.5"));
    QCOMPARE(control<QLabel>(*m_window, "stepLabel")->buddy(), &stepField());
    QCOMPARE(accessible(&playButton())->text(QAccessible::Name), QStringLiteral("Přehrát"));
    // Not modal: the main window goes on taking input.
    QVERIFY(!m_window->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(m_window->isWindow());
}

void ValueTableWindowTest::cellsAndHeadersAsAScreenReaderHearsThem_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("rowHeader");
    QTest::addColumn<QString>("columnHeader");

    // On x from -1 to 1 in steps of 0.5, row 0 is x = -1 and row 4 is x = 1. Every number in
    // the words a Czech voice reads as meant: "minus", a decimal comma, "krát 10 na".
    QTest::newRow("a value") << QStringList{"2 1"} << 0 << 0 << "x = minus 1, a = 2: 0,5"
                             << "x = minus 1"
                             << "a = 2, černá";
    QTest::newRow("a value off the picture")
        << QStringList{"2 1", "10 1 5"} << 4 << 1 << "x = 1, a = 10: 10, mimo obrázek"
        << "x = 1"
        << "a = 10, červená";
    QTest::newRow("0^x left of the axis")
        << QStringList{"2 1", "0.5 1", "0 1"} << 1 << 2 << "x = minus 0,5, a = 0: bez hodnoty"
        << "x = minus 0,5"
        << "a = 0, zelená";
    QTest::newRow("outside the graph's own range")
        << QStringList{"2 1", "1.5 0.5"} << 0 << 1 << "x = minus 1, a = 1,5: mimo rozsah grafu"
        << "x = minus 1"
        << "a = 1,5, červená";
    QTest::newRow("a base and a value in powers of ten")
        << QStringList{"1e-4000 1 5"} << 0 << 0
        << "x = minus 1, a = 1 krát 10 na minus 4000: 1 krát 10 na 4000, mimo obrázek"
        << "x = minus 1"
        << "a = 1 krát 10 na minus 4000, černá";
    QTest::newRow("the far end of such a column")
        << QStringList{"1e-4000 3 10"} << 0 << 0
        << "x = minus 3, a = 1 krát 10 na minus 4000: 1 krát 10 na 12000, mimo obrázek"
        << "x = minus 3"
        << "a = 1 krát 10 na minus 4000, černá";
    // The base alone cannot tell these apart; the number of the graph does, in the order drawn.
    QTest::newRow("the second of two graphs with one base")
        << QStringList{"2 1", "0.5 1", "2 1"} << 2 << 2 << "x = 0, a = 2, graf 3: 1"
        << "x = 0"
        << "a = 2, graf 3, zelená";
    QTest::newRow("the first of them")
        << QStringList{"2 1", "0.5 1", "2 1"} << 2 << 0 << "x = 0, a = 2, graf 1: 1"
        << "x = 0"
        << "a = 2, graf 1, černá";
    QTest::newRow("a third base among them, told alone")
        << QStringList{"2 1", "0.5 1", "2 1"} << 2 << 1 << "x = 0, a = 0,5: 1"
        << "x = 0"
        << "a = 0,5, červená";
}

// What the table's cells and header cells (AccessibleTableView) are named by, as Qt's own are:
// Qt::AccessibleTextRole, falling back on the shown text when that is empty.
void ValueTableWindowTest::cellsAndHeadersAsAScreenReaderHearsThem()
{
    QFETCH(QStringList, steps);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, cell);
    QFETCH(QString, rowHeader);
    QFETCH(QString, columnHeader);

    open(steps);
    QAccessibleTableInterface *tableFace = accessible(&table())->tableInterface();
    QVERIFY(tableFace);
    QAccessibleInterface *cellFace = tableFace->cellAt(row, column);
    QVERIFY(cellFace);
    QCOMPARE(cellFace->role(), QAccessible::Cell);
    QCOMPARE(cellFace->text(QAccessible::Name), cell);

    QAccessibleTableCellInterface *cellTable = cellFace->tableCellInterface();
    QVERIFY(cellTable);
    const QList<QAccessibleInterface *> rowHeaders = cellTable->rowHeaderCells();
    const QList<QAccessibleInterface *> columnHeaders = cellTable->columnHeaderCells();
    QCOMPARE(rowHeaders.size(), 1);
    QCOMPARE(columnHeaders.size(), 1);
    QCOMPARE(rowHeaders.first()->role(), QAccessible::RowHeader);
    QCOMPARE(rowHeaders.first()->text(QAccessible::Name), rowHeader);
    QCOMPARE(columnHeaders.first()->role(), QAccessible::ColumnHeader);
    QCOMPARE(columnHeaders.first()->text(QAccessible::Name), columnHeader);
}

// The window follows every draw and Mazání while it is open; an empty picture leaves an empty
// table, with nothing to play.
void ValueTableWindowTest::followsThePictureWhileOpen()
{
    open({});
    QCOMPARE(table().model()->rowCount(), 0);
    QCOMPARE(table().model()->columnCount(), 0);
    QVERIFY(!playButton().isEnabled());

    m_picture->run("2 1");
    m_window->pictureChanged();
    QCOMPARE(rowHeaders(), (QStringList{"x = −1", "x = −0,5", "x = 0", "x = 0,5", "x = 1"}));
    QVERIFY(playButton().isEnabled());

    // The reader's place in the table stays when Nové zadání adds a graph.
    table().setCurrentIndex(table().model()->index(3, 0));
    m_picture->run("0.5 1");
    m_window->pictureChanged();
    QCOMPARE(table().model()->columnCount(), 2);
    QCOMPARE(table().currentIndex(), table().model()->index(3, 0));

    m_picture->run("Mazání");
    m_window->pictureChanged();
    QCOMPARE(table().model()->rowCount(), 0);
    QCOMPARE(table().model()->columnCount(), 0);
    QVERIFY(!playButton().isEnabled());
    QVERIFY(m_window->isVisible());
}

// Each column in sight is as wide as its widest value and its header, as ResizeToContents
// makes it; but a draw lays out the new column alone, and only once it comes into sight,
// however many graphs the table has.
void ValueTableWindowTest::aDrawLaysOutOnlyColumnsInSight()
{
    QStringList steps{"1e15 3"}; // 1e15^3 is shown as 1·10^45
    for (int graph = 1; graph < 300; ++graph)
        steps << "2 3";
    open(steps);
    QHeaderView &header = *table().horizontalHeader();
    const auto fitsContents = [&](int column) {
        return header.sectionSize(column) ==
               std::max(static_cast<QAbstractItemView &>(table()).sizeHintForColumn(column),
                        header.sectionSizeHint(column));
    };
    QVERIFY(fitsContents(0));
    QVERIFY(header.sectionSize(0) > header.sectionSize(1));

    auto *delegate = new CountingDelegate(&table());
    table().setItemDelegate(delegate);
    m_picture->run("0.5 3");
    m_window->pictureChanged();
    QCoreApplication::processEvents();
    table().viewport()->repaint();
    QCOMPARE(table().model()->columnCount(), 301);
    QCOMPARE(delegate->laidOut, 0);

    // Brought into sight, the new column takes its width.
    table().scrollTo(table().model()->index(0, 300));
    QVERIFY(fitsContents(300));
    QVERIFY(delegate->laidOut <= table().model()->rowCount() * table().model()->columnCount() / 10);

    // The marker of the graph being played widens its header, and the column with it.
    m_window->setPlayingGraph(300);
    QVERIFY(fitsContents(300));
    QCOMPARE(header.sectionSize(300), header.sectionSizeHint(300));
}

void ValueTableWindowTest::tabReachesTableFieldAndButton()
{
    open({"2 1", "0.5 1"});
    QWidget *const order[] = {&stepField(), &playButton(), &table()};
    for (QWidget *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), &playButton());
    // The mnemonic of "Krok" leads to its field.
    QTest::keyClick(m_window, Qt::Key_K, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), &stepField());
}

void ValueTableWindowTest::arrowKeysMoveCellByCell()
{
    open({"2 1", "0.5 1"});
    const QAbstractItemModel &model = *table().model();
    table().setCurrentIndex(model.index(0, 0));
    const struct
    {
        Qt::Key key;
        int row;
        int column;
    } moves[] = {{Qt::Key_Down, 1, 0}, {Qt::Key_Right, 1, 1}, {Qt::Key_Right, 1, 1},
                 {Qt::Key_Down, 2, 1}, {Qt::Key_Left, 2, 0},  {Qt::Key_Up, 1, 0}};
    for (const auto &move : moves) {
        QTest::keyClick(&table(), move.key);
        QCOMPARE(table().currentIndex(), model.index(move.row, move.column));
        // The cell that has the focus is the one a screen reader is told of.
        QCOMPARE(table().selectionModel()->selectedIndexes(),
                 QModelIndexList{model.index(move.row, move.column)});
    }
}

void ValueTableWindowTest::stepChecks_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("told"); // to a screen reader, of the rows

    const QString refused = "Chybně zadaný údaj Krok, 0.01<=Krok<=3";
    const QStringList halves = {"x = −1,5", "x = −1", "x = −0,5", "x = 0",
                                "x = 0,5",  "x = 1",  "x = 1,5"};
    const QStringList ones = {"x = −1,5", "x = −1", "x = 0", "x = 1", "x = 1,5"};

    QTest::newRow("the default step") << QStringList{} << halves << QString() << QString();
    QTest::newRow("a step of 1") << QStringList{"1"} << ones << QString() << "Tabulka má 5 řádků.";
    QTest::newRow("the widest step")
        << QStringList{"3"} << QStringList{"x = −1,5", "x = 0", "x = 1,5"} << QString()
        << "Tabulka má 3 řádky.";
    QTest::newRow("the program's number syntax")
        << QStringList{"  .75e0"}
        << QStringList{"x = −1,5", "x = −0,75", "x = 0", "x = 0,75", "x = 1,5"} << QString()
        << "Tabulka má 5 řádků.";
    QTest::newRow("the same step again, told again")
        << QStringList{"0.5"} << halves << QString() << "Tabulka má 7 řádků.";
    QTest::newRow("a decimal comma is refused")
        << QStringList{"0,5"} << halves << refused << QString();
    QTest::newRow("above 3") << QStringList{"3.01"} << halves << refused << QString();
    QTest::newRow("below 0.01") << QStringList{"0.009"} << halves << refused << QString();
    QTest::newRow("zero") << QStringList{"0"} << halves << refused << QString();
    QTest::newRow("nothing") << QStringList{""} << halves << refused << QString();
    QTest::newRow("a refused step keeps the one accepted before")
        << QStringList{"1", "5"} << ones << refused << "Tabulka má 5 řádků.";
}

// "Krok" takes its step on Enter; a refused one is told in the program's plain message box and
// the table keeps its step.
void ValueTableWindowTest::stepChecks()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, rows);
    QFETCH(QString, message);
    QFETCH(QString, told);

    open({"2 1.5"});
    BoxSeen last;
    for (const QString &text : typed)
        last = typeStep(text);
    QCOMPARE(rowHeaders(), rows);
    QCOMPARE(announcement().message(), told);
    QCOMPARE(last.opened, !message.isEmpty());
    if (!last.opened)
        return;
    // The program's plain message box, as the main window's fields have it.
    QCOMPARE(last.look(), programBox(applicationTitle(), message, QMessageBox::NoIcon));
    // The field keeps the focus, the refused text ready to be typed over.
    QCOMPARE(last.focusBehind, &stepField());
    QCOMPARE(m_window->focusWidget(), &stepField());
    QCOMPARE(stepField().text(), typed.constLast());
    QCOMPARE(stepField().selectedText(), typed.constLast());
}

// "Krok" takes a pasted text whole, as the main window's fields do: cut at Qt's default of
// 32,767 characters, "0" x 99,999 then "1" would be 0 and refused.
void ValueTableWindowTest::aPastedStepIsTakenWhole()
{
    open({"2 1.5"});
    const QString step = QString(99'999, u'0') + u'1';
    QGuiApplication::clipboard()->setText(step);
    stepField().setFocus();
    stepField().selectAll();
    QTest::keyClick(&stepField(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(stepField().text().size(), step.size());
    BoxWatcher watcher(m_window, pressKey(Qt::Key_Return));
    QTest::keyClick(&stepField(), Qt::Key_Return);
    QVERIFY(!watcher.seen.opened);
    QCOMPARE(rowHeaders(), (QStringList{"x = −1,5", "x = −1", "x = 0", "x = 1", "x = 1,5"}));
}

void ValueTableWindowTest::copy_data()
{
    QTest::addColumn<QList<QPoint>>("cells"); // (column, row)
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("told"); // to a screen reader

    const QString head = "<html><head><meta charset=\"utf-8\"></head><body><table>\n";
    const QString tail = "</table></body></html>\n";

    // 1e150^3 is beyond a spreadsheet's double, 1e150^-3 below it: text in both copies.
    QTest::newRow("the whole table when nothing is selected")
        << QList<QPoint>{}
        << "x\ta = 1,5\ta = 0\ta = 2\ta = 1e150\n"
           "-3\t0,296296296296296296296\t–\t\t9,99999999999999999999·10^−451\n"
           "0\t1\t1\t1\t1\n"
           "3\t3,375\t0\t\t1·10^450\n"
        << head +
               "<tr><th>x</th><th>a = 1,5</th><th>a = 0</th><th>a = 2</th><th>a = 1e150</th></tr>\n"
               "<tr><td>-3</td><td>0,296296296296296296296</td><td>–</td><td></td>"
               "<td>9,99999999999999999999·10^−451</td></tr>\n"
               "<tr><td>0</td><td>1</td><td>1</td><td>1</td><td>1</td></tr>\n"
               "<tr><td>3</td><td>3,375</td><td>0</td><td></td><td>1·10^450</td></tr>\n" +
               tail
        << "Zkopírováno do schránky: 12 hodnot.";
    QTest::newRow("a block of cells") << QList<QPoint>{{0, 1}, {1, 1}, {0, 2}, {1, 2}}
                                      << "x\ta = 1,5\ta = 0\n"
                                         "0\t1\t1\n"
                                         "3\t3,375\t0\n"
                                      << head +
                                             "<tr><th>x</th><th>a = 1,5</th><th>a = 0</th></tr>\n"
                                             "<tr><td>0</td><td>1</td><td>1</td></tr>\n"
                                             "<tr><td>3</td><td>3,375</td><td>0</td></tr>\n" +
                                             tail
                                      << "Zkopírováno do schránky: 4 hodnoty.";
    QTest::newRow("cells apart leave the others of their rows and columns empty")
        << QList<QPoint>{{0, 0}, {2, 2}}
        << "x\ta = 1,5\ta = 2\n"
           "-3\t0,296296296296296296296\t\n"
           "3\t\t\n"
        << head +
               "<tr><th>x</th><th>a = 1,5</th><th>a = 2</th></tr>\n"
               "<tr><td>-3</td><td>0,296296296296296296296</td><td></td></tr>\n"
               "<tr><td>3</td><td></td><td></td></tr>\n" +
               tail
        << "Zkopírováno do schránky: 2 hodnoty.";
}

// Ctrl+C: numbers in full precision with the decimal comma, which a spreadsheet in a Czech
// locale reads as numbers, those it cannot hold as text, and the same table in HTML.
void ValueTableWindowTest::copy()
{
    QFETCH(QList<QPoint>, cells);
    QFETCH(QString, text);
    QFETCH(QString, html);
    QFETCH(QString, told);

    // Rows at x = -3, 0 and 3; 2^x is drawn only from -1 to 1.
    open({"1.5 3", "0 3", "2 1", "1e150 3"});
    typeStep("3");
    table().setFocus();
    for (const QPoint &cell : cells)
        table().selectionModel()->select(table().model()->index(cell.y(), cell.x()),
                                         QItemSelectionModel::Select);
    QTest::keyClick(&table(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    QCOMPARE(copied->text(), text);
    QVERIFY(copied->hasHtml());
    QCOMPARE(copied->html(), html);
    QCOMPARE(announcement().message(), told);
}

void ValueTableWindowTest::copyInTheStepFieldCopiesItsText()
{
    open({"2 1"});
    stepField().setFocus();
    stepField().selectAll();
    QTest::keyClick(&stepField(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0.5"));
}

void ValueTableWindowTest::playAsksForTheSelectedGraph_data()
{
    QTest::addColumn<QList<QPoint>>("cells"); // (column, row)
    QTest::addColumn<int>("wholeColumn");     // -1: none
    QTest::addColumn<Graph>("graph");

    QTest::newRow("nothing selected: all") << QList<QPoint>{} << -1 << Graph();
    QTest::newRow("a cell: its graph") << QList<QPoint>{{1, 3}} << -1 << Graph(1);
    QTest::newRow("cells of one column") << QList<QPoint>{{2, 0}, {2, 4}} << -1 << Graph(2);
    QTest::newRow("a whole column") << QList<QPoint>{} << 0 << Graph(0);
    QTest::newRow("cells of two columns: all") << QList<QPoint>{{0, 1}, {1, 1}} << -1 << Graph();
}

void ValueTableWindowTest::playAsksForTheSelectedGraph()
{
    QFETCH(QList<QPoint>, cells);
    QFETCH(int, wholeColumn);
    QFETCH(Graph, graph);

    open({"2 1", "0.5 1", "0 1"});
    for (const QPoint &cell : cells)
        table().selectionModel()->select(table().model()->index(cell.y(), cell.x()),
                                         QItemSelectionModel::Select);
    if (wholeColumn >= 0)
        table().selectColumn(wholeColumn);
    QSignalSpy play(m_window, &ValueTableWindow::playRequested);
    QSignalSpy stop(m_window, &ValueTableWindow::stopRequested);
    QTest::mouseClick(&playButton(), Qt::LeftButton);
    QCOMPARE(play.size(), 1);
    QCOMPARE(play.first().first().value<Graph>(), graph);
    QCOMPARE(stop.size(), 0);
}

void ValueTableWindowTest::playButtonStopsWhilePlaying()
{
    open({"2 1"});
    QSignalSpy play(m_window, &ValueTableWindow::playRequested);
    QSignalSpy stop(m_window, &ValueTableWindow::stopRequested);

    m_window->setPlaying(true);
    QCOMPARE(playButton().text(), QStringLiteral("&Zastavit"));
    QCOMPARE(accessible(&playButton())->text(QAccessible::Name), QStringLiteral("Zastavit"));
    playButton().setFocus();
    QTest::keyClick(&playButton(), Qt::Key_Space);
    QCOMPARE(stop.size(), 1);
    QCOMPARE(play.size(), 0);

    // Mazání while playing: the button can still stop what plays.
    m_picture->run("Mazání");
    m_window->pictureChanged();
    QVERIFY(playButton().isEnabled());

    m_window->setPlaying(false);
    QCOMPARE(playButton().text(), QStringLiteral("&Přehrát"));
    QVERIFY(!playButton().isEnabled());
}

void ValueTableWindowTest::saysWhichGraphIsPlaying()
{
    open({"2 1", "0 1"});
    QAccessibleTableCellInterface *cell =
        accessible(&table())->tableInterface()->cellAt(0, 1)->tableCellInterface();
    QAccessibleInterface *header = cell->columnHeaderCells().first();
    m_window->setPlaying(true);
    m_window->setPlayingGraph(1);
    QCOMPARE(header->text(QAccessible::Name), QStringLiteral("a = 0, červená, přehrává se"));
    QCOMPARE(table().model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("▶ a = 0"));
    const QString playing = QStringLiteral("Přehrává se graf a = 0, červená.");
    QCOMPARE(accessible(m_window)->text(QAccessible::Description), playing);
    QCOMPARE(accessible(&playButton())->text(QAccessible::Description), playing);

    m_window->setPlayingGraph(0);
    QCOMPARE(accessible(m_window)->text(QAccessible::Description),
             QStringLiteral("Přehrává se graf a = 2, černá."));
    QCOMPARE(header->text(QAccessible::Name), QStringLiteral("a = 0, červená"));

    // Stopped, nothing plays.
    m_window->setPlaying(false);
    QCOMPARE(accessible(m_window)->text(QAccessible::Description), QString());
    QCOMPARE(accessible(&playButton())->text(QAccessible::Description), QString());
    QCOMPARE(table().model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("a = 2"));
}

void ValueTableWindowTest::commandsDoNothingBehindAModalWindow_data()
{
    QTest::addColumn<QString>("command");

    QTest::newRow("Přehrát pressed by a screen reader") << "Přehrát";
    QTest::newRow("copy") << "copy";
    QTest::newRow("Enter in Krok") << "Krok";
}

// As the main window's: a message box over the program holds back the window's commands, which
// an assistive tool can send past the keyboard and the mouse.
void ValueTableWindowTest::commandsDoNothingBehindAModalWindow()
{
    QFETCH(QString, command);

    open({"2 1"});
    QSignalSpy play(m_window, &ValueTableWindow::playRequested);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    stepField().setText(QStringLiteral("1"));
    const QStringList rows = rowHeaders();
    const auto send = [&] {
        if (command == QLatin1String("Přehrát")) {
            accessible(&playButton())
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::pressAction());
            QTest::qWait(300); // the click comes a moment after the press
        } else if (command == QLatin1String("copy")) {
            m_window->copy();
        } else {
            QTest::keyClick(&stepField(), Qt::Key_Return);
        }
    };
    const auto changed = [&] {
        return !play.isEmpty() || QGuiApplication::clipboard()->text() != "before" ||
               rowHeaders() != rows;
    };

    QDialog modal(m_mainWindow.get());
    modal.setModal(true);
    modal.show();
    QVERIFY(shownAndActive(&modal));
    send();
    QVERIFY(!changed());
    modal.close();

    send();
    QVERIFY(changed());
}

void ValueTableWindowTest::escCloses()
{
    open({"2 1"});
    QTest::keyClick(&table(), Qt::Key_Escape);
    QVERIFY(!m_window->isVisible());
    QVERIFY(m_mainWindow->isVisible());

    // Opened again, from the step field.
    m_window->showBeside(*m_mainWindow);
    QVERIFY(shownAndActive(m_window));
    QTest::keyClick(&stepField(), Qt::Key_Escape);
    QVERIFY(!m_window->isVisible());
}

// Esc while the graphs play stops them and leaves the window open, the reader's place kept.
void ValueTableWindowTest::escStopsThePlayingFirst()
{
    open({"2 1"});
    QSignalSpy stop(m_window, &ValueTableWindow::stopRequested);
    m_window->setPlaying(true);
    QTest::keyClick(&table(), Qt::Key_Escape);
    QCOMPARE(stop.size(), 1);
    QVERIFY(m_window->isVisible());
}

void ValueTableWindowTest::opensBesideTheMainWindow()
{
    open({"2 1"});
    const QRect main = m_mainWindow->frameGeometry();
    const QRect window = m_window->frameGeometry();
    QCOMPARE(window.left(), main.right() + 1);
    QCOMPARE(window.top(), main.top());

    // Open again after the user has moved it: it stays where it was put.
    m_window->move(300, 200);
    const QPoint moved = m_window->pos();
    m_window->showBeside(*m_mainWindow);
    QCOMPARE(m_window->pos(), moved);
}

void ValueTableWindowTest::positionBeside_data()
{
    QTest::addColumn<QRect>("mainFrame");
    QTest::addColumn<QSize>("outerSize");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");

    const QRect screen(0, 0, 1024, 768);
    QTest::newRow("room on the right")
        << QRect(10, 20, 500, 400) << QSize(400, 300) << screen << QPoint(510, 20);
    QTest::newRow("exactly room on the right")
        << QRect(10, 20, 614, 400) << QSize(400, 300) << screen << QPoint(624, 20);
    QTest::newRow("no room on the right, room on the left")
        << QRect(500, 20, 400, 400) << QSize(400, 300) << screen << QPoint(100, 20);
    QTest::newRow("room on neither side: against the right edge")
        << QRect(100, 20, 700, 400) << QSize(400, 300) << screen << QPoint(624, 20);
    QTest::newRow("wider than the screen: its left edge")
        << QRect(100, 20, 700, 400) << QSize(1100, 300) << screen << QPoint(0, 20);
    QTest::newRow("lifted to fit above the bottom")
        << QRect(10, 600, 500, 100) << QSize(400, 300) << screen << QPoint(510, 468);
    QTest::newRow("taller than the screen: its top")
        << QRect(10, 600, 500, 100) << QSize(400, 900) << screen << QPoint(510, 0);
    QTest::newRow("main window above the screen's top")
        << QRect(10, -50, 500, 100) << QSize(400, 300) << screen << QPoint(510, 0);
    // A panel on the left and at the top, and a second screen to the right of the first.
    QTest::newRow("a screen that does not start at 0")
        << QRect(1200, 40, 600, 400) << QSize(400, 300) << QRect(1064, 32, 1216, 992)
        << QPoint(1800, 40);
    QTest::newRow("below a panel at the top") << QRect(1200, 10, 600, 400) << QSize(400, 300)
                                              << QRect(1064, 32, 1216, 992) << QPoint(1800, 32);
    QTest::newRow("a screen that does not start at 0, on the left")
        << QRect(1500, 40, 700, 400) << QSize(400, 300) << QRect(1064, 32, 1216, 992)
        << QPoint(1100, 40);
}

void ValueTableWindowTest::positionBeside()
{
    QFETCH(QRect, mainFrame);
    QFETCH(QSize, outerSize);
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);

    QCOMPARE(::positionBeside(mainFrame, outerSize, available), expected);
}

KRIVKOMER_TEST_MAIN(ValueTableWindowTest)
#include "ValueTableWindowTest.moc"
