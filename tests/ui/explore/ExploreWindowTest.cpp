// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTesting.h"

#include "ui/accessibility/Announcement.h"
#include "ui/explore/ExplorePlacement.h"
#include "ui/explore/ExploreWindow.h"

#include "plot/drawing/Colors.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QSignalSpy>
#include <QSlider>

using namespace testing;

namespace {

// QColor(r, g, b) is fully opaque, so it compares equal to QColor(pixel) read from an RGB32 image,
// whose alpha is always 0xff.
QColor colorOf(plot::Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// The pixels where the plotting area on the screen differs from its bitmap: what is painted
// over the picture.
QList<QPoint> overPicture(const QImage &screen, const QImage &bitmap)
{
    QList<QPoint> pixels;
    // Both sides go to RGB32 so that pixel() yields values in one format and a format difference
    // alone never counts as painted over.
    const QImage a = screen.convertToFormat(QImage::Format_RGB32);
    const QImage b = bitmap.convertToFormat(QImage::Format_RGB32);
    // Only the area both images share is compared; rows or columns that one image has beyond the
    // other are ignored, and an empty image gives an empty list.
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                pixels << QPoint(x, y);
    return pixels;
}

// Counts the paints of a widget.
class PaintCounter : public QObject
{
public:
    // Paints are counted only from construction on, so the counter must be made after the paints
    // that should not count.
    explicit PaintCounter(QWidget &widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the paint go through to the widget, so counting does not change
        // what is shown.
        return false;
    }
    int paints = 0;
};

} // namespace

// "Zkoumat základ" in the real main window, as its user meets it by keyboard, on the screen
// and through what Qt hands to a screen reader.
class ExploreWindowTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void commandNeedsNoGraph();
    void opensBesideTheMainWindow();
    // Each row opens the window at its starting base a = 2, clicks its keys on the slider one by
    // one, then checks the field text (decimal comma), baseText() (decimal point), the slider
    // position and the preview's a.
    void keysMoveTheBase_data();
    void keysMoveTheBase();
    void typedValue_data();
    void typedValue();
    void previewLiesOnTheCurveOfTheNextDraw();
    void previewIsNotPartOfThePicture();
    void refusedLimitsShowNoPreview_data();
    void refusedLimitsShowNoPreview();
    void heldKeysPaintOnce();
    void spokenWhereTheUserStops();
    void sliderAsAScreenReaderMeetsIt();
    void playAsksForThePreview();
    void sweepGoesAndStops();
    void escClosesAndThePreviewGoes();
    void commandsDoNothingBehindAModalWindow();
    void placement_data();
    void placement();

private:
    ExploreWindow &open();
    ExploreWindow *window() const;
    // Dereferences window(), so it may be used only once open() has made the explore window.
    template<typename Widget = QWidget>
    Widget &part(const char *name) const
    {
        return *control<Widget>(*window(), QString::fromLatin1(name));
    }
    // What the plotting area shows on the screen, in its bitmap's pixels.
    QImage screen() const
    {
        // grab() renders what the widget paints, the preview included, which is what overPicture()
        // compares against picture().image().
        return picture().grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QAction &exploreAction() const;
};

QAction &ExploreWindowTest::exploreAction() const
{
    // Searches every menu under the main window for the item's text as written, mnemonic ampersand
    // and ellipsis character included; the first match is returned.
    const auto menus = form().menuBar()->findChildren<QMenu *>();
    for (QMenu *menu : menus)
        for (QAction *action : menu->actions())
            if (action->text() == QStringLiteral("&Zkoumat základ…"))
                return *action;
    // qFatal ends the whole run, so a missing item fails loudly instead of returning a dangling
    // reference.
    qFatal("no \"Zkoumat základ…\" in the menus");
}

ExploreWindow *ExploreWindowTest::window() const
{
    // findChild searches the main window's descendants, so this is null until the first Ctrl+E and
    // finds the same window on later calls.
    return form().findChild<ExploreWindow *>();
}

ExploreWindow &ExploreWindowTest::open()
{
    // The shortcut is sent to the main window, so the test opens the window the way a keyboard
    // user does; opening again reuses the existing window.
    QTest::keyClick(&form(), Qt::Key_E, Qt::ControlModifier);
    ExploreWindow *explorer = window();
    if (!explorer)
        qFatal("Ctrl+E opened no window");
    if (!shownAndActive(explorer))
        qFatal("the window is not shown");
    return *explorer;
}

void ExploreWindowTest::commandNeedsNoGraph()
{
    QAction &action = exploreAction();
    QCOMPARE(action.shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    QVERIFY(action.isEnabled());
    // The rest of the menu waits for a graph; this one does not, nor after "Mazání".
    press("Button4");
    QVERIFY(action.isEnabled());
    ExploreWindow &explorer = open();
    QCOMPARE(explorer.windowTitle(), QStringLiteral("Zkoumat základ"));
    QVERIFY(!explorer.isModal());
    // The focus lands on the slider, so arrow and page keys act on the base straight away.
    QCOMPARE(QApplication::focusWidget(), &part<QSlider>("baseSlider"));
}

void ExploreWindowTest::opensBesideTheMainWindow()
{
    ExploreWindow &explorer = open();
    const QRect pictureOnScreen(picture().mapToGlobal(QPoint()), picture().size());
    // The headless screen is the main window's size: the window goes over it, clear of the
    // picture (placement() has the rest); scaled twice, the picture fills the screen.
    if (form().devicePixelRatio() == 1)
        QVERIFY(!explorer.frameGeometry().intersects(pictureOnScreen));
    // The expected corner comes from explorerPosition() fed with the live geometries; placement()
    // checks that same function against fixed numbers.
    QCOMPARE(explorer.frameGeometry().topLeft(),
             explorerPosition(form().frameGeometry(), pictureOnScreen,
                              explorer.frameGeometry().size(),
                              form().screen()->availableGeometry()));
    // Opened again after the user has moved it: it stays where it was put.
    explorer.move(explorer.pos() + QPoint(5, 7));
    const QPoint moved = explorer.pos();
    // A second Ctrl+E must not recompute the position, or the user's move by (5, 7) would be lost.
    open();
    QCOMPARE(explorer.pos(), moved);
}

void ExploreWindowTest::keysMoveTheBase_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("baseText");
    QTest::addColumn<int>("position");

    // The window opens at a = 2, position 651 (log10 2 = 0.30103).
    QTest::newRow("as opened") << QList<int>{} << "2"
                               << "2" << 651;
    // The slider maps 0…1000 onto log10 a from −1 to 1, position = 500 · (log10 a + 1): a = 0.1
    // gives 0, 10 gives 1000, 1 gives 500.
    QTest::newRow("Home: the left end") << QList<int>{Qt::Key_Home} << "0,1"
                                        << "0.1" << 0;
    QTest::newRow("End: the right end") << QList<int>{Qt::Key_End} << "10"
                                        << "10" << 1000;
    QTest::newRow("1: the turning point") << QList<int>{Qt::Key_1} << "1"
                                          << "1" << 500;
    // One step from the left end is position 1, log10 a = −0.998, so a = 10^−0.998 = 0.100462.
    QTest::newRow("Right: a fine step") << QList<int>{Qt::Key_Home, Qt::Key_Right} << "0,100462"
                                        << "0.100462" << 1;
    QTest::newRow("Left at the left end stays") << QList<int>{Qt::Key_Home, Qt::Key_Left} << "0,1"
                                                << "0.1" << 0;
    // From 651 PgUp lands on 700, the next multiple of 50, not 701; log10 a = 0.4 gives 2.51189.
    QTest::newRow("PgUp: the next tenth of a decade") << QList<int>{Qt::Key_PageUp} << "2,51189"
                                                      << "2.51189" << 700;
    // PgDn from 651 drops to 650, the multiple of 50 below, log10 a = 0.3, a = 1.99526.
    QTest::newRow("PgDn: the tenth below") << QList<int>{Qt::Key_PageDown} << "1,99526"
                                           << "1.99526" << 650;
    QTest::newRow("Up and Down as Right and Left")
        << QList<int>{Qt::Key_1, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down} << "1,00462"
        << "1.00462" << 501;
}

void ExploreWindowTest::keysMoveTheBase()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, shown);
    QFETCH(QString, baseText);
    QFETCH(int, position);
    ExploreWindow &explorer = open();
    for (int key : keys)
        QTest::keyClick(&part<QSlider>("baseSlider"), Qt::Key(key));
    QCOMPARE(part<QLineEdit>("baseValue").text(), shown);
    QCOMPARE(explorer.baseText(), baseText);
    QCOMPARE(part<QSlider>("baseSlider").value(), position);
    QVERIFY(explorer.preview());
    // QCOMPARE's relative tolerance for doubles would not accept 10^0.4 = 2.511886… for 2.51189,
    // so the preview is built from the base as written.
    QCOMPARE(double(explorer.preview()->params.a), baseText.toDouble());
}

