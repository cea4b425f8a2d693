// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTesting.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

using namespace testing;

namespace {

const QRgb Black = qRgb(0, 0, 0);
const QRgb Red = qRgb(255, 0, 0);

// The Mesa drivers mapped into this process.
QStringList mesaDrivers()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("Cannot read /proc/self/maps");
    QStringList drivers;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (path.endsWith(QStringLiteral("_dri.so")) && !drivers.contains(path))
            drivers << path;
    }
    return drivers;
}

} // namespace

// The main window on a Wayland compositor, through Qt's Wayland plugin rather than X11: the
// same window, texts and picture in the frames Qt draws, and the close confirmation, the modal
// about window and the message boxes all work. Run by run_under_weston.sh inside a headless weston.
// Wayland lets no client place its windows, so where they open is the compositor's and is not
// checked here.
class WaylandSmokeTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void window();
    void framesDrawnByQt();
    void noOpenGlDriver();
    void drawNewInputAndErase();
    void rejectedInput();
    void aboutWindowIsModal();
    void closeAnsweredNo();
    void closeAnsweredYesEndsTheProgram();
};

void WaylandSmokeTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
}

// The window comes up whole: its caption, its texts, every control inside the client area,
// the picture not yet there.
void WaylandSmokeTest::window()
{
    QCOMPARE(form().windowTitle(), QStringLiteral("Krivkomer"));
    QCOMPARE(control<QPushButton>(form(), "Button1")->text(), QStringLiteral("Kreslení"));
    QCOMPARE(control<QLabel>(form(), "Label1")->text(), QStringLiteral("Zadejte a"));
    QCOMPARE(form().menuBar()->actions().constLast()->text(), QStringLiteral("O programu"));
    QCOMPARE(fieldTexts(form()), (QStringList{"1.5", "-3", "3", "-10", "10"}));
    const QWidget *client = form().centralWidget();
    for (const QWidget *child : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(client->rect().contains(child->geometry()), qPrintable(child->objectName()));
    QVERIFY(picture().image().isNull());
}

// Weston draws no frames: Qt draws each window's title bar and borders itself, around the
// client area and taller above it.
void WaylandSmokeTest::framesDrawnByQt()
{
    const QMargins main = form().windowHandle()->frameMargins();
    QVERIFY2(main.left() > 0 && main.top() > main.left(), qPrintable(QDebug::toString(main)));
    QMargins dialog;
    withAboutWindow([&](TForm2 &about) { dialog = about.windowHandle()->frameMargins(); });
    QVERIFY2(dialog.left() > 0 && dialog.top() > dialog.left(),
             qPrintable(QDebug::toString(dialog)));
}

// Nothing here draws with OpenGL, yet Qt 6.4's Wayland plugin starts EGL to learn whether it may
// draw a frame (QWaylandDisplay::supportsWindowDecoration), which maps Mesa's driver and LLVM,
// some 50 MB. Qt offers no way around it that keeps the frames; later Qt asks without EGL.
// Once this passes, drop the expectation: the check then keeps the driver out.
void WaylandSmokeTest::noOpenGlDriver()
{
    QEXPECT_FAIL("", "Qt 6.4 starts EGL for the frames", Continue);
    QCOMPARE(mesaDrivers(), QStringList());
}

void WaylandSmokeTest::drawNewInputAndErase()
{
    QImage shown = draw({"2", "-3", "3", "-10", "10"});
    QVERIFY(picture().isVisible());
    QCOMPARE(shown.pixel(100, 221), Black); // the x axis
    QCOMPARE(shown.pixel(432, 177), Black); // 2^x at x = 1

    press("Button2");
    for (const QString &name : FieldNames.sliced(1))
        QVERIFY2(control<QLineEdit>(form(), name)->isReadOnly(), qPrintable(name));
    QTest::keyClicks(control<QLineEdit>(form(), "Edit1"), "3");
    press("Button1");
    shown = picture().image();
    QCOMPARE(shown.pixel(100, 221), Red);
    QCOMPARE(shown.pixel(432, 155), Red);   // 3^x at x = 1
    QCOMPARE(shown.pixel(432, 177), Black); // the first curve is still there
    QCOMPARE(QAccessible::queryAccessibleInterface(&picture())->text(QAccessible::Description),
             QStringLiteral("Osa x od minus 3 do 3, osa y od minus 10 do 10. Graf 1: a = 2, černá. "
                            "Graf 2: a = 3, červená."));

    press("Button4");
    QVERIFY(!picture().isVisible());
    QCOMPARE(fieldTexts(form()), QStringList(5));
}

void WaylandSmokeTest::rejectedInput()
{
    setFields(form(), {"1,5", "-3", "3", "-10", "10"});
    BoxWatcher watcher(&form(), pressKey(Qt::Key_Return));
    press("Button1");
    QVERIFY(watcher.seen.opened);
    QCOMPARE(watcher.seen.text, QStringLiteral("Chybně zadaný údaj a"));
    QCOMPARE(watcher.seen.buttons, QStringList{"OK"});
    QVERIFY(picture().image().isNull());
}

// "O programu" shows the about window modally: while it is up, a click on "Kreslení" does
// nothing; Esc closes it.
void WaylandSmokeTest::aboutWindowIsModal()
{
    auto *drawButton = control<QPushButton>(form(), "Button1");
    const QPoint onDraw = drawButton->mapTo(&form(), drawButton->rect().center());
    QWidget *modal = nullptr;
    bool drawnMeanwhile = true;
    bool closedByEsc = false;
    withAboutWindow([&](TForm2 &about) {
        modal = QApplication::activeModalWidget();
        QTest::mouseClick(form().windowHandle(), Qt::LeftButton, {}, onDraw);
        drawnMeanwhile = !picture().image().isNull();
        QTest::keyClick(about.focusWidget() ? about.focusWidget() : &about, Qt::Key_Escape);
        closedByEsc = !about.isVisible();
    });

    QCOMPARE(modal, aboutWindow());
    QVERIFY(!drawnMeanwhile);
    QVERIFY(closedByEsc);
    QTest::mouseClick(form().windowHandle(), Qt::LeftButton, {}, onDraw);
    QVERIFY(!picture().image().isNull());
}

void WaylandSmokeTest::closeAnsweredNo()
{
    BoxWatcher watcher(&form(), clickButton(QMessageBox::No));
    press("Button3");
    QVERIFY(watcher.seen.opened);
    QCOMPARE(watcher.seen.text, QStringLiteral("Opravdu chcete skončit?"));
    QVERIFY(form().isVisible());
}

void WaylandSmokeTest::closeAnsweredYesEndsTheProgram()
{
    BoxWatcher watcher(&form(), pressKey(Qt::Key_Return));
    QTimer::singleShot(0, &form(), [&] { press("Button3"); });
    // Only if the loop fails to end: a way out with a status the test refuses.
    QTimer::singleShot(20000, &form(), [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(watcher.seen.opened);
    QVERIFY(!form().isVisible());
}

KRIVKOMER_TEST_MAIN(WaylandSmokeTest)
#include "WaylandSmokeTest.moc"
