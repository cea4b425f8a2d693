// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTesting.h"

#include "ui/accessibility/AccessibleMenuItem.h"
#include "ui/widgets/ApplicationTitle.h"

#include <QAccessible>
#include <QMenuBar>
#include <QPushButton>
#include <functional>

using namespace testing;

namespace {

// What a screen reader hears of a message box: the texts of its labels and buttons.
QStringList spokenTexts(QMessageBox &box)
{
    QStringList texts;
    QAccessibleInterface *face = accessible(&box);
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface *child = face->child(i);
        if (child->role() == QAccessible::StaticText || child->role() == QAccessible::PushButton ||
            child->role() == QAccessible::Graphic)
            texts << child->text(QAccessible::Name);
        // The buttons sit in a button box of their own.
        for (int j = 0; j < child->childCount(); ++j)
            if (child->child(j)->role() == QAccessible::PushButton)
                texts << child->child(j)->text(QAccessible::Name);
    }
    return texts;
}

const QString Empty = "Obrázek je prázdný.";
const QString FirstGraph =
    "Osa x od minus 3 do 3, osa y od minus 10 do 10. Graf 1: a = 1,5, černá.";

} // namespace

// The main window as a screen reader sees it, through the same accessibility interfaces that
// Qt hands to the desktop's accessibility bus.
class AccessibilityTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void controlNames_data();
    void controlNames();
    void menuItem();
    void menuItemKeyBindings_data();
    void menuItemKeyBindings();
    void grafMenuItemsTellTheirKeys_data();
    void grafMenuItemsTellTheirKeys();
    void readOnlyLimits_data();
    void readOnlyLimits();
    void lockedLimitsRefuseAssistiveEditing_data();
    void lockedLimitsRefuseAssistiveEditing();
    void pictureDescription_data();
    void pictureDescription();
    void longTextsAreNamedByTheirValues();
    void messageBoxes_data();
    void messageBoxes();
    void nothingGetsPastTheAboutWindow();
    void noMenuOpensBehindTheAboutWindow();
    void nothingGetsPastAMessageBox();

private:
    // Runs steps: "Edit1=2" types a text into a field (whatever it held), "Button2" clicks a
    // button. Message boxes are answered with Enter; returns how many there were.
    int run(const QStringList &steps);
};

int AccessibilityTest::run(const QStringList &steps)
{
    int boxes = 0;
    for (const QString &step : steps) {
        const qsizetype equals = step.indexOf(u'=');
        if (equals >= 0) {
            auto *field = control<QLineEdit>(form(), step.first(equals));
            field->selectAll();
            if (field->isReadOnly())
                qFatal("Step %s: the field is locked", qPrintable(step));
            field->del();
            QTest::keyClicks(field, step.sliced(equals + 1));
            continue;
        }
        BoxWatcher watcher(&form(), pressKey(Qt::Key_Return));
        QTest::mouseClick(control<QPushButton>(form(), step), Qt::LeftButton);
        boxes += watcher.seen.opened ? 1 : 0;
    }
    return boxes;
}

void AccessibilityTest::controlNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");

    // The fields take the texts of the labels beside them.
    QTest::newRow("a") << "Edit1"
                       << "Zadejte a" << QAccessible::EditableText;
    QTest::newRow("Xmin") << "Edit4"
                          << "Xmin" << QAccessible::EditableText;
    QTest::newRow("Xmax") << "Edit5"
                          << "Xmax" << QAccessible::EditableText;
    QTest::newRow("Ymin") << "Edit6"
                          << "Ymin" << QAccessible::EditableText;
    QTest::newRow("Ymax") << "Edit7"
                          << "Ymax" << QAccessible::EditableText;
    QTest::newRow("Kreslení") << "Button1"
                              << "Kreslení" << QAccessible::PushButton;
    QTest::newRow("Nové zadání") << "Button2"
                                 << "Nové zadání" << QAccessible::PushButton;
    QTest::newRow("Konec") << "Button3"
                           << "Konec" << QAccessible::PushButton;
    QTest::newRow("Mazání") << "Button4"
                            << "Mazání" << QAccessible::PushButton;
    QTest::newRow("the picture") << "obrazek"
                                 << "Graf" << QAccessible::Graphic;
    // The formula in words; the label still shows "y=a^x".
    QTest::newRow("the heading") << "Label4"
                                 << "Graf exponenciální funkce y rovná se a na x"
                                 << QAccessible::StaticText;
    QTest::newRow("the hint, its comparison in words")
        << "Label2"
        << "Pro nastavené hodnoty je vhodné volit a nejvýše 10. Barva os odpovídá barvě naposled "
           "nakresleného grafu."
        << QAccessible::StaticText;
    QTest::newRow("a label heard as it stands keeps its text")
        << "Label1"
        << "Zadejte a" << QAccessible::StaticText;
}

