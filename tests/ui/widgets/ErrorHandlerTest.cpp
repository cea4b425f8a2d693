// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTesting.h"

#include "ui/widgets/ErrorHandler.h"

#include <QTest>

#include <stdexcept>

using namespace testing;

namespace {

// An object of ours whose event handler fails outside any command.
class FailingReceiver : public QObject
{
public:
    // Only user events throw; every other event goes to the default handling, which the queued
    // call at the end of faultOutsideACommand needs to reach the lambda.
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("Invalid floating point operation");
        return QObject::event(event);
    }
};

} // namespace

class ErrorHandlerTest : public QObject
{
    Q_OBJECT

private slots:
    void fullStop_data();
    void fullStop();
    void faultOfACommand_data();
    void faultOfACommand();
    void faultOutsideACommand();
};

void ErrorHandlerTest::fullStop_data()
{
    // The rows bound the rule by character order: a full stop is added only when the last
    // character sorts after the full stop, so "/", digits and letters get one, while a space, "!",
    // "-", ")" and "." itself do not.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("ends in a letter") << "Floating point division by zero"
                                      << "Floating point division by zero.";
    QTest::newRow("ends in a full stop") << "Ends with a full stop."
                                         << "Ends with a full stop.";
    QTest::newRow("ends in a space, which sorts before it") << "Ends with space "
                                                            << "Ends with space ";
    QTest::newRow("single letter") << "x"
                                   << "x.";
    QTest::newRow("exclamation mark") << "!"
                                      << "!";
    QTest::newRow("digit") << "9"
                           << "9.";
    QTest::newRow("hyphen, just before the full stop") << "-"
                                                       << "-";
    QTest::newRow("slash, just after the full stop") << "/"
                                                     << "/.";
    QTest::newRow("closing bracket") << "(zero)"
                                     << "(zero)";
    QTest::newRow("letter with a diacritic") << "Chyba výpočtu ž"
                                             << "Chyba výpočtu ž.";
    // Empty text gets no full stop, so an empty message stays empty.
    QTest::newRow("empty") << ""
                           << "";
}

void ErrorHandlerTest::fullStop()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(faultMessage(text), shown);
}

void ErrorHandlerTest::faultOfACommand_data()
{
    // Chooses whether the command throws a std::exception subclass or a plain int.
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("shown");

    QTest::newRow("standard exception") << true << "Floating point overflow.";
    // A throw not derived from std::exception has no text of its own, so a fixed Czech message is
    // shown instead.
    QTest::newRow("anything else thrown") << false << "Neznámá chyba.";
}

void ErrorHandlerTest::faultOfACommand()
{
    QFETCH(bool, standard);
    QFETCH(QString, shown);

    // Set up before runCommand, because the box opens during that call and the watcher answers it
    // with OK.
    BoxWatcher watcher(nullptr, clickButton(QMessageBox::Ok));
    bool ranToTheFault = false;
    runCommand([&] {
        ranToTheFault = true;
        if (standard)
            throw std::overflow_error("Floating point overflow");
        throw 42;
    });

    // Confirms that the command ran as far as the throw, so the box compared below comes from the
    // fault.
    QVERIFY(ranToTheFault);
    // The box title follows the applicationTitle rule for this program's name, and the text gets
    // its full stop from faultMessage.
    QCOMPARE(watcher.seen.look(),
             programBox(QStringLiteral("Errorhandlertest"), shown, QMessageBox::Critical));
}

// The application object's safety net catches what escapes an event handler of ours, and
// the program goes on delivering events.
void ErrorHandlerTest::faultOutsideACommand()
{
    FailingReceiver receiver;
    // This time the watcher closes the box with the Return key instead of a button click.
    BoxWatcher watcher(nullptr, pressKey(Qt::Key_Return));
    QEvent failing(QEvent::User);
    // sendEvent delivers synchronously, so by the time it returns the box has already been shown
    // and closed.
    QCoreApplication::sendEvent(&receiver, &failing);

    QCOMPARE(watcher.seen.look(), programBox(QStringLiteral("Errorhandlertest"),
                                             QStringLiteral("Invalid floating point operation."),
                                             QMessageBox::Critical));

    bool delivered = false;
    // A zero-delay timer with the failing receiver as its context fires only if the event loop
    // keeps delivering to that object after the failure.
    QTimer::singleShot(0, &receiver, [&] { delivered = true; });
    // QTRY_VERIFY keeps running the event loop until the flag is set or its timeout runs out.
    QTRY_VERIFY(delivered);
}

KRIVKOMER_TEST_MAIN(ErrorHandlerTest)

#include "ErrorHandlerTest.moc"
