// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTesting.h"

#include <QPushButton>

using namespace testing;

namespace {

const QStringList StartUpTexts = {"1.5", "-3", "3", "-10", "10"};
const QRgb White = qRgb(255, 255, 255);

// Where a picture has anything on it: 255 for every pixel that is not white.
QImage inkOf(const QImage &picture)
{
    QImage ink(picture.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ink.setPixel(x, y, picture.pixel(x, y) == White ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return ink;
}

bool allWhite(const QImage &picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != White)
                return false;
    return true;
}

// A point of the x axis, away from the y axis and the labels, at any scale of the screen.
QPoint onXAxis(const QImage &picture)
{
    return {picture.width() / 6, (picture.height() + 2) / 2};
}

} // namespace

// "Mazání" in the real window. Runs twice: as it is, and on a screen scaled by
// QT_SCALE_FACTOR, where the picture has more pixels than the window has logical ones.
class ErasingTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void erase_data();
    void erase();
    void erasedAreaShowsTheWindow();
    void drawRightAfterEraseIsRejected();

private:
    void checkErasedState() const;

    // The picture of a single draw of StartUpTexts in a window of its own.
    QImage singleGraph;
};

void ErasingTest::initTestCase()
{
    TForm1 fresh;
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    setFields(fresh, StartUpTexts);
    QTest::mouseClick(control<QPushButton>(fresh, "Button1"), Qt::LeftButton);
    singleGraph = control<PlotImage>(fresh, "obrazek")->image();
    QVERIFY(!singleGraph.isNull());
}

// White and hidden, all five fields empty and open, the focus in Edit1.
void ErasingTest::checkErasedState() const
{
    QVERIFY(!picture().isVisible());
    const QImage erased = picture().image();
    QCOMPARE(erased.size(), singleGraph.size());
    QVERIFY(allWhite(erased));
    QCOMPARE(fieldTexts(form()), QStringList(5, ""));
    for (const QString &name : FieldNames)
        QVERIFY2(!control<QLineEdit>(form(), name)->isReadOnly(), qPrintable(name));
    QCOMPARE(form().focusWidget(), control<QLineEdit>(form(), "Edit1"));
}

void ErasingTest::erase_data()
{
    QTest::addColumn<QStringList>("earlierBases");
    QTest::addColumn<bool>("newInputFirst");
    QTest::addColumn<QSize>("windowSize"); // empty: as it opened
    QTest::addColumn<QRgb>("nextColor");

    QTest::newRow("before any draw, which brings the bitmap into being")
        << QStringList{} << false << QSize() << qRgb(0, 0, 0);
    QTest::newRow("after three draws")
        << QStringList{"1.2", "2", "3"} << false << QSize() << qRgb(0, 0, 255);
    QTest::newRow("with the limits locked by New input")
        << QStringList{"2"} << true << QSize() << qRgb(255, 0, 0);
    QTest::newRow("window made smaller than the picture")
        << QStringList{"2"} << false << QSize(400, 300) << qRgb(255, 0, 0);
}

// The next draw after an Erase shows its own graph on white and nothing of the earlier ones,
// in the colour that follows the last one drawn.
void ErasingTest::erase()
{
    QFETCH(QStringList, earlierBases);
    QFETCH(bool, newInputFirst);
    QFETCH(QSize, windowSize);
    QFETCH(QRgb, nextColor);

    for (const QString &a : earlierBases)
        draw(QStringList{a} + StartUpTexts.sliced(1));
    if (newInputFirst)
        press("Button2");
    if (windowSize.isValid()) {
        form().resize(windowSize);
        QTRY_COMPARE(form().size(), windowSize);
    }

    press("Button4");
    checkErasedState();

    const QImage next = draw(StartUpTexts);
    QVERIFY(picture().isVisible());
    QCOMPARE(inkOf(next), inkOf(singleGraph));
    QCOMPARE(next.pixel(onXAxis(next)), nextColor);
}

// Hidden, the area shows the window's colour, as before the first draw.
void ErasingTest::erasedAreaShowsTheWindow()
{
    draw(StartUpTexts);
    press("Button4");
    const QRgb windowColor = form().palette().color(QPalette::Window).rgb();
    const QPoint topLeft = picture().mapTo(&form(), QPoint(0, 0));
    const QSize size = picture().QWidget::size();
    auto shownAt = [&](QPoint at) {
        return form()
            .screen()
            ->grabWindow(form().winId(), at.x(), at.y(), 1, 1)
            .toImage()
            .pixel(0, 0);
    };
    // Only what lies on the screen can be seen: on a scaled screen that is part of the area.
    int seen = 0;
    for (QPoint point : {QPoint(0, 0), QPoint(size.width() / 2, size.height() / 2),
                         QPoint(size.width() - 1, size.height() - 1)}) {
        const QPoint at = topLeft + point;
        if (!form().screen()->geometry().contains(form().mapToGlobal(at)))
            continue;
        QTRY_COMPARE(shownAt(at), windowColor);
        ++seen;
    }
    QVERIFY(seen > 0);
}

// An Erase leaves a empty, and the draw command turns that down before anything else.
void ErasingTest::drawRightAfterEraseIsRejected()
{
    draw(StartUpTexts);
    press("Button4");

    BoxWatcher watcher(&form(), pressKey(Qt::Key_Return));
    press("Button1");
    QVERIFY(watcher.seen.opened);
    QCOMPARE(watcher.seen.text, QStringLiteral("Chybně zadaný údaj a"));
    checkErasedState();
}

KRIVKOMER_TEST_MAIN(ErasingTest)
#include "ErasingTest.moc"