void AccessibilityTest::controlNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);

    QAccessibleInterface *face = accessible(testing::control(form(), control));
    QCOMPARE(face->text(QAccessible::Name), name);
    QCOMPARE(face->role(), role);
    // Reachable from the window, as a screen reader walks the tree.
    QVERIFY(accessible(&form())->indexOfChild(face) >= 0 ||
            accessible(form().centralWidget())->indexOfChild(face) >= 0);
}

void AccessibilityTest::menuItem()
{
    QAccessibleInterface *menuBar = accessible(form().menuBar());
    QCOMPARE(menuBar->childCount(), 2);
    QCOMPARE(menuBar->child(0)->text(QAccessible::Name), QStringLiteral("Graf"));
    QAccessibleInterface *item = menuBar->child(1);
    QCOMPARE(item->role(), QAccessible::MenuItem);
    QCOMPARE(item->text(QAccessible::Name), QStringLiteral("O programu"));
    // Orca says no menu item's role: the description tells where F10 has taken the user.
    QCOMPARE(item->text(QAccessible::Description), QStringLiteral("Položka hlavní nabídky"));
    QCOMPARE(menuBar->indexOfChild(item), 1);
    QCOMPARE(item->parent()->object(), form().menuBar());
    QVERIFY(!item->state().invisible);
    QCOMPARE(item->rect().size(),
             form().menuBar()->actionGeometry(form().menuBar()->actions()[1]).size());
    QCOMPARE(item->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});
}

void AccessibilityTest::menuItemKeyBindings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<QString>("keyBinding");

    QTest::newRow("mnemonic and shortcut")
        << "&Kopírovat" << QKeySequence("Ctrl+Shift+C") << "k;;<Control><Shift>c";
    QTest::newRow("a mnemonic inside") << "T&abulka" << QKeySequence() << "a;;";
    QTest::newRow("a shortcut alone") << "Tisk" << QKeySequence("Ctrl+P") << ";;<Control>p";
    QTest::newRow("neither") << "O programu" << QKeySequence() << "";
    QTest::newRow("\"&&\" is no mnemonic") << "A && B" << QKeySequence() << "";
    QTest::newRow("every modifier, a named key")
        << "&Zpět" << QKeySequence("Ctrl+Shift+Alt+Meta+F5") << "z;;<Control><Shift><Alt><Super>F5";
    QTest::newRow("a sequence: its first key")
        << "Dál" << QKeySequence("Ctrl+K, Ctrl+D") << ";;<Control>k";
}

// What a menu item gives Orca as its key binding, in GTK's form.
void AccessibilityTest::menuItemKeyBindings()
{
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);
    QFETCH(QString, keyBinding);

    QCOMPARE(menuItemKeyBinding(text, shortcut), keyBinding);
}

