// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTesting.h"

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
class AboutWindowTest : public MainWindowTest
{
    Q_OBJECT

private slots:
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
    static QPlainTextEdit *memo(const TForm2 &about)
    {
        return control<QPlainTextEdit>(about, "Memo1");
    }
};

void AboutWindowTest::helpText()
{
    const TForm2 about;
    QCOMPARE(memo(about)->toPlainText().split(u'\n'), HelpLines);
    QCOMPARE(memo(about)->document()->blockCount(), HelpLines.size());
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

    const TForm2 about;
    QWidget *widget = control(about, name);
    QCOMPARE(widget->metaObject()->className(), kind);
    // Named for a screen reader: the text box has no label, and "Konec" closes only the help.
    QVERIFY(!widget->accessibleName().isEmpty() || !widget->accessibleDescription().isEmpty());
    QCOMPARE(widget->parentWidget(), &about);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(widget->font().pixelSize(), 11);
}

void AboutWindowTest::window()
{
    TForm2 about;
    QCOMPARE(about.windowTitle(), QStringLiteral("O programu"));
    QCOMPARE(control<QPushButton>(about, "Button1")->text(), QStringLiteral("Konec"));
    QCOMPARE(about.palette().color(QPalette::Window),
             QApplication::palette("QPushButton").color(QPalette::Button));

    // Its own place on the screen, and the outer size counts the frame.
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QTRY_COMPARE(about.frameGeometry(), QRect(144, 121, 478, 330));
    QVERIFY(about.minimumSize() != about.maximumSize());

    // The text wraps at the memo's width, and no line of it runs beyond that width; in the
    // face chosen for it, every line of the help text, the credit line too, is in view.
    QPlainTextEdit *text = memo(about);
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
    QStringList text;
    withAboutWindow([&](TForm2 &about) {
        for (int i = 0; i < 3; ++i) {
            order << about.focusWidget()->objectName();
            QTest::keyClick(about.focusWidget(), Qt::Key_Tab);
        }
        text = memo(about)->toPlainText().split(u'\n');
    });
    QCOMPARE(order, (QStringList{"Memo1", "Button1", "Memo1"}));
    QCOMPARE(text, HelpLines);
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

    const QImage before = draw({"2", "-2", "2", "-5", "5"});
    press("Button2");
    QTest::keyClicks(control<QLineEdit>(form(), "Edit1"), "3");
    const QStringList texts = fieldTexts(form());
    QList<bool> readOnly;
    for (const QString &name : FieldNames)
        readOnly << control<QLineEdit>(form(), name)->isReadOnly();

    bool closedAtOnce = false;
    bool questionAsked = false;
    withAboutWindow([&](TForm2 &about) {
        BoxWatcher watcher(&about, clickButton(QMessageBox::No));
        auto *konec = control<QPushButton>(about, "Button1");
        switch (route) {
        case Route::KonecClicked:
            QTest::mouseClick(konec, Qt::LeftButton);
            break;
        case Route::KonecBySpace:
            QTest::keyClick(about.focusWidget(), Qt::Key_Tab);
            QTest::keyClick(about.focusWidget(), Qt::Key_Space);
            break;
        case Route::Escape:
            QTest::keyClick(memo(about), Qt::Key_Escape);
            break;
        case Route::WindowSystem:
            about.windowHandle()->close();
            break;
        }
        closedAtOnce = !about.isVisible();
        questionAsked = watcher.seen.opened;
    });
    QVERIFY(closedAtOnce);
    QVERIFY(!questionAsked);

    QCOMPARE(fieldTexts(form()), texts);
    for (qsizetype i = 0; i < FieldNames.size(); ++i)
        QCOMPARE(control<QLineEdit>(form(), FieldNames[i])->isReadOnly(), readOnly[i]);
    QCOMPARE(picture().image(), before);
    QVERIFY(picture().isVisible());
    QCOMPARE(form().focusWidget(), control<QLineEdit>(form(), "Edit1"));
}

// The same window serves every showing, so what the user typed is still there.
void AboutWindowTest::editsOutliveTheShowing()
{
    withAboutWindow([&](TForm2 &about) {
        QTest::keyClick(memo(about), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(memo(about), "Upraveno.");
        QTest::mouseClick(control<QPushButton>(about, "Button1"), Qt::LeftButton);
    });
    QStringList shown;
    withAboutWindow([&](TForm2 &about) { shown = memo(about)->toPlainText().split(u'\n'); });
    QCOMPARE(shown, HelpLines.first(18) + QStringList{"Upraveno."});
}

// Alt takes the menu bar, Enter chooses "O programu", Esc closes it: the focus is back on the
// control that had it, so the user can go on from the keyboard.
void AboutWindowTest::keyboardRoundTrip()
{
    auto *drawButton = control<QPushButton>(form(), "Button1");
    drawButton->setFocus();
    QTest::keyClick(drawButton, Qt::Key_Alt, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), form().menuBar());
    // The last item of the menu bar, "O programu".
    QMenuBar *menuBar = form().menuBar();
    for (qsizetype i = 1; i < menuBar->actions().size(); ++i)
        QTest::keyClick(menuBar, Qt::Key_Right);
    QCOMPARE(menuBar->activeAction(), menuBar->actions().constLast());

    bool opened = false;
    QTimer::singleShot(0, &form(), [&] {
        auto *about = qobject_cast<TForm2 *>(QApplication::activeModalWidget());
        opened = about && shownAndActive(about);
        if (opened)
            QTest::keyClick(memo(*about), Qt::Key_Escape);
        if (about && about->isVisible())
            about->reject();
    });
    QTest::keyClick(form().menuBar(), Qt::Key_Return);
    QVERIFY(opened);
    QVERIFY(!aboutWindow()->isVisible());
    QCOMPARE(form().focusWidget(), drawButton);
}

// While the about window is open, a click on "Kreslení" does nothing; afterwards it draws.
void AboutWindowTest::mainWindowTakesNoInputMeanwhile()
{
    auto *drawButton = control<QPushButton>(form(), "Button1");
    const QPoint onDraw = drawButton->mapTo(&form(), drawButton->rect().center());

    QWidget *modal = nullptr;
    bool drawnMeanwhile = true;
    withAboutWindow([&](TForm2 &about) {
        modal = QApplication::activeModalWidget();
        QTest::mouseClick(form().windowHandle(), Qt::LeftButton, {}, onDraw);
        drawnMeanwhile = !picture().image().isNull();
        QCOMPARE(modal, &about);
    });
    QVERIFY(modal);
    QVERIFY(!drawnMeanwhile);

    QTest::mouseClick(form().windowHandle(), Qt::LeftButton, {}, onDraw);
    QVERIFY(!picture().image().isNull());
}

// The main window builds the about window at the first "O programu", not at start-up, and
// shows that same window every time after.
void AboutWindowTest::builtAtTheFirstShowing()
{
    QVERIFY(!aboutWindow());
    QList<QWidget *> shown;
    for (int showing = 0; showing < 2; ++showing)
        withAboutWindow([&](TForm2 &about) { shown << &about; });
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[1], shown[0]);
    QCOMPARE(aboutWindow(), shown[0]);
}

KRIVKOMER_TEST_MAIN(AboutWindowTest)
#include "AboutWindowTest.moc"