void ExploreWindowTest::typedValue_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("baseText");
    QTest::addColumn<QString>("words");

    // Both the point and the shown comma are accepted; baseText() keeps the typed form, and the
    // words show the value with a comma.
    QTest::newRow("the program's syntax") << "1.5"
                                          << "1.5"
                                          << "a = 1,5: roste, celá v obrázku.";
    QTest::newRow("the shown comma") << "0,5"
                                     << "0.5"
                                     << "a = 0,5: klesá, celá v obrázku.";
    // A typed value may go beyond the slider's upper end of 10 and still gives a preview.
    QTest::newRow("beyond the slider") << "20"
                                       << "20"
                                       << "a = 20: roste, opouští obrázek nahoře u x = 0,77.";
    QTest::newRow("zero") << "0"
                          << "0"
                          << "a = 0: pro x < 0 není definována, v x = 0 je 1, pro x > 0 je 0, "
                             "celá v obrázku.";
    // A negative base keeps its text but gets the same message the draw gives, and no preview.
    QTest::newRow("negative: the draw's message") << "-2"
                                                  << "-2"
                                                  << "Chybně zadaný údaj a";
    QTest::newRow("no number") << "abc"
                               << "abc"
                               << "Chybně zadaný údaj a";
}

void ExploreWindowTest::typedValue()
{
    QFETCH(QString, typed);
    QFETCH(QString, baseText);
    QFETCH(QString, words);
    ExploreWindow &explorer = open();
    // Limits of ±1 for the case beyond the slider, so that its curve leaves the picture.
    if (typed == QLatin1String("20")) {
        control<QLineEdit>(form(), "Edit4")->setText("-1");
        control<QLineEdit>(form(), "Edit5")->setText("1");
    }
    auto &value = part<QLineEdit>("baseValue");
    value.setFocus();
    // Selecting the opening "2" first makes the typed keys replace it instead of appending to it.
    value.selectAll();
    QTest::keyClicks(&value, typed);
    QCOMPARE(explorer.baseText(), baseText);
    QCOMPARE(part<QLabel>("previewWords").text(), words);
    // A preview exists exactly when the words are not an error message.
    QCOMPARE(explorer.preview().has_value(), !words.startsWith(QStringLiteral("Chybně")));
}