void AccessibilityTest::grafMenuItemsTellTheirKeys_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("keyBinding");

    // GTK's form, which Orca reads: the mnemonic, no path, the accelerator.
    QTest::newRow("Kopírovat obrázek") << 0 << "Kopírovat obrázek"
                                       << "k;;<Control><Shift>c";
    QTest::newRow("Uložit obrázek jako") << 1 << "Uložit obrázek jako…"
                                         << "u;;<Control>s";
    QTest::newRow("Tisk") << 2 << "Tisk…"
                          << "t;;<Control>p";
    // A separator stands before these.
    QTest::newRow("Tabulka hodnot") << 4 << "Tabulka hodnot…"
                                    << "a;;<Control>t";
    QTest::newRow("Přehrát grafy") << 5 << "Přehrát grafy"
                                   << "p;;<Control>h";
}

// Each command of the menu Graf tells its keys, as the menu shows them beside it, where Orca
// looks for them: the key binding of the item's action.
void AccessibilityTest::grafMenuItemsTellTheirKeys()
{
    QFETCH(int, item);
    QFETCH(QString, name);
    QFETCH(QString, keyBinding);

    QAccessibleInterface *graf = accessible(form().menuBar())->child(0);
    QCOMPARE(graf->childCount(), 1);
    QAccessibleInterface *menu = graf->child(0);
    QCOMPARE(menu->role(), QAccessible::PopupMenu);
    QAccessibleInterface *face = menu->child(item);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::MenuItem);
    QCOMPARE(face->text(QAccessible::Name), name);
    QCOMPARE(face->parent()->object(), menu->object());
    QCOMPARE(menu->indexOfChild(face), item);
    // Greyed out on an empty picture, as the menu shows it.
    QVERIFY(face->state().disabled);
    QAccessibleActionInterface *action = face->actionInterface();
    QVERIFY(action);
    QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    QCOMPARE(action->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
             QStringList{keyBinding});
    QCOMPARE(action->keyBindingsForAction(QStringLiteral("nonsense")), QStringList());
}

void AccessibilityTest::readOnlyLimits_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("limitsReadOnly");

    QTest::newRow("at start-up") << QStringList{} << false;
    QTest::newRow("after Nové zadání") << QStringList{"Button1", "Button2"} << true;
    QTest::newRow("Nové zadání, then Kreslení")
        << QStringList{"Button1", "Button2", "Edit1=2", "Button1"} << false;
    QTest::newRow("Nové zadání, then Mazání")
        << QStringList{"Button1", "Button2", "Button4"} << false;
}

void AccessibilityTest::readOnlyLimits()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, limitsReadOnly);

    run(steps);
    QVERIFY(!accessible(control(form(), "Edit1"))->state().readOnly);
    for (const QString &name : FieldNames.sliced(1)) {
        const QAccessible::State state = accessible(control(form(), name))->state();
        QVERIFY2(state.readOnly == limitsReadOnly, qPrintable(name));
        // One or the other: a screen reader says "read-only" of a field it also hears called
        // editable as if the field took typing.
        QVERIFY2(state.editable == !limitsReadOnly, qPrintable(name));
    }
}

void AccessibilityTest::lockedLimitsRefuseAssistiveEditing_data()
{
    QTest::addColumn<std::function<void(QAccessibleInterface &)>>("edit");

    QTest::newRow("value") << std::function(
        [](QAccessibleInterface &face) { face.setText(QAccessible::Value, "5"); });
    QTest::newRow("insert") << std::function(
        [](QAccessibleInterface &face) { face.editableTextInterface()->insertText(0, "1"); });
    QTest::newRow("delete") << std::function(
        [](QAccessibleInterface &face) { face.editableTextInterface()->deleteText(0, 1); });
    QTest::newRow("replace") << std::function(
        [](QAccessibleInterface &face) { face.editableTextInterface()->replaceText(0, 1, "7"); });
}

