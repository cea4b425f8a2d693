// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTesting.h"

#include "ui/PlotImage.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QDialog>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

using namespace testing;

namespace {

// The help text, line by line; line 18 is the credit line.
const QStringList HelpLines = {
    "     Program vykresluje grafy exponenciálních funkcí. Funkce jsou barevně odlišeny ",
    "pro maximálně 10 grafů, vykreslování dalších grafů pak už pokračuje stejnou barvou ",
    "jako u posledního grafu, osy mají vždy barvu podle naposled vykresleného grafu.",
    "     Měřítka na osách je nutno volit symetricky, z důvodů zobrazení je nutné volit meze ",
    "na ose x:  Xmin>=-3, Xmax<=3, což ale není až zase tak na závadu, protože cílem je spíš",
    "porovnat grafy funkcí pro různá a. ",
    "",
    "Volby:",
    "",
    "Kreslení - po zadání všech údajů se vykreslí graf.",
    "Nové zadání - volíme pouze jinou hodnotu a, při této volbě nelze volit jiná měřítka na "
    "osách,",
    "                       pak volba Kreslení .",
    "Mazání - možno začít vše od začátku včetně jiných měřítek os, po zadání údajů stiskněte ",
    "              tlačítko Kreslení.",
    "Konec - ukončení aplikace.",
    "",
    "",
    "Krivkomer, autoři: vývojový tým Krivkomer",
    "",
};

enum class Route { KonecClicked, KonecBySpace, Escape, WindowSystem };

} // namespace

Q_DECLARE_METATYPE(Route)

// The about window, opened from the main window's menu as the user opens it.
class AboutWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void helpText();
    void controls_data();
    void controls();
    void window();
    void tabOrder();
    void closing_data();
    void closing();
    void editsOutliveTheShowing();
    void keyboardRoundTrip();
    void mainWindowTakesNoInputMeanwhile();
    void builtAtTheFirstShowing();

private:
    // Chooses "O programu", runs `whileOpen` inside the window's modal loop, and returns once
    // the window has closed; closes it if `whileOpen` did not, so that a failure cannot hang.
    void showAbout(const std::function<void()> &whileOpen);
    QPlainTextEdit *memo() const { return control<QPlainTextEdit>(*about, "Memo1"); }

    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> about;
};

void AboutWindowTest::init()
{
    form = std::make_unique<TForm1>();
    about = std::make_unique<TForm2>();
    form->setAboutWindow(about.get());
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void AboutWindowTest::cleanup()
{
    form.reset();
    about.reset();
}

void AboutWindowTest::showAbout(const std::function<void()> &whileOpen)
{
    bool ran = false;
    QTimer::singleShot(0, about.get(), [&] {
        if (QTest::qWaitForWindowActive(about.get()))
            whileOpen();
        ran = true;
        if (about->isVisible())
            about->reject();
    });
    form->menuBar()->actions().at(0)->trigger();
    QVERIFY(ran);
    QVERIFY(!about->isVisible());
}

void AboutWindowTest::helpText()
{
    QCOMPARE(memo()->toPlainText().split(u'\n'), HelpLines);
    QCOMPARE(memo()->document()->blockCount(), HelpLines.size());
}

void AboutWindowTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("Memo1") << "Memo1"
                           << "QPlainTextEdit" << QRect(8, 8, 449, 249);
    QTest::newRow("Button1") << "Button1"
                             << "QPushButton" << QRect(392, 264, 65, 25);
}

void AboutWindowTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);

    QWidget *widget = control(*about, name);
    QCOMPARE(widget->metaObject()->className(), kind);
    QCOMPARE(widget->parentWidget(), about.get());
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(widget->font().pixelSize(), 11);
}

void AboutWindowTest::window()
{
    QCOMPARE(about->windowTitle(), QStringLiteral("O programu"));
    QCOMPARE(control<QPushButton>(*about, "Button1")->text(), QStringLiteral("Konec"));
    QCOMPARE(about->palette().color(QPalette::Window),
             QApplication::palette("QPushButton").color(QPalette::Button));

    // Its own place on the screen, and the outer size counts the frame.
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about.get()));
    QTRY_COMPARE(about->frameGeometry(), QRect(144, 121, 478, 330));
    QVERIFY(about->minimumSize() != about->maximumSize());

    // The text wraps at the memo's width, and no line of it runs beyond that width; in the
    // face chosen for it, every line of the help text, the credit line too, is in view.
    QPlainTextEdit *text = memo();
    QCOMPARE(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    const int room = text->viewport()->width();
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            QVERIFY(layout->lineAt(i).naturalTextWidth() <= room);
    }
    const QTextBlock credit = text->document()->findBlockByNumber(17);
    QVERIFY(!credit.text().isEmpty());
    QTextCursor atCredit(credit);
    atCredit.movePosition(QTextCursor::EndOfBlock);
    QVERIFY2(text->cursorRect(atCredit).bottom() < text->viewport()->height(),
             "the credit line is out of view");
}

// The memo takes the focus first; Tab leads to "Konec" and back, rather than into the text.
void AboutWindowTest::tabOrder()
{
    QStringList order;
    showAbout([&] {
        for (int i = 0; i < 3; ++i) {
            order << about->focusWidget()->objectName();
            QTest::keyClick(about->focusWidget(), Qt::Key_Tab);
        }
    });
    QCOMPARE(order, (QStringList{"Memo1", "Button1", "Memo1"}));
    QCOMPARE(memo()->toPlainText().split(u'\n'), HelpLines);
}

