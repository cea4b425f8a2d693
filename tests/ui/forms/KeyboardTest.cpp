// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTesting.h"

#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>

#include <map>
#include <memory>
#include <vector>

using namespace testing;

namespace {

const QStringList ButtonNames = {"Button1", "Button2", "Button3", "Button4"};

// What a button's command leaves behind in the main window.
using Done = std::function<bool(const TForm1 &)>;

// Return and keypad Enter, the two keys that press a focused button.
void addEnterKeyColumns()
{
    // The column names must match the names that QFETCH reads in the test functions, and the
    // column order must match the order in which each row streams its values; three data functions
    // share these two columns.
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
}

// Pairs a key with the modifiers it arrives with: keypad Enter is sent with KeypadModifier, as Qt
// reports keypad keys. The name goes into each row's data tag.
struct EnterKey
{
    const char *name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
// Each data function crosses its rows with both entries, so the four buttons give 4 × 2 = 8 rows.
const EnterKey EnterKeys[] = {{"Return", Qt::Key_Return, Qt::NoModifier},
                              {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier}};

} // namespace

// Without this declaration, QTest::addColumn<Done> and QFETCH could not hold the std::function in
// the row data.
Q_DECLARE_METATYPE(Done)

// The keys users of the Linux desktops press: Enter on a focused button, F10 for the menu.
class KeyboardTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void enterInAFieldDoesNothing_data();
    void enterInAFieldDoesNothing();
    void menuKeyTakesTheMenuBar_data();
    void menuKeyTakesTheMenuBar();
    void f10ThenEnterShowsTheAboutWindow();
    void enterPressesKonecOfTheAboutWindow_data();
    void enterPressesKonecOfTheAboutWindow();

private:
    QMenuBar *menuBar() const { return form().menuBar(); }
    // Takes the last top-level action of the bar, which is the item that shows the about window.
    QAction *aboutItem() const { return menuBar()->actions().constLast(); }
};

void KeyboardTest::enterPressesTheFocusedButton_data()
{
    // The column order is the order of the << chain in addRow below.
    QTest::addColumn<QString>("button");
    addEnterKeyColumns();
    QTest::addColumn<Done>("done");
    QTest::addColumn<bool>("asks");

    // Each entry names a button and gives a check of what its command leaves behind. asks marks
    // the one command that opens a confirmation box.
    const struct
    {
        const char *name;
        const char *button;
        Done done;
        bool asks;
    } buttons[] = {
        {"Kreslení", "Button1",
         [](const TForm1 &form) { return !control<PlotImage>(form, "obrazek")->image().isNull(); },
         false},
        {"Nové zadání", "Button2",
         [](const TForm1 &form) {
             // After "Nové zadání", a is empty and the limit Edit4 is read-only.
             return control<QLineEdit>(form, "Edit1")->text().isEmpty() &&
                    control<QLineEdit>(form, "Edit4")->isReadOnly();
         },
         false},
        {"Konec, answered No", "Button3", [](const TForm1 &form) { return form.isVisible(); },
         true},
        {"Mazání", "Button4",
         [](const TForm1 &form) {
             // All five fields are empty after "Mazání".
             return fieldTexts(form) == QStringList{"", "", "", "", ""};
         },
         false},
    };
    // The row tags read like "Kreslení, keypad Enter".
    for (const auto &button : buttons)
        for (const EnterKey &key : EnterKeys)
            QTest::addRow("%s, %s", button.name, key.name)
                << button.button << key.key << key.modifiers << button.done << button.asks;
}

void KeyboardTest::enterPressesTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(Done, done);
    QFETCH(bool, asks);

    // Every button gets a spy before the key press. This lets the test show that exactly the
    // focused button fired, not merely that something did.
    std::map<QString, std::unique_ptr<QSignalSpy>> clicks;
    for (const QString &name : ButtonNames)
        clicks[name] =
            std::make_unique<QSignalSpy>(control<QPushButton>(form(), name), &QPushButton::clicked);
    auto *focused = control<QPushButton>(form(), button);
    focused->setFocus(Qt::TabFocusReason);
    // The test checks that the focus really moved, so the key below goes to this button and not to
    // whatever held the focus before.
    QCOMPARE(QApplication::focusWidget(), focused);

    // The watcher is in place before the key press, so Konec's confirmation box is answered No and
    // the window stays open. For the other rows, seen.opened must stay false.
    BoxWatcher watcher(&form(), clickButton(QMessageBox::No));
    QTest::keyClick(focused, key, modifiers);

    for (const QString &name : ButtonNames)
        QCOMPARE(clicks[name]->count(), name == button ? 1 : 0);
    QVERIFY(done(form()));
    QCOMPARE(watcher.seen.opened, asks);
    // The caption is only compared when a box was expected to open.
    if (asks)
        QCOMPARE(watcher.seen.caption, QStringLiteral("Confirm"));
}

void KeyboardTest::enterInAFieldDoesNothing_data()
{
    QTest::addColumn<QString>("field");
    addEnterKeyColumns();
    // The tags read like "Edit1, Return", one row per field and key.
    for (const QString &field : FieldNames)
        for (const EnterKey &key : EnterKeys)
            QTest::addRow("%s, %s", qPrintable(field), key.name)
                << field << key.key << key.modifiers;
}