// While the limits are locked for the next curve, an assistive tool cannot change them either:
// the next draw must use the axes already on the picture.
void AccessibilityTest::lockedLimitsRefuseAssistiveEditing()
{
    QFETCH(std::function<void(QAccessibleInterface &)>, edit);

    run({"Button1", "Button2"});
    for (const QString &name : FieldNames.sliced(1)) {
        auto *field = control<QLineEdit>(form(), name);
        const QString before = field->text();
        edit(*accessible(field));
        QCOMPARE(field->text(), before);
    }
    // Unlocked again after Mazání, the same edit goes through.
    run({"Button4", "Edit4=-3"});
    auto *xmin = control<QLineEdit>(form(), "Edit4");
    edit(*accessible(xmin));
    QVERIFY(xmin->text() != QStringLiteral("-3"));
}

void AccessibilityTest::pictureDescription_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("rejected");
    QTest::addColumn<QString>("description");

    QTest::newRow("before the first draw") << QStringList{} << 0 << Empty;
    QTest::newRow("first draw") << QStringList{"Button1"} << 0 << FirstGraph;
    QTest::newRow("second draw after Nové zadání, in the next colour")
        << QStringList{"Button1", "Button2", "Edit1=2", "Button1"} << 0
        << "Osa x od minus 3 do 3, osa y od minus 10 do 10. Graf 1: a = 1,5, černá. "
           "Graf 2: a = 2, červená.";
    QTest::newRow("a rejected draw changes nothing")
        << QStringList{"Button1", "Edit1=1,5", "Button1"} << 1 << FirstGraph;
    QTest::newRow("rejected limits change nothing")
        << QStringList{"Button1", "Edit1=2", "Edit5=2", "Button1"} << 1 << FirstGraph;
    QTest::newRow("Mazání") << QStringList{"Button1", "Button2", "Edit1=2", "Button1", "Button4"}
                            << 0 << Empty;
    QTest::newRow("Mazání before any draw") << QStringList{"Button4"} << 0 << Empty;
    QTest::newRow("after Mazání, a new list in the colours that follow")
        << QStringList{"Button1", "Button4",  "Edit1=3", "Edit4=-2",
                       "Edit5=2", "Edit6=-5", "Edit7=5", "Button1"}
        << 0 << "Osa x od minus 2 do 2, osa y od minus 5 do 5. Graf 1: a = 3, červená.";
    QTest::newRow("the texts as typed")
        << QStringList{"Edit1= 0.50", "Edit4=-3.0", "Edit6=-1e1", "Button1"} << 0
        << "Osa x od minus 3,0 do 3, osa y od minus 1 krát 10 na 1 do 10. Graf 1: a = 0,50, "
           "černá.";
    // Typed anew without Mazání, the limits label the picture afresh; the earlier graph keeps
    // the scale it was drawn to.
    QTest::newRow("other limits without Mazání")
        << QStringList{"Button1",  "Edit1=2", "Edit4=-2", "Edit5=2",
                       "Edit6=-5", "Edit7=5", "Button1"}
        << 0
        << "Osa x od minus 2 do 2, osa y od minus 5 do 5. Graf 1: a = 1,5, černá (osa x od "
           "minus 3 do 3, osa y od minus 10 do 10). Graf 2: a = 2, červená.";
    QTest::newRow("the tenth graph and on in black")
        << QStringList{"Button1", "Button1", "Button1", "Button1", "Button1",
                       "Button1", "Button1", "Button1", "Button1", "Button1"}
        << 0
        << FirstGraph +
               " Graf 2: a = 1,5, červená. Graf 3: a = 1,5, zelená. Graf 4: a = 1,5, modrá."
               " Graf 5: a = 1,5, žlutá. Graf 6: a = 1,5, šedá. Graf 7: a = 1,5, fialová."
               " Graf 8: a = 1,5, tmavě červená. Graf 9: a = 1,5, purpurová."
               " Graf 10: a = 1,5, černá.";
}