void AboutWindowTest::closing_data()
{
    QTest::addColumn<Route>("route");
    QTest::newRow("Konec clicked") << Route::KonecClicked;
    QTest::newRow("Konec by Tab and Space") << Route::KonecBySpace;
    QTest::newRow("Esc in the text") << Route::Escape;
    QTest::newRow("close box of the title bar") << Route::WindowSystem;
}

// Every way out closes the window at once, without a question, and the main window is as
// the user left it.
void AboutWindowTest::closing()
{
    QFETCH(Route, route);

    setFields(*form, {"2", "-2", "2", "-5", "5"});
    QTest::mouseClick(control<QPushButton>(*form, "Button1"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(*form, "Button2"), Qt::LeftButton);
    QTest::keyClicks(control<QLineEdit>(*form, "Edit1"), "3");
    auto *area = control<PlotImage>(*form, "obrazek");
    const QImage picture = area->image();
    const QStringList texts = fieldTexts(*form);
    QList<bool> readOnly;
    for (const QString &name : FieldNames)
        readOnly << control<QLineEdit>(*form, name)->isReadOnly();

    bool closedAtOnce = false;
    bool questionAsked = false;
    showAbout([&] {
        BoxWatcher watcher(about.get(), clickButton(QMessageBox::No));
        auto *konec = control<QPushButton>(*about, "Button1");
        switch (route) {
        case Route::KonecClicked:
            QTest::mouseClick(konec, Qt::LeftButton);
            break;
        case Route::KonecBySpace:
            QTest::keyClick(about->focusWidget(), Qt::Key_Tab);
            QTest::keyClick(about->focusWidget(), Qt::Key_Space);
            break;
        case Route::Escape:
            QTest::keyClick(memo(), Qt::Key_Escape);
            break;
        case Route::WindowSystem:
            about->windowHandle()->close();
            break;
        }
        closedAtOnce = !about->isVisible();
        questionAsked = watcher.seen.opened;
    });
    QVERIFY(closedAtOnce);
    QVERIFY(!questionAsked);

    QCOMPARE(fieldTexts(*form), texts);
    for (qsizetype i = 0; i < FieldNames.size(); ++i)
        QCOMPARE(control<QLineEdit>(*form, FieldNames[i])->isReadOnly(), readOnly[i]);
    QCOMPARE(area->image(), picture);
    QVERIFY(area->isVisible());
    QCOMPARE(form->focusWidget(), control<QLineEdit>(*form, "Edit1"));
}

// The same window serves every showing, so what the user typed is still there.
void AboutWindowTest::editsOutliveTheShowing()
{
    showAbout([&] {
        QTest::keyClick(memo(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(memo(), "Upraveno.");
        QTest::mouseClick(control<QPushButton>(*about, "Button1"), Qt::LeftButton);
    });
    QStringList shown;
    showAbout([&] { shown = memo()->toPlainText().split(u'\n'); });
    QCOMPARE(shown, HelpLines.first(18) + QStringList{"Upraveno."});
}

// Alt takes the menu bar, Enter chooses "O programu", Esc closes it: the focus is back on the
// control that had it, so the user can go on from the keyboard.
void AboutWindowTest::keyboardRoundTrip()
{
    auto *draw = control<QPushButton>(*form, "Button1");
    draw->setFocus();
    QTest::keyClick(draw, Qt::Key_Alt, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), form->menuBar());

    bool opened = false;
    QTimer::singleShot(0, about.get(), [&] {
        opened = QTest::qWaitForWindowActive(about.get());
        QTest::keyClick(memo(), Qt::Key_Escape);
        if (about->isVisible())
            about->reject();
    });
    QTest::keyClick(form->menuBar(), Qt::Key_Return);
    QVERIFY(opened);
    QVERIFY(!about->isVisible());
    QCOMPARE(form->focusWidget(), draw);
}

// While the about window is open, a click on "Kreslení" does nothing; afterwards it draws.
void AboutWindowTest::mainWindowTakesNoInputMeanwhile()
{
    auto *draw = control<QPushButton>(*form, "Button1");
    const QPoint onDraw = draw->mapTo(form.get(), draw->rect().center());
    auto *area = control<PlotImage>(*form, "obrazek");

    QWidget *modal = nullptr;
    bool drawnMeanwhile = true;
    showAbout([&] {
        modal = QApplication::activeModalWidget();
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, onDraw);
        drawnMeanwhile = !area->image().isNull();
    });
    QCOMPARE(modal, about.get());
    QVERIFY(!drawnMeanwhile);

    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, onDraw);
    QVERIFY(!area->image().isNull());
}

// Started as the program starts it, with no about window handed over, the main window builds
// one at the first "O programu" and shows that same window every time after.
void AboutWindowTest::builtAtTheFirstShowing()
{
    TForm1 main;
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QList<QWidget *> shown;
    for (int showing = 0; showing < 2; ++showing) {
        QTimer::singleShot(0, &main, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            shown << modal;
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
        });
        main.menuBar()->actions().at(0)->trigger();
    }
    QCOMPARE(shown.size(), 2);
    QVERIFY(qobject_cast<TForm2 *>(shown[0]));
    QCOMPARE(shown[1], shown[0]);
    QVERIFY(!shown[0]->isVisible());
}

QTEST_MAIN(AboutWindowTest)
#include "AboutWindowTest.moc"
