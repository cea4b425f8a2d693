// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTesting.h"

#include <QPushButton>

using namespace testing;

namespace {

enum class Route { KonecButton, CloseCall, WindowSystem };

// The ways a close reaches the main window. Alt+F4, the title bar's close box and the system
// menu all come from the window manager as the same close request as WindowSystem.
void requestClose(TForm1 &form, Route route)
{
    switch (route) {
    case Route::KonecButton:
        QTest::mouseClick(control<QPushButton>(form, "Button3"), Qt::LeftButton);
        break;
    case Route::CloseCall:
        form.close();
        break;
    case Route::WindowSystem:
        form.windowHandle()->close();
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Route)
Q_DECLARE_METATYPE(Answer)

class CloseConfirmationTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void closeRequest_data();
    void closeRequest();
    void confirmedCloseEndsTheProgram();
};

void CloseConfirmationTest::closeRequest_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("closes");

    const struct
    {
        const char *name;
        Route route;
    } routes[] = {{"Konec", Route::KonecButton},
                  {"close()", Route::CloseCall},
                  {"window system", Route::WindowSystem}};
    const struct
    {
        const char *name;
        Answer answer;
        bool closes;
    } answers[] = {{"Yes clicked", clickButton(QMessageBox::Yes), true},
                   {"Enter", pressKey(Qt::Key_Return), true},
                   {"No clicked", clickButton(QMessageBox::No), false},
                   {"Esc", pressKey(Qt::Key_Escape), false},
                   {"the box's close box", closeByWindowSystem(), false}};
    for (const auto &route : routes)
        for (const auto &answer : answers)
            QTest::addRow("%s, %s", route.name, answer.name)
                << route.route << answer.answer << answer.closes;
}

void CloseConfirmationTest::closeRequest()
{
    QFETCH(Route, route);
    QFETCH(Answer, answer);
    QFETCH(bool, closes);

    const QImage before = draw({"1.5", "-3", "3", "-10", "10"});
    QVERIFY(!before.isNull());
    setFields(form(), {"2", "-2", "2", "-5", "5"});

    BoxWatcher watcher(&form(), answer);
    requestClose(form(), route);

    QCOMPARE(watcher.seen.look(),
             programBox(QStringLiteral("Confirm"), QStringLiteral("Opravdu chcete skončit?"),
                        QMessageBox::NoIcon, {"&Yes", "&No"}));
    // The question mark, drawn for the screen's own pixels rather than enlarged from a bitmap.
    const qreal scale = form().devicePixelRatio();
    QCOMPARE(watcher.seen.iconPixmap.devicePixelRatio(), scale);
    QCOMPARE(watcher.seen.iconPixmap.size(), QSize(32, 32) * scale);
    QCOMPARE(watcher.seen.iconPixmap.toImage(),
             iconPicture(dataIcon("question.svg"), QSize(32, 32), scale));
    QCOMPARE(watcher.seen.defaultButton, QStringLiteral("&Yes"));
    QCOMPARE(watcher.seen.escapeButton, QStringLiteral("&No"));

    QCOMPARE(form().isVisible(), !closes);
    if (!closes) {
        QCOMPARE(fieldTexts(form()), (QStringList{"2", "-2", "2", "-5", "5"}));
        QCOMPARE(picture().image(), before);
        QVERIFY(picture().isVisible());
    }
}

// With the about window built and hidden again, a confirmed close ends the event loop, and
// with it the program, with status 0.
void CloseConfirmationTest::confirmedCloseEndsTheProgram()
{
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    withAboutWindow([](TForm2 &) {});

    BoxWatcher watcher(&form(), pressKey(Qt::Key_Return));
    QTimer::singleShot(0, &form(), [&] { requestClose(form(), Route::KonecButton); });
    // Only if the loop fails to end: a way out with a status the test refuses.
    QTimer::singleShot(20000, &form(), [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(watcher.seen.opened);
    QVERIFY(!aboutWindow()->isVisible());
}

KRIVKOMER_TEST_MAIN(CloseConfirmationTest)
#include "CloseConfirmationTest.moc"
