// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTesting.h"

#include "ui/accessibility/AccessibleEventFilter.h"

#include <QAccessible>
#include <QAction>
#include <QPushButton>
#include <QTableView>

#include <vector>

using namespace testing;

namespace {

// One event as it left the program for the accessibility bus.
struct Sent
{
    QAccessible::Event type;
    QPointer<QObject> object;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
};

std::vector<Sent> sent;

// Stands where Qt's bridge to the bus would: below the program's own filter.
void record(QAccessibleEvent *event)
{
    QAccessibleInterface *face = event->accessibleInterface();
    sent.push_back({event->type(), event->object(), face ? face->role() : QAccessible::NoRole,
                    face ? face->text(QAccessible::Name) : QString()});
}

// The messages of the notifications that appeared, in order.
QStringList announcements()
{
    QStringList messages;
    for (const Sent &event : sent)
        if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification)
            messages << event.name;
    return messages;
}

// Where the first event of `type` for `object` came among those sent; -1 for none.
qsizetype firstOf(QAccessible::Event type, const QObject *object)
{
    for (size_t i = 0; i < sent.size(); ++i)
        if (sent[i].type == type && sent[i].object == object)
            return qsizetype(i);
    return -1;
}

bool isTextEvent(QAccessible::Event type)
{
    return type == QAccessible::TextInserted || type == QAccessible::TextRemoved ||
           type == QAccessible::TextUpdated || type == QAccessible::TextCaretMoved ||
           type == QAccessible::TextSelectionChanged;
}

} // namespace

// What the program sends over the accessibility bus as the user works, which is what a screen
// reader speaks from: the events the windows send, after the program's own filter. Qt hands
// its events on only while its bridge to the bus is active, which the offscreen platform never
// makes it: the test runs on an X server with a session bus and AT-SPI
// (run_with_accessibility_bus.sh).
class AccessibleEventsTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void commandsAreAnnounced_data();
    void commandsAreAnnounced();
    void theFieldHasTheFocusBeforeItIsEmptied_data();
    void theFieldHasTheFocusBeforeItIsEmptied();
    void tabSendsNoSelectionOfAFieldWithoutTheFocus_data();
    void tabSendsNoSelectionOfAFieldWithoutTheFocus();
    void aSelectionInTheFocusedFieldGoesOut();
    void theErasedPictureIsNotHiddenFromTheBus();
    void theTableCellMovedToGoesOut();
    void theTableOpensOnItsFirstCell();

private:
    // Clicks each button named, "Edit1=2" types a text into a field first; every message
    // box is answered with Enter.
    void run(const QStringList &steps);
};

void AccessibleEventsTest::initTestCase()
{
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                              "Qt's accessibility is off: run with run_with_accessibility_bus.sh",
                              10000);
    // The recorder below the program's filter, as the bus is.
    QAccessible::installUpdateHandler(record);
    installAccessibleEventFilter();
}

void AccessibleEventsTest::init()
{
    MainWindowTest::init();
    sent.clear();
}

void AccessibleEventsTest::run(const QStringList &steps)
{
    for (const QString &step : steps) {
        const qsizetype equals = step.indexOf(u'=');
        if (equals >= 0) {
            control<QLineEdit>(form(), step.first(equals))->setText(step.sliced(equals + 1));
            continue;
        }
        BoxWatcher watcher(&form(), pressKey(Qt::Key_Return));
        press(qPrintable(step));
    }
}