// The dashes lie on the curve that "Nakreslit" then draws, in the colour it draws it in; the
// gaps between them leave most of that curve clear.
void ExploreWindowTest::previewLiesOnTheCurveOfTheNextDraw()
{
    press("Button1"); // a = 1.5 in black: the next draw is red
    ExploreWindow &explorer = open();
    QTest::keyClick(&part<QSlider>("baseSlider"), Qt::Key_PageUp); // 2.51189
    // Repaints are only queued by the key; processing events lets the preview reach the screen
    // before it is grabbed.
    QApplication::processEvents();
    // The bitmap holds only drawn graphs, so every pixel where the screen differs from it belongs
    // to the preview.
    const QImage before = picture().image();
    const QList<QPoint> dashes = overPicture(screen(), before);
    // More than 100 differing pixels shows a real dashed curve was painted, not a stray pixel or
    // two.
    QVERIFY(dashes.size() > 100);
    const QImage shown = screen();
    for (const QPoint &p : dashes)
        QCOMPARE(QColor(shown.pixel(p)), colorOf(plot::colors::Red));

    // Enter in the explore window draws the current base, as "Nakreslit" would.
    QTest::keyClick(&explorer, Qt::Key_Return);
    QCOMPARE(control<QLineEdit>(form(), "Edit1")->text(), QStringLiteral("2.51189"));
    // The narrow field shows the base from its first digit, not its last ones.
    QCOMPARE(control<QLineEdit>(form(), "Edit1")->cursorPosition(), 0);
    const QImage after = picture().image();
    // Pixels that changed with the draw and are red: the newly drawn curve, against which the
    // dashes are measured.
    QList<QPoint> curve; // the new graph's pixels
    for (const QPoint &p : overPicture(after, before))
        if (QColor(after.pixel(p)) == colorOf(plot::colors::Red))
            curve << p;
    // Each dash pixel must now be red in the bitmap, so the preview lay exactly on the curve that
    // was drawn.
    for (const QPoint &p : dashes)
        QVERIFY2(QColor(after.pixel(p)) == colorOf(plot::colors::Red),
                 qPrintable(QStringLiteral("a dash's pixel (%1, %2) is off the drawn curve")
                                .arg(p.x())
                                .arg(p.y())));
    // Dashed: a good part of the curve is gap.
    QVERIFY2(dashes.size() < curve.size() * 4 / 5,
             qPrintable(QStringLiteral("%1 of %2").arg(dashes.size()).arg(curve.size())));

    // The preview goes on from the same base, in the colour after.
    QApplication::processEvents();
    QCOMPARE(explorer.baseText(), QStringLiteral("2.51189"));
    // Compared against the bitmap after the draw, so the red curve now drawn is not counted as
    // preview.
    const QList<QPoint> next = overPicture(screen(), after);
    QVERIFY(!next.isEmpty());
    for (const QPoint &p : next)
        QCOMPARE(QColor(screen().pixel(p)), colorOf(plot::colors::Green));
}

