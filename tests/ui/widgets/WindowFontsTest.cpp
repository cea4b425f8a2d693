// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTesting.h"

#include "ui/widgets/WindowFonts.h"

#include <QMenu>

using namespace testing;

// The window's font for the first layouts while a form is built: the widgets show what they
// showed before, and the rest of the program keeps the application's font.
class WindowFontsTest : public QObject
{
    Q_OBJECT

private slots:
    void firstLayoutsLeaveTheApplicationFont();
    void mainWindowMenuKeepsTheApplicationFont();
};

void WindowFontsTest::firstLayoutsLeaveTheApplicationFont()
{
    const QFont applicationFont = QGuiApplication::font();
    QWidget window;
    QFont windowFont = window.font();
    windowFont.setFamilies({QStringLiteral("MS Sans Serif")});
    windowFont.setPixelSize(13);
    window.setFont(windowFont);
    QLineEdit *field = nullptr;
    QMenu *menu = nullptr;
    {
        const FirstLayoutsIn firstLayouts(window, windowFont);
        QCOMPARE(QGuiApplication::font(), windowFont);
        field = new QLineEdit(QStringLiteral("1.5"), &window);
        menu = new QMenu(&window); // a window of its own, which takes no font from `window`
    }
    QCOMPARE(QGuiApplication::font(), applicationFont);
    QCOMPARE(field->font(), windowFont);
    QCOMPARE(menu->font(), QApplication::font(menu));
    QCOMPARE(menu->font().family(), applicationFont.family());
    // A widget made afterwards gets what it always got.
    QMenu later(&window);
    QCOMPARE(menu->font(), later.font());
}

// The Graf menu of the main window, built while the window's font stood in for the
// application's, opens in the font every other menu of the program has.
void WindowFontsTest::mainWindowMenuKeepsTheApplicationFont()
{
    TForm1 form;
    QMenu *graf = control<QMenu>(form, QStringLiteral("Graf1"));
    QMenu other;
    QCOMPARE(graf->font(), other.font());
    QVERIFY(graf->font().family() != QStringLiteral("MS Sans Serif"));
}

KRIVKOMER_TEST_MAIN(WindowFontsTest)

#include "WindowFontsTest.moc"