void KeyboardTest::enterInAFieldDoesNothing()
{
    QFETCH(QString, field);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    std::vector<std::unique_ptr<QSignalSpy>> clicks;
    for (const QString &name : ButtonNames)
        clicks.push_back(std::make_unique<QSignalSpy>(control<QPushButton>(form(), name),
                                                      &QPushButton::clicked));
    const QStringList texts = fieldTexts(form());
    auto *edit = control<QLineEdit>(form(), field);
    edit->setFocus(Qt::TabFocusReason);

    BoxWatcher watcher(&form(), clickButton(QMessageBox::No));
    QTest::keyClick(edit, key, modifiers);

    // Enter in a field must reach no button. So no click, no box, no changed text, no picture, and
    // the focus stays in the field.
    for (const auto &spy : clicks)
        QCOMPARE(spy->count(), 0);
    QVERIFY(!watcher.seen.opened);
    QCOMPARE(fieldTexts(form()), texts);
    QVERIFY(control<PlotImage>(form(), "obrazek")->image().isNull());
    QCOMPARE(QApplication::focusWidget(), edit);
}

void KeyboardTest::menuKeyTakesTheMenuBar_data()
{
    // These columns are declared here instead of through addEnterKeyColumns because from and
    // opensTheMenu sit beside them.
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("opensTheMenu");
    QTest::newRow("F10 from an entry field")
        << Qt::Key_F10 << Qt::KeyboardModifiers() << "Edit6" << true;
    QTest::newRow("F10 from a button")
        << Qt::Key_F10 << Qt::KeyboardModifiers() << "Button4" << true;
    // A real Alt press arrives with AltModifier already set, so the row sends both.
    QTest::newRow("Alt from an entry field")
        << Qt::Key_Alt << Qt::KeyboardModifiers(Qt::AltModifier) << "Edit6" << false;
}

// F10 opens the first menu, "Graf", as on the GNOME desktop; Alt lights it without opening it.
// Esc closes the menu, then gives the focus back.
void KeyboardTest::menuKeyTakesTheMenuBar()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, from);
    QFETCH(bool, opensTheMenu);

    // The local variable hides testing::control, which is why the call is qualified.
    QWidget *control = testing::control(form(), from);
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control, key, modifiers);
    QAction *graf = menuBar()->actions().constFirst();
    QCOMPARE(menuBar()->activeAction(), graf);
    QCOMPARE(graf->menu()->isVisible(), opensTheMenu);
    // Only F10 opens the popup, so only then is a first Esc needed. After it, both rows are in the
    // same state: the bar has the focus and Graf is lit.
    if (opensTheMenu) {
        // Esc closes the menu first, leaving Graf lit.
        QTest::keyClick(graf->menu(), Qt::Key_Escape);
        QVERIFY(!graf->menu()->isVisible());
    }
    QCOMPARE(QApplication::focusWidget(), menuBar());
    QCOMPARE(menuBar()->activeAction(), graf);

    // A second Esc releases the bar. The focus returns to the control it came from, nothing stays
    // lit, and no about window was opened along the way.
    QTest::keyClick(menuBar(), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), control);
    QCOMPARE(menuBar()->activeAction(), nullptr);
    QVERIFY(!aboutWindow());
}

// F10, Right and Enter choose "O programu". While the window is up the menu bar no longer shows the
// item lit nor holds the focus, and once the window is closed the focus is where it was.
void KeyboardTest::f10ThenEnterShowsTheAboutWindow()
{
    auto *field = control<QLineEdit>(form(), "Edit5");
    field->setFocus(Qt::TabFocusReason);
    // F10 lights Graf, and Right moves on to the next top-level action, the about item.
    QTest::keyClick(field, Qt::Key_F10);
    QTest::keyClick(menuBar(), Qt::Key_Right);
    QCOMPARE(menuBar()->activeAction(), aboutItem());

    bool opened = false;
    // This starts as the about item, so the check that it is null fails if the timer callback
    // never ran.
    QAction *litMeanwhile = aboutItem();
    QWidget *focusBehind = nullptr;
    // The zero-delay timer is queued before the Return. It fires from the event loop that runs
    // while the about window is up, and records the state there before closing the window.
    QTimer::singleShot(0, &form(), [&] {
        auto *about = qobject_cast<TForm2 *>(QApplication::activeModalWidget());
        opened = about && shownAndActive(about);
        litMeanwhile = menuBar()->activeAction();
        focusBehind = form().focusWidget();
        if (opened)
            QTest::keyClick(about->focusWidget(), Qt::Key_Escape);
        if (about && about->isVisible())
            about->reject();
    });
    QTest::keyClick(menuBar(), Qt::Key_Return);
    QVERIFY(opened);
    QCOMPARE(litMeanwhile, nullptr);
    QCOMPARE(focusBehind, field);
    QVERIFY(!aboutWindow()->isVisible());
    QCOMPARE(form().focusWidget(), field);
    QCOMPARE(menuBar()->activeAction(), nullptr);
}

void KeyboardTest::enterPressesKonecOfTheAboutWindow_data()
{
    addEnterKeyColumns();
    for (const EnterKey &key : EnterKeys)
        QTest::newRow(key.name) << key.key << key.modifiers;
}

// The about window is a dialog: Enter on its focused "Konec" closes it.
void KeyboardTest::enterPressesKonecOfTheAboutWindow()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    bool closedByTheKey = false;
    withAboutWindow([&](TForm2 &about) {
        // Tab is expected to move the focus onto Konec (Button1).
        QTest::keyClick(about.focusWidget(), Qt::Key_Tab);
        QWidget *konec = about.focusWidget();
        if (konec == control<QPushButton>(about, "Button1")) {
            QTest::keyClick(konec, key, modifiers);
            closedByTheKey = !about.isVisible();
        }
    });
    QVERIFY(closedByTheKey);
}

KRIVKOMER_TEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