void ExploreWindowTest::previewIsNotPartOfThePicture()
{
    press("Button1");
    open();
    QApplication::processEvents();
    // The preview must be on the screen first, or the checks below would pass trivially.
    QVERIFY(!overPicture(screen(), picture().image()).isEmpty());
    const QString description = picture().accessibleDescription();
    // The copy action is found by its object name and triggered directly, so no menu has to be
    // opened.
    form().findChild<QAction *>(QStringLiteral("Kopirovatobrazek1"))->trigger();
    const QImage copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    // The clipboard gets the bitmap, not the grabbed screen, so the dashes are left out.
    QCOMPARE(copied, picture().image().convertToFormat(QImage::Format_RGB32));
    // The description a screen reader gets is unchanged by the preview.
    QCOMPARE(picture().accessibleDescription(), description);
}

void ExploreWindowTest::refusedLimitsShowNoPreview_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("words");

    // Each row breaks one limit field in its own way: out of range, not a number, empty, or a
    // number cut short after "e".
    QTest::newRow("Xmin") << "Edit4"
                          << "-4"
                          << "Chybně zadaný údaj Xmin, Xmin>=-3";
    QTest::newRow("Xmax") << "Edit5"
                          << "x"
                          << "Chybně zadaný údaj Xmax, Xmax<=3";
    QTest::newRow("Ymin") << "Edit6"
                          << ""
                          << "Chybně zadaný údaj Ymin";
    QTest::newRow("Ymax") << "Edit7"
                          << "1e"
                          << "Chybně zadaný údaj Ymax";
}

