// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTesting.h"

#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include <climits>

using namespace testing;

// The main window read back from the live widget tree.
class MainWindowLayoutTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void colors();
    void entryFields();
    void window();
    void controlsKeepTheirPlacesOnResize();
    void tabOrder();
    void startState();
    void menu();
};

void MainWindowLayoutTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixelHeight");
    QTest::addColumn<bool>("bold");

    // These strings are compared with the exact class name from metaObject, so a subclass of the
    // expected kind would fail.
    const char *const label = "QLabel", *const edit = "QLineEdit", *const button = "QPushButton";
    // The name is used twice, as the row tag and as the first column.
    auto row = [](const char *name, const char *kind, QRect geometry, const QString &text,
                  int pixelHeight, bool bold) {
        QTest::newRow(name) << name << kind << geometry << text << pixelHeight << bold;
    };
    // In the order of creation.
    row("Label1", label, {8, 74, 57, 16}, "Zadejte a", 13, false);
    // The title is the only label at 16 px; the two hint labels use 11 px and the rest 13 px.
    row("Label4", label, {312, 8, 237, 20}, "Graf exponenciální funkce y=a^x", 16, false);
    // A PlotImage matches none of the three casts in controls(), so its shown text is empty.
    row("obrazek", "PlotImage", {128, 72, 649, 441}, "", 13, false);
    row("Label5", label, {8, 114, 29, 16}, "Xmin", 13, false);
    row("Label6", label, {8, 155, 33, 16}, "Xmax", 13, false);
    row("Label9", label, {8, 195, 30, 16}, "Ymin", 13, false);
    row("Label10", label, {8, 235, 34, 16}, "Ymax", 13, false);
    // This long text has to fit in 648 px at 11 px, which the width check in controls() enforces.
    row("Label7", label, {128, 32, 648, 13},
        "Pro správné zobrazení os je třeba dvojice mezí Xmin, Xmax a Ymin, Ymax zadávat "
        "symetricky vzhledem k počátku soustavy souřadnic 0. ",
        11, false);
    row("Label2", label, {128, 48, 484, 13},
        "Pro nastavené hodnoty je vhodné volit a<=10. Barva os odpovídá barvě naposled "
        "nakresleného grafu.",
        11, false);
    row("Edit1", edit, {72, 72, 41, 24}, "1.5", 13, false);
    // The buttons are the only bold controls.
    row("Button1", button, {8, 336, 73, 33}, "Kreslení", 13, true);
    row("Button2", button, {8, 384, 97, 33}, "Nové zadání", 13, true);
    row("Button3", button, {8, 480, 65, 33}, "Konec", 13, true);
    row("Edit4", edit, {72, 112, 41, 24}, "-3", 13, false);
    row("Edit5", edit, {72, 152, 41, 24}, "3", 13, false);
    row("Edit6", edit, {72, 192, 41, 24}, "-10", 13, false);
    row("Edit7", edit, {72, 232, 41, 24}, "10", 13, false);
    row("Button4", button, {8, 432, 73, 33}, "Mazání", 13, true);
}

void MainWindowLayoutTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(int, pixelHeight);
    QFETCH(bool, bold);

    QWidget *widget = control(form(), name);
    QCOMPARE(widget->metaObject()->className(), kind);
    // The geometries in the table are relative to the central widget, so every control must be its
    // direct child.
    QCOMPARE(widget->parentWidget(), form().centralWidget());
    QCOMPARE(widget->geometry(), geometry);
    // isVisibleTo checks visibility relative to the form, whether or not the form itself is on
    // screen.
    QVERIFY(widget->isVisibleTo(&form()));
    // The font compared is the family asked for, even where the platform draws with another face.
    QCOMPARE(widget->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(widget->font().pixelSize(), pixelHeight);
    QCOMPARE(widget->font().bold(), bold);

    QString shown;
    if (auto *label = qobject_cast<QLabel *>(widget))
        shown = label->text();
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        shown = edit->text();
    else if (auto *push = qobject_cast<QPushButton *>(widget))
        shown = push->text();
    QCOMPARE(shown, text);
    // Whatever face stands in for MS Sans Serif, no text runs out of its box.
    QVERIFY2(widget->fontMetrics().horizontalAdvance(shown) <= widget->contentsRect().width(),
             qPrintable(QString("%1 px of text in %2 px")
                            .arg(widget->fontMetrics().horizontalAdvance(shown))
                            .arg(widget->contentsRect().width())));
}