void AccessibilityTest::pictureDescription()
{
    QFETCH(QStringList, steps);
    QFETCH(int, rejected);
    QFETCH(QString, description);

    QCOMPARE(run(steps), rejected);
    QAccessibleInterface *face = accessible(&picture());
    QCOMPARE(face->text(QAccessible::Description), description);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Graf"));
    // A picture, not a control the user cannot reach: nothing is greyed out.
    QVERIFY(!face->state().disabled);
    // The description is its text too, one line, which a screen reader's review reads; the
    // picture keeps its place even where an erase has hidden it.
    QAccessibleTextInterface *text = face->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, -1), description);
    int start = -1;
    int end = -1;
    QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), description);
    QCOMPARE(end - start, description.size());
    QVERIFY(!face->state().invisible);
    const QRect place(picture().mapToGlobal(QPoint(0, 0)), picture().size());
    QCOMPARE(face->rect(), place);
    QCOMPARE(text->characterRect(description.size() - 1), place);
}

// Limits of a hundred thousand characters are named by the numbers they stand for, so the
// description stays as short as for limits typed by hand.
void AccessibilityTest::longTextsAreNamedByTheirValues()
{
    const QString zeros(99'997, u'0');
    setFields(form(), {"  " + zeros + "1.5", "-" + zeros + "3", zeros + "3.0",
                       "-0." + zeros + "1e99999", "1" + zeros + "e-99996"});
    BoxWatcher watcher(&form(), pressKey(Qt::Key_Return));
    press("Button1");
    QCOMPARE(watcher.seen.text, QString()); // no box: every field passed
    QCOMPARE(accessible(&picture())->text(QAccessible::Description), FirstGraph);
}

void AccessibilityTest::messageBoxes_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("spoken");

    // The plain box is captioned and named with the program's title, here the test's.
    QTest::newRow("a rejected draw")
        << QStringList{"Edit1=x", "Button1"} << applicationTitle() << applicationTitle()
        << "Chybně zadaný údaj a" << QStringList{"OK"} << QStringList{"Chybně zadaný údaj a", "OK"};
    // A bound is heard in words, "Xmin>=-3" being "Xmin větší rovná se pomlčka 3" in the voice.
    QTest::newRow("a rejected Xmin, its bound in words")
        << QStringList{"Edit4=-3.5", "Button1"} << applicationTitle() << applicationTitle()
        << "Chybně zadaný údaj Xmin, Xmin>=-3" << QStringList{"OK"}
        << QStringList{"Chybně zadaný údaj Xmin, Xmin nejméně minus 3", "OK"};
    QTest::newRow("a rejected Xmax")
        << QStringList{"Edit5=3.5", "Button1"} << applicationTitle() << applicationTitle()
        << "Chybně zadaný údaj Xmax, Xmax<=3" << QStringList{"OK"}
        << QStringList{"Chybně zadaný údaj Xmax, Xmax nejvýše 3", "OK"};
    // A Czech voice reads "No" as a colloquial yes: the names add the Czech words to the English
    // ones shown, which speech input still finds.
    QTest::newRow("the close confirmation")
        << QStringList{"Button3"} << "Confirm"
        << "Confirm, potvrzení"
        << "Opravdu chcete skončit?" << QStringList{"&Yes", "&No"}
        << QStringList{"Otázka", "Opravdu chcete skončit?", "Yes, ano", "No, ne"};
}

// A box is an alert whose value is its text, with its text and buttons among its children. Its
// caption and buttons show the words given; their accessible names may add to them.
void AccessibilityTest::messageBoxes()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, spoken);

    QAccessible::Role role = QAccessible::NoRole;
    QString boxName;
    QString value;
    QStringList heard;
    run(steps.first(steps.size() - 1));
    BoxWatcher watcher(&form(), [&](QMessageBox &box) {
        QAccessibleInterface *face = accessible(&box);
        role = face->role();
        boxName = face->text(QAccessible::Name);
        value = face->text(QAccessible::Value);
        heard = spokenTexts(box);
        box.button(box.button(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok)->click();
    });
    QTest::mouseClick(control<QPushButton>(form(), steps.last()), Qt::LeftButton);

    QVERIFY(watcher.seen.opened);
    QCOMPARE(watcher.seen.caption, caption);
    QCOMPARE(watcher.seen.buttons, buttons);
    QCOMPARE(role, QAccessible::AlertMessage);
    QCOMPARE(boxName, name);
    QCOMPARE(value, text);
    for (const QString &expected : spoken)
        QVERIFY2(heard.contains(expected), qPrintable(heard.join(" | ")));
}