void ExploreWindowTest::refusedLimitsShowNoPreview()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, words);
    press("Button1");
    ExploreWindow &explorer = open();
    QApplication::processEvents();
    QVERIFY(!overPicture(screen(), picture().image()).isEmpty());
    auto *limit = control<QLineEdit>(form(), field);
    const QString before = limit->text();
    // setText sends no key events; processing events lets the explore window see the change before
    // it is checked.
    limit->setText(text);
    QApplication::processEvents();
    QCOMPARE(part<QLabel>("previewWords").text(), words);
    QVERIFY(!explorer.preview());
    // No preview means nothing at all is painted over the bitmap.
    QVERIFY(overPicture(screen(), picture().image()).isEmpty());
    QVERIFY(!part<QPushButton>("playButton").isEnabled());
    // Back again: the preview is back.
    limit->setText(before);
    QApplication::processEvents();
    QVERIFY(explorer.preview());
    QVERIFY(!overPicture(screen(), picture().image()).isEmpty());
}

// A held key: every step is taken, and the picture is painted once for all of them.
void ExploreWindowTest::heldKeysPaintOnce()
{
    press("Button1");
    ExploreWindow &explorer = open();
    QApplication::processEvents();
    // Made after the opening paint has been processed, so only paints caused by the 30 steps
    // count.
    PaintCounter counter(picture());
    auto &slider = part<QSlider>("baseSlider");
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(&slider, Qt::Key_Right, Qt::NoModifier);
    // The key clicks only ask for repaints; none happens until events are processed.
    QCOMPARE(counter.paints, 0);
    QApplication::processEvents();
    // The 30 queued repaints merge into exactly one paint.
    QCOMPARE(counter.paints, 1);
    // Each step moves one position: 651 + 30 = 681.
    QCOMPARE(slider.value(), 651 + 30);
    QVERIFY(explorer.preview());
}

void ExploreWindowTest::spokenWhereTheUserStops()
{
    ExploreWindow &explorer = open();
    auto &announcement = part<Announcement>("announcement");
    // QTRY is needed because the announcement is made only after a delay.
    QTRY_COMPARE(announcement.message(), QStringLiteral("a = 2: roste, celá v obrázku."));
    auto &slider = part<QSlider>("baseSlider");
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(&slider, Qt::Key_Left);
        // Each pause is a quarter of the delay, so every step comes before the announcement of the
        // one before it is due.
        QTest::qWait(ExploreWindow::SpeechDelayMs / 4);
    }
    // Not yet: the steps came faster than the wait.
    QCOMPARE(announcement.message(), QStringLiteral("a = 2: roste, celá v obrázku."));
    // Five Left steps end at 646, log10 a = 646/500 − 1 = 0.292, a = 10^0.292 = 1.95884: only
    // where the user stopped is spoken.
    QTRY_COMPARE(announcement.message(), QStringLiteral("a = 1,95884: roste, celá v obrázku."));
    QCOMPARE(explorer.baseText(), QStringLiteral("1.95884"));
    // The words in the window use the program's shown numbers; the spoken ones, words.
    QTest::keyClick(&slider, Qt::Key_Home);
    // The label writes the minus sign as U+2212, the way the program shows numbers.
    QCOMPARE(part<QLabel>("previewWords").text(),
             QStringLiteral("a = 0,1: klesá, vstupuje do obrázku shora u x = \u22121."));
    QTRY_COMPARE(announcement.message(),
                 QStringLiteral("a = 0,1: klesá, vstupuje do obrázku shora u x = minus 1."));
    // The label's accessible name is the spoken form, so a screen reader reading it hears "minus"
    // too.
    QCOMPARE(accessible(&part<QLabel>("previewWords"))->text(QAccessible::Name),
             announcement.message());
}

void ExploreWindowTest::sliderAsAScreenReaderMeetsIt()
{
    open();
    auto &slider = part<QSlider>("baseSlider");
    QAccessibleInterface *face = accessible(&slider);
    QCOMPARE(face->role(), QAccessible::Slider);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("a = 2"));
    // The description gives the slider's range once, while the name follows the base.
    QCOMPARE(face->text(QAccessible::Description), QStringLiteral("Základ od 0,1 do 10"));
    QTest::keyClick(&slider, Qt::Key_PageUp);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("a = 2,51189"));
    // No number with a decimal point for a screen reader to say at every step.
    QVERIFY(!face->valueInterface());
}