void MainWindowLayoutTest::colors()
{
    // The window background is taken from the palette the application gives QMenu.
    QCOMPARE(form().palette().color(QPalette::Window),
             QApplication::palette("QMenu").color(QPalette::Window));
    QCOMPARE(form().palette().color(QPalette::WindowText),
             QApplication::palette().color(QPalette::WindowText));

    auto *title = control<QLabel>(form(), "Label4");
    // The title is red on (192, 192, 192). autoFillBackground is what makes that background get
    // painted; the other labels stay transparent over the form's colour.
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(title->palette().color(QPalette::Window), QColor(192, 192, 192));
    QVERIFY(title->autoFillBackground());
    for (const char *name : {"Label1", "Label7"}) {
        auto *label = control<QLabel>(form(), name);
        QVERIFY(!label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::Window),
                 form().palette().color(QPalette::Window));
    }
}

// Plain single-line fields, editable, with no length limit.
void MainWindowLayoutTest::entryFields()
{
    for (const QString &name : FieldNames) {
        auto *edit = control<QLineEdit>(form(), name);
        QCOMPARE(edit->maxLength(), INT_MAX);
        QVERIFY(!edit->isReadOnly());
        QCOMPARE(edit->echoMode(), QLineEdit::Normal);
    }
    auto *edit = control<QLineEdit>(form(), "Edit1");
    // 100000 characters must come back unchanged, so nothing cuts the text short.
    const QString longText(100000, u'9');
    edit->setText(longText);
    QCOMPARE(edit->text(), longText);
}

