// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTesting.h"

#include <QPushButton>

using namespace testing;

// Bad input through the real window: the plain message box, and the focus moved before it.
class RejectedInputTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void rejected_data();
    void rejected();
};

void RejectedInputTest::rejected_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("message");
    // Where the focus is while the box is up; Button1 keeps it when the field does not take it.
    QTest::addColumn<QString>("focus");

    const QString badA = "Chybně zadaný údaj a";
    QTest::newRow("a with a decimal comma")
        << QStringList{"1,5", "-3", "3", "-10", "10"} << badA << "Edit1";
    QTest::newRow("a with a trailing space")
        << QStringList{"1.5 ", "-3", "3", "-10", "10"} << badA << "Edit1";
    QTest::newRow("a empty") << QStringList{"", "-3", "3", "-10", "10"} << badA << "Edit1";
    QTest::newRow("a negative, limits not read")
        << QStringList{"-1", "x", "x", "x", "x"} << badA << "Edit1";
    QTest::newRow("Xmin below -3")
        << QStringList{"2", "-3.5", "3.5", "-10", "10"} << "Chybně zadaný údaj Xmin, Xmin>=-3"
        << "Button1";
    QTest::newRow("Xmax not symmetric")
        << QStringList{"2", "-3", "2", "-10", "10"} << "Chybně zadaný údaj Xmax, Xmax<=3"
        << "Edit5";
    QTest::newRow("Ymin no number")
        << QStringList{"2", "-3", "3", "abc", "10"} << "Chybně zadaný údaj Ymin"
        << "Edit6";
    QTest::newRow("Ymax below Ymin")
        << QStringList{"2", "-3", "3", "5", "-5"} << "Chybně zadaný údaj Ymax"
        << "Edit7";
}

void RejectedInputTest::rejected()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    setFields(form(), texts);
    // As New input leaves them: the draw command unlocks them whatever comes of it.
    for (const QString &name : FieldNames.sliced(1))
        control<QLineEdit>(form(), name)->setReadOnly(true);

    BoxWatcher watcher(&form(), pressKey(Qt::Key_Return));
    press("Button1");

    QCOMPARE(watcher.seen.look(),
             programBox(QStringLiteral("Rejectedinputtest"), message, QMessageBox::NoIcon));
    // No icon, and no room kept for one: the text in the middle.
    QCOMPARE(watcher.seen.textLeft, watcher.seen.textRight);
    QVERIFY(watcher.seen.focusBehind);
    QCOMPARE(watcher.seen.focusBehind->objectName(), focus);

    // The field that took the focus offers its text for correction; nothing else changed.
    if (auto *field = qobject_cast<QLineEdit *>(watcher.seen.focusBehind.data()))
        QCOMPARE(field->selectedText(), field->text());
    QCOMPARE(fieldTexts(form()), texts);
    for (const QString &name : FieldNames)
        QVERIFY(!control<QLineEdit>(form(), name)->isReadOnly());
    QVERIFY(picture().image().isNull());
}

KRIVKOMER_TEST_MAIN(RejectedInputTest)
#include "RejectedInputTest.moc"