void ExploreWindowTest::playAsksForThePreview()
{
    ExploreWindow &explorer = open();
    // The sound itself is the sound tests' (tests/ui/sound, tests/e2e/sound_playback.sh).
    QObject::disconnect(&explorer, &ExploreWindow::playRequested, &form(), nullptr);
    QSignalSpy asked(&explorer, &ExploreWindow::playRequested);
    // A button's key clicks it as a mouse would, the press shown a moment first.
    QTest::keyClick(&explorer, Qt::Key_P, Qt::AltModifier);
    // QTRY because Alt+P animates the press and emits the signal only afterwards.
    QTRY_COMPARE(asked.size(), 1);
    // Enter on the focused button presses it, as in a dialog; elsewhere Enter draws.
    QSignalSpy drawn(&explorer, &ExploreWindow::drawRequested);
    part<QPushButton>("playButton").setFocus();
    QTest::keyClick(&part<QPushButton>("playButton"), Qt::Key_Return);
    // Enter on the focused button emits at once, with no animation, so a plain QCOMPARE suffices.
    QCOMPARE(asked.size(), 2);
    QCOMPARE(drawn.size(), 0);
    // The request carries the preview itself: the base 2 and the same rows the window holds.
    const auto preview = asked.at(0).at(0).value<plot::PreviewCurve>();
    QCOMPARE(double(preview.params.a), 2.0);
    QCOMPARE(preview.rows, explorer.preview()->rows);
}