void MainWindowLayoutTest::window()
{
    QCOMPARE(form().windowTitle(), QStringLiteral("Krivkomer"));
    QCOMPARE(form().font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(form().font().pixelSize(), 13);
    // The outer size counts the frame, which this platform draws two pixels wide.
    QCOMPARE(form().frameGeometry(), QRect(3, 3, 800, 569));
    // The inner width is less than the 800 px outer width because the frame is counted outside it.
    QVERIFY(form().geometry().width() < 800);
    // Sizeable, with the usual buttons.
    QVERIFY(form().minimumSize() != form().maximumSize());
    QVERIFY(form().windowFlags() & Qt::Window);
    QVERIFY(!(form().windowFlags() & Qt::MSWindowsFixedSizeDialogHint));

    // The positions count from the top of the client area, under the menu bar, and the whole
    // layout, the plotting area included, is in sight.
    QWidget *client = form().centralWidget();
    // QRect::bottom is top + height − 1, so the client area starts at the first pixel row under
    // the bar.
    QCOMPARE(client->geometry().top(), form().menuBar()->geometry().bottom() + 1);
    // On failure, the message names the child that sticks out.
    for (QWidget *child : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        QVERIFY2(client->rect().contains(child->geometry()), qPrintable(child->objectName()));
}

void MainWindowLayoutTest::controlsKeepTheirPlacesOnResize()
{
    QWidget *client = form().centralWidget();
    // The same child list is read before and after, so the two geometry lists line up entry by
    // entry.
    const auto children = client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QList<QRect> before;
    for (QWidget *child : children)
        before << child->geometry();
    // The window is made both larger and smaller. QTRY_COMPARE waits because the window system may
    // apply a resize later.
    for (QSize size : {QSize(1000, 700), QSize(400, 300)}) {
        form().resize(size);
        QTRY_COMPARE(form().size(), size);
        QList<QRect> after;
        for (QWidget *child : children)
            after << child->geometry();
        // Every control keeps its absolute geometry, so nothing moves or stretches with the
        // window.
        QCOMPARE(after, before);
    }
}

// Tab and Shift+Tab as the user presses them.
void MainWindowLayoutTest::tabOrder()
{
    // There are ten entries from Edit1 back to Edit1, so nine Tab presses go round the whole
    // cycle. The plotting area is absent because it takes no focus.
    const QStringList order = {"Edit1", "Button1", "Button2", "Button3", "Edit4",
                               "Edit5", "Edit6",   "Edit7",   "Button4", "Edit1"};
    // The list starts from the current focus, which must already be Edit1.
    QStringList forward{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(forward, order);

    QStringList backward{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < order.size(); ++i) {
        // After nine Shift+Tab presses from Edit1, reversing the visited names must give the same
        // forward order.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward << QApplication::focusWidget()->objectName();
    }
    std::reverse(backward.begin(), backward.end());
    QCOMPARE(backward, order);

    // A field reached by Tab offers its whole text for overtyping.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Leaving Edit1 and coming back by Shift+Tab must select its whole text again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    auto *edit1 = control<QLineEdit>(form(), "Edit1");
    QCOMPARE(QApplication::focusWidget(), edit1);
    QCOMPARE(edit1->selectedText(), edit1->text());
}

// The focus starts in Edit1 with its text selected, so typing replaces it; the plotting area
// holds no picture.
void MainWindowLayoutTest::startState()
{
    auto *edit1 = control<QLineEdit>(form(), "Edit1");
    QCOMPARE(QApplication::focusWidget(), edit1);
    // At start, "1.5" is selected, so typing "2" replaces it completely.
    QCOMPARE(edit1->selectedText(), QStringLiteral("1.5"));
    QTest::keyClicks(edit1, "2");
    QCOMPARE(edit1->text(), QStringLiteral("2"));

    auto *area = control<PlotImage>(form(), "obrazek");
    QVERIFY(area->image().isNull());
    // The disabled area with NoFocus never receives keys and is skipped by Tab.
    QVERIFY(!area->isEnabled());
    QCOMPARE(area->focusPolicy(), Qt::NoFocus);
}

// One top-level item, no sub-menu; it shows the about window modally.
void MainWindowLayoutTest::menu()
{
    const QList<QAction *> items = form().menuBar()->actions();
    // The bar holds exactly two actions: Graf with its menu, and the about item.
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0]->text(), QStringLiteral("&Graf"));
    QVERIFY(items[0]->menu());
    QStringList commands;
    // Separators are skipped. Each command becomes its text, a tab and its shortcut, for example
    // "&Tisk…\tCtrl+P".
    for (const QAction *command : items[0]->menu()->actions())
        if (!command->isSeparator())
            commands << command->text() + u'\t' + command->shortcut().toString();
    QCOMPARE(commands,
             (QStringList{"&Kopírovat obrázek\tCtrl+Shift+C", "&Uložit obrázek jako…\tCtrl+S",
                          "&Tisk…\tCtrl+P", "T&abulka hodnot…\tCtrl+T", "&Přehrát grafy\tCtrl+H",
                          "&Zkoumat základ…\tCtrl+E"}));
    // "O programu" stays an item of the bar itself, without a menu.
    QCOMPARE(items[1]->objectName(), QStringLiteral("Oprogramu1"));
    QCOMPARE(items[1]->text(), QStringLiteral("O programu"));
    QVERIFY(!items[1]->menu());

    bool shownModally = false;
    withAboutWindow([&](TForm2 &about) {
        // The dialog must both be modal and be the application's active modal widget while it is
        // up.
        shownModally = about.isModal() && QApplication::activeModalWidget() == &about;
    });
    QVERIFY(shownModally);
    // Showing and closing the about window leaves the main window open.
    QVERIFY(form().isVisible());
}

KRIVKOMER_TEST_MAIN(MainWindowLayoutTest)
#include "MainWindowLayoutTest.moc"
