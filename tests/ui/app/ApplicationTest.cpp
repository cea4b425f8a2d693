// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTesting.h"

#include <QMessageBox>

#include <memory>

using namespace testing;

namespace {

using MakeWindow = std::function<std::unique_ptr<QWidget>()>;

} // namespace

Q_DECLARE_METATYPE(MakeWindow)

// What the application object gives every window of the program: its icon, and Qt's texts in
// Czech.
class ApplicationTest : public QObject
{
    Q_OBJECT

private slots:
    void windowsShowTheProgramIcon_data();
    void windowsShowTheProgramIcon();
    void qtSpeaksCzech();
};

void ApplicationTest::windowsShowTheProgramIcon_data()
{
    QTest::addColumn<MakeWindow>("makeWindow");
    QTest::newRow("main window") << MakeWindow([] { return std::make_unique<TForm1>(); });
    QTest::newRow("about window") << MakeWindow([] { return std::make_unique<TForm2>(); });
    QTest::newRow("a message box") << MakeWindow(
        [] { return std::make_unique<QMessageBox>(QMessageBox::NoIcon, "Krivkomer", "Zpráva"); });
}

// The icon the window system is handed for the title bar and the task switcher: the picture
// of data/krivkomer.svg, drawn for the screen's pixels.
void ApplicationTest::windowsShowTheProgramIcon()
{
    QFETCH(MakeWindow, makeWindow);

    const std::unique_ptr<QWidget> window = makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QIcon icon = window->windowHandle()->icon();
    QVERIFY(!icon.isNull());
    for (const int size : {16, 32, 64})
        QCOMPARE(
            iconPicture(icon, QSize(size, size), window->devicePixelRatio()),
            iconPicture(dataIcon("krivkomer.svg"), QSize(size, size), window->devicePixelRatio()));
}

void ApplicationTest::qtSpeaksCzech()
{
    QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"), QStringLiteral("Vybrat vše"));
}

KRIVKOMER_TEST_MAIN(ApplicationTest)

#include "ApplicationTest.moc"
