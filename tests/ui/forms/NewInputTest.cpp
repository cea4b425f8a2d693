// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTesting.h"

#include <QPushButton>

using namespace testing;

namespace {

const QStringList Limits = {"-2", "2", "-5", "5"};
const QStringList LimitNames = FieldNames.sliced(1);

// The colour a field shows behind its text, at its right end, past the short texts here.
QRgb backgroundOf(QLineEdit *field)
{
    const QImage look = field->grab().toImage();
    return look.pixel(look.width() - 4, look.height() / 2);
}

} // namespace

// "Nové zadání": a new base over the same axes, which stay locked until the next draw.
class NewInputTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void init();
    void fieldStates_data();
    void fieldStates();
    void lockedFieldsTakeNoTyping();
    void nextDrawUnlocks_data();
    void nextDrawUnlocks();

private:
    bool locked(const QString &name) const
    {
        return control<QLineEdit>(form(), name)->isReadOnly();
    }
    // Locked fields wear the window's colour, editable ones the white of an entry field.
    void checkLook(const QString &name) const
    {
        const QPalette colors = form().palette();
        const QRgb expected = colors.color(locked(name) ? QPalette::Window : QPalette::Base).rgb();
        QCOMPARE(backgroundOf(control<QLineEdit>(form(), name)), expected);
    }
};

// Every test starts from a graph on the picture.
void NewInputTest::init()
{
    MainWindowTest::init();
    QVERIFY(form().palette().color(QPalette::Window) != form().palette().color(QPalette::Base));
    QVERIFY(!draw(QStringList{"2"} + Limits).isNull());
}

void NewInputTest::fieldStates_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<bool>("byKeyboard");

    QTest::newRow("clicked once") << 1 << false;
    QTest::newRow("clicked twice, as once") << 2 << false;
    QTest::newRow("Tab to the button, Space") << 1 << true;
}

// a is empty and takes the focus, the limits keep their texts but are locked, and the picture
// stays as it was.
void NewInputTest::fieldStates()
{
    QFETCH(int, presses);
    QFETCH(bool, byKeyboard);

    const QImage before = picture().image();
    auto *edit1 = control<QLineEdit>(form(), "Edit1");
    for (int i = 0; i < presses; ++i) {
        if (byKeyboard) {
            edit1->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button2"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        } else {
            press("Button2");
        }
    }

    QCOMPARE(fieldTexts(form()), QStringList{""} + Limits);
    QVERIFY(!edit1->isReadOnly());
    for (const QString &name : LimitNames)
        QVERIFY2(locked(name), qPrintable(name));
    for (const QString &name : FieldNames)
        checkLook(name);
    QCOMPARE(QApplication::focusWidget(), edit1);
    QTest::keyClicks(edit1, "3");
    QCOMPARE(edit1->text(), QStringLiteral("3"));

    QCOMPARE(picture().image(), before);
    QVERIFY(picture().isVisible());
}

// Keys that would change an editable field leave a locked one as it is.
void NewInputTest::lockedFieldsTakeNoTyping()
{
    press("Button2");
    for (const QString &name : LimitNames) {
        auto *field = control<QLineEdit>(form(), name);
        const QString text = field->text();
        field->setFocus();
        QTest::keyClicks(field, "7");
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(field->text(), text);
    }
}

void NewInputTest::nextDrawUnlocks_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QStringList>("limits");
    QTest::addColumn<QString>("message"); // empty: the draw goes through

    QTest::newRow("valid") << "3" << Limits << "";
    QTest::newRow("a left empty") << "" << Limits << "Chybně zadaný údaj a";
    // Limits that were wrong before the lock stay wrong, and are still unlocked for mending.
    QTest::newRow("Ymax rejected")
        << "3" << QStringList{"-2", "2", "-5", "6"} << "Chybně zadaný údaj Ymax";
}

void NewInputTest::nextDrawUnlocks()
{
    QFETCH(QString, a);
    QFETCH(QStringList, limits);
    QFETCH(QString, message);

    setFields(form(), QStringList{"2"} + limits);
    press("Button2");
    control<QLineEdit>(form(), "Edit1")->setText(a);

    BoxWatcher watcher(&form(), pressKey(Qt::Key_Return));
    press("Button1");
    QCOMPARE(watcher.seen.opened, !message.isEmpty());
    QCOMPARE(watcher.seen.text, message);

    for (const QString &name : FieldNames) {
        QVERIFY2(!locked(name), qPrintable(name));
        checkLook(name);
    }
    auto *edit4 = control<QLineEdit>(form(), "Edit4");
    edit4->selectAll();
    QTest::keyClicks(edit4, "-1");
    QCOMPARE(edit4->text(), QStringLiteral("-1"));
}

KRIVKOMER_TEST_MAIN(NewInputTest)
#include "NewInputTest.moc"