void AccessibleEventsTest::commandsAreAnnounced_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("heard");

    QTest::newRow("Kreslení: the graph and its colour")
        << QStringList{} << "Button1" << QStringList{"Nakreslen graf 1: a = 1,5, černá."};
    QTest::newRow("Kreslení again: the next graph")
        << QStringList{"Button1", "Edit1=2"} << "Button1"
        << QStringList{"Nakreslen graf 2: a = 2, červená."};
    QTest::newRow("Kreslení rejected: the message box alone")
        << QStringList{"Edit1=x"} << "Button1" << QStringList{};
    QTest::newRow("Nové zadání: the limits locked")
        << QStringList{"Button1"} << "Button2"
        << QStringList{"Meze os jsou zamčené do dalšího kreslení."};
    QTest::newRow("Mazání: the picture empty, the fields emptied and unlocked")
        << QStringList{"Button1"} << "Button4"
        << QStringList{"Obrázek je prázdný. Všech pět polí je prázdných a meze os jsou odemčené."};
    QTest::newRow("Konec answered No: nothing") << QStringList{} << "Button3" << QStringList{};
}

// Each command that changes what the user cannot see tells it once, as a notification.
void AccessibleEventsTest::commandsAreAnnounced()
{
    QFETCH(QStringList, before);
    QFETCH(QString, command);
    QFETCH(QStringList, heard);

    run(before);
    sent.clear();
    // Esc: OK to the rejection, No to the close confirmation.
    BoxWatcher watcher(&form(), pressKey(Qt::Key_Escape));
    press(qPrintable(command));
    QCOMPARE(announcements(), heard);
}

void AccessibleEventsTest::theFieldHasTheFocusBeforeItIsEmptied_data()
{
    QTest::addColumn<QString>("command");

    QTest::newRow("Nové zadání") << "Button2";
    QTest::newRow("Mazání") << "Button4";
}

// A screen reader takes the first event of a field for its focus and then stays silent on the
// focus event: the base's focus event must come before the events of its emptying.
void AccessibleEventsTest::theFieldHasTheFocusBeforeItIsEmptied()
{
    QFETCH(QString, command);

    run({"Button1"}); // the focus on Kreslení, the base holding 1.5
    sent.clear();
    press(qPrintable(command));

    const QObject *a = control(form(), "Edit1");
    const qsizetype focus = firstOf(QAccessible::Focus, a);
    QVERIFY(focus >= 0);
    qsizetype before = 0;
    qsizetype after = 0;
    for (size_t i = 0; i < sent.size(); ++i)
        if (sent[i].object == a && isTextEvent(sent[i].type))
            ++(qsizetype(i) < focus ? before : after);
    QCOMPARE(before, 0);
    QVERIFY(after > 0); // the emptying itself
}

void AccessibleEventsTest::tabSendsNoSelectionOfAFieldWithoutTheFocus_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<Qt::Key>("key");

    QTest::newRow("a to Kreslení") << "Edit1"
                                   << "Button1" << Qt::Key_Tab;
    QTest::newRow("Konec to Xmin") << "Button3"
                                   << "Edit4" << Qt::Key_Tab;
    QTest::newRow("Xmin to Xmax") << "Edit4"
                                  << "Edit5" << Qt::Key_Tab;
    QTest::newRow("Xmax back to Xmin") << "Edit5"
                                       << "Edit4" << Qt::Key_Backtab;
}

// Tab takes the selection from the field it leaves and selects the whole text of the one it
// enters, both before the focus moves for a screen reader: neither goes out, and the screen
// reader reads the entered field's selection with its focus.
void AccessibleEventsTest::tabSendsNoSelectionOfAFieldWithoutTheFocus()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(Qt::Key, key);

    QWidget *start = control(form(), from);
    start->setFocus(Qt::TabFocusReason);
    QVERIFY(start->hasFocus());
    sent.clear();
    QTest::keyClick(start, key);

    QWidget *entered = control(form(), to);
    QVERIFY(entered->hasFocus());
    QVERIFY(firstOf(QAccessible::Focus, entered) >= 0);
    QCOMPARE(firstOf(QAccessible::TextSelectionChanged, start), -1);
    QCOMPARE(firstOf(QAccessible::TextSelectionChanged, entered), -1);
    if (auto *field = qobject_cast<QLineEdit *>(entered))
        QCOMPARE(field->selectedText(), field->text());
}