namespace {

// Presses a button through its accessible action, as a screen reader does, and returns once the
// press is over: Qt shows the button down and clicks it a moment later, as it comes up again.
void pressFromTheBus(QAbstractButton *button)
{
    QAccessibleActionInterface *action = accessible(button)->actionInterface();
    QVERIFY(action);
    action->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!button->isDown());
}

} // namespace

// While the about window is open, the main window takes nothing from the accessibility bus
// either: its buttons do nothing, its fields keep their texts, carets and selections.
void AccessibilityTest::nothingGetsPastTheAboutWindow()
{
    auto *a = control<QLineEdit>(form(), "Edit1");
    a->setCursorPosition(1);
    const QStringList texts = fieldTexts(form());
    bool stillOpen = false;
    withAboutWindow([&](TForm2 &about) {
        for (const char *button : {"Button1", "Button2", "Button4", "Button3"})
            pressFromTheBus(control<QPushButton>(form(), button));
        QAccessibleInterface *field = accessible(a);
        field->setText(QAccessible::Value, "7");
        field->editableTextInterface()->insertText(0, "1");
        field->editableTextInterface()->deleteText(0, 1);
        field->editableTextInterface()->replaceText(0, 1, "9");
        field->textInterface()->setCursorPosition(3);
        field->textInterface()->setSelection(0, 0, 2);
        stillOpen = about.isVisible() && QApplication::activeModalWidget() == &about;
    });
    QVERIFY(stillOpen);
    QVERIFY(picture().image().isNull());
    QCOMPARE(fieldTexts(form()), texts);
    QCOMPARE(a->cursorPosition(), 1);
    QVERIFY(!a->hasSelectedText());
    QVERIFY(form().isVisible());

    // Closed again, the same press goes through.
    pressFromTheBus(control<QPushButton>(form(), "Button1"));
    QVERIFY(!picture().image().isNull());
}

// "ShowMenu" on Graf, as a screen reader sends it, opens no menu over the blocked window.
void AccessibilityTest::noMenuOpensBehindTheAboutWindow()
{
    QAction *graf = form().menuBar()->actions().constFirst();
    QAccessibleActionInterface *item = accessible(graf)->actionInterface();
    QVERIFY(item);
    QCOMPARE(item->actionNames(), QStringList{QAccessibleActionInterface::showMenuAction()});
    bool opened = true;
    withAboutWindow([&](TForm2 &) {
        item->doAction(QAccessibleActionInterface::showMenuAction());
        QTest::qWait(100);
        opened = graf->menu()->isVisible();
    });
    QVERIFY(!opened);

    // Closed again, the same action opens it.
    item->doAction(QAccessibleActionInterface::showMenuAction());
    QTRY_VERIFY(graf->menu()->isVisible());
    graf->menu()->hide();
}

// A second press of "Kreslení" from the bus while its message box is up opens no second box.
void AccessibilityTest::nothingGetsPastAMessageBox()
{
    setFields(form(), {"x", "-3", "3", "-10", "10"});
    QWidget *firstBox = nullptr;
    QWidget *modalAfterPress = nullptr;
    BoxWatcher watcher(&form(), [&](QMessageBox &box) {
        firstBox = &box;
        pressFromTheBus(control<QPushButton>(form(), "Button1"));
        modalAfterPress = QApplication::activeModalWidget();
        box.button(QMessageBox::Ok)->click();
    });
    press("Button1");
    QVERIFY(watcher.seen.opened);
    QCOMPARE(modalAfterPress, firstBox);
    QTest::qWait(100);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

KRIVKOMER_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