void ExploreWindowTest::sweepGoesAndStops()
{
    ExploreWindow &explorer = open();
    auto &sweep = part<QPushButton>("sweepButton");
    QTest::keyClick(&explorer, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(explorer.isAnimating());
    QVERIFY(sweep.isChecked());
    // QTRY waits until the sweep has carried the base past position 100.
    QTRY_VERIFY(explorer.base() && explorer.base()->position > 100);
    // Esc stops the sweep and leaves the window open; the same key starts and stops it too.
    QTest::keyClick(&explorer, Qt::Key_Escape);
    QVERIFY(!explorer.isAnimating());
    QVERIFY(!sweep.isChecked());
    QVERIFY(explorer.isVisible());
    const int stoppedAt = explorer.base()->position;
    QTest::qWait(50);
    // After 50 ms the position is unchanged, so nothing goes on moving the base after Esc.
    QCOMPARE(explorer.base()->position, stoppedAt);
    QTest::keyClick(&explorer, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(explorer.isAnimating());
    // The same Alt+A that started the sweep stops it.
    QTest::keyClick(&explorer, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(!explorer.isAnimating());
}

void ExploreWindowTest::escClosesAndThePreviewGoes()
{
    press("Button1");
    ExploreWindow &explorer = open();
    QApplication::processEvents();
    QVERIFY(!overPicture(screen(), picture().image()).isEmpty());
    QTest::keyClick(&explorer, Qt::Key_Escape);
    QVERIFY(!explorer.isVisible());
    // Hiding the window takes the preview off the screen too.
    QVERIFY(overPicture(screen(), picture().image()).isEmpty());
    // And back with Ctrl+E, at the base it had.
    QTest::keyClick(&part<QSlider>("baseSlider"), Qt::Key_End);
    // The main window must be active again for the Ctrl+E in open() to reach it and for open() to
    // find the explore window active.
    form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form()));
    open();
    QApplication::processEvents();
    QVERIFY(!overPicture(screen(), picture().image()).isEmpty());
}

void ExploreWindowTest::commandsDoNothingBehindAModalWindow()
{
    ExploreWindow &explorer = open();
    QSignalSpy drawn(&explorer, &ExploreWindow::drawRequested);
    QSignalSpy played(&explorer, &ExploreWindow::playRequested);
    // The box is parented to the main window and made application-modal below, so it blocks input
    // to both windows.
    QMessageBox box(QMessageBox::Information, "", "", QMessageBox::Ok, &form());
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // click() reaches the buttons whatever the modality, so the counts stay zero only if the
    // explore window itself ignores its commands while a modal window is up.
    part<QPushButton>("drawButton").click();
    part<QPushButton>("playButton").click();
    part<QPushButton>("sweepButton").click();
    QCOMPARE(drawn.size(), 0);
    QCOMPARE(played.size(), 0);
    QVERIFY(!explorer.isAnimating());
    QVERIFY(!part<QPushButton>("sweepButton").isChecked());
    box.close();
}

void ExploreWindowTest::placement_data()
{
    QTest::addColumn<QRect>("mainFrame");
    QTest::addColumn<QRect>("picture");
    QTest::addColumn<QSize>("outerSize");
    QTest::addColumn<QPoint>("expected");

    // A main window like the program's: the picture in its upper right part.
    const QRect main(20, 50, 900, 600);
    const QRect picture(260, 80, 649, 441);
    // Main frame spans x 20…920; 920 + 300 = 1220 fits the 1280 screen, so the window sits at the
    // right edge, aligned with the frame's top.
    QTest::newRow("room on the right") << main << picture << QSize(300, 150) << QPoint(920, 50);
    // Shifted by 340 the frame ends at 1260, too far right; on the left 360 − 300 = 60.
    QTest::newRow("no room on the right: the left")
        << main.translated(340, 0) << picture.translated(340, 0) << QSize(300, 150)
        << QPoint(60, 50);
    // Neither 1200 + 300 nor 200 − 300 fits, so below: y = 50 + 600 = 650.
    QTest::newRow("neither side: below") << QRect(200, 50, 1000, 600) << QRect(540, 80, 649, 441)
                                         << QSize(300, 150) << QPoint(200, 650);
    // Below would start at x = −100, off the screen, so x is clamped to 0.
    QTest::newRow("below, kept on the screen")
        << QRect(-100, 50, 1500, 600) << QRect(740, 80, 649, 441) << QSize(300, 150)
        << QPoint(0, 650);
    // Below would end at 900 + 150 = 1050 > 1024, so above: y = 300 − 150 = 150.
    QTest::newRow("neither side nor below: above")
        << QRect(200, 300, 1000, 600) << QRect(540, 330, 649, 441) << QSize(300, 150)
        << QPoint(200, 150);
    // The frame fills the screen; left of the picture 400 − 300 = 100 fits, at the picture's top y
    // = 100.
    QTest::newRow("no room around the window: left of the picture, over the window")
        << QRect(0, 0, 1280, 1024) << QRect(400, 100, 649, 441) << QSize(300, 150)
        << QPoint(100, 100);
    // Left (100 − 300) and right (1200 + 300) fail; below the picture y = 100 + 441 = 541.
    QTest::newRow("nor left of it: below the picture")
        << QRect(0, 0, 1280, 1024) << QRect(100, 100, 1100, 441) << QSize(300, 150)
        << QPoint(100, 541);
    // The picture leaves no room; the bottom-left corner, y = 1024 − 150 = 874.
    QTest::newRow("the picture fills the screen: the corner that hides least")
        << QRect(0, 0, 1280, 1024) << QRect(0, 0, 1280, 1000) << QSize(300, 150) << QPoint(0, 874);
}

void ExploreWindowTest::placement()
{
    QFETCH(QRect, mainFrame);
    QFETCH(QRect, picture);
    QFETCH(QSize, outerSize);
    QFETCH(QPoint, expected);
    // Every row is placed on the same 1280 × 1024 screen.
    const QRect screen(0, 0, 1280, 1024);
    QCOMPARE(explorerPosition(mainFrame, picture, outerSize, screen), expected);
}

KRIVKOMER_TEST_MAIN(ExploreWindowTest)
#include "ExploreWindowTest.moc"