// What the user selects in the field that has the focus is heard.
void AccessibleEventsTest::aSelectionInTheFocusedFieldGoesOut()
{
    auto *a = control<QLineEdit>(form(), "Edit1");
    QVERIFY(a->hasFocus());
    a->setCursorPosition(0);
    sent.clear();
    QTest::keyClick(a, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(a->selectedText(), QStringLiteral("1.5"));
    QVERIFY(firstOf(QAccessible::TextSelectionChanged, a) >= 0);
}

// Mazání hides the picture on the screen, but to a screen reader it keeps its place and says it
// is empty; it goes only with its window.
void AccessibleEventsTest::theErasedPictureIsNotHiddenFromTheBus()
{
    run({"Button1"});
    sent.clear();
    press("Button4");
    QVERIFY(!picture().isVisible());
    QCOMPARE(firstOf(QAccessible::ObjectHide, &picture()), -1);

    setFields(form(), {"1.5", "-3", "3", "-10", "10"});
    press("Button1");
    QVERIFY(picture().isVisible());
    sent.clear();
    form().hide();
    QVERIFY(firstOf(QAccessible::ObjectHide, &picture()) >= 0);
}

// Each cell the user moves to in "Tabulka hodnot" goes out as the one that has the focus: the view
// names it by its index among the table's children, and the table hands on that child.
void AccessibleEventsTest::theTableCellMovedToGoesOut()
{
    run({"Button1", "Edit1=2", "Button1"});
    form().findChild<QAction *>(QStringLiteral("Tabulkahodnot1"))->trigger();
    auto *table = form().findChild<QTableView *>(QStringLiteral("table"));
    QVERIFY(table && table->isVisible());
    for (const auto &[row, column] : {std::pair(0, 0), std::pair(4, 1), std::pair(12, 0)}) {
        sent.clear();
        const QModelIndex cell = table->model()->index(row, column);
        table->setCurrentIndex(cell);
        const qsizetype focus = firstOf(QAccessible::Focus, table);
        QVERIFY(focus >= 0);
        QCOMPARE(sent[size_t(focus)].role, QAccessible::Cell);
        QCOMPARE(sent[size_t(focus)].name, cell.data(Qt::AccessibleTextRole).toString());
    }
}

// Ctrl+T: the focus that goes out last, which a screen reader says, is the table's first cell,
// not the table itself; and again when the table comes back to the front.
void AccessibleEventsTest::theTableOpensOnItsFirstCell()
{
    run({"Button1"});
    sent.clear();
    QTest::keyClick(&form(), Qt::Key_T, Qt::ControlModifier);
    auto *table = form().findChild<QTableView *>(QStringLiteral("table"));
    QVERIFY(table);
    QTRY_VERIFY(table->hasFocus());
    const QModelIndex first = table->model()->index(0, 0);
    QCOMPARE(table->currentIndex(), first);
    const auto lastFocus = [&] {
        for (auto event = sent.rbegin(); event != sent.rend(); ++event)
            if (event->type == QAccessible::Focus)
                return *event;
        return Sent{};
    };
    QCOMPARE(lastFocus().role, QAccessible::Cell);
    QCOMPARE(lastFocus().name, QStringLiteral("x = minus 3, a = 1,5: 0,296296"));

    form().activateWindow();
    QTRY_VERIFY(form().isActiveWindow());
    table->setCurrentIndex(table->model()->index(2, 0));
    sent.clear();
    QTest::keyClick(&form(), Qt::Key_T, Qt::ControlModifier);
    QTRY_VERIFY(table->hasFocus());
    QCOMPARE(lastFocus().role, QAccessible::Cell);
    QCOMPARE(lastFocus().name, QStringLiteral("x = minus 2, a = 1,5: 0,444444"));
}

KRIVKOMER_TEST_MAIN(AccessibleEventsTest)
#include "AccessibleEventsTest.moc"
