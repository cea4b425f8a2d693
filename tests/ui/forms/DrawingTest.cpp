// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTesting.h"

#include <QPushButton>
#include <QScopeGuard>

using namespace testing;

namespace {

const QStringList StartUpTexts = {"1.5", "-3", "3", "-10", "10"};
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);

QList<QPoint> column(int x, int fromRow, int toRow)
{
    QList<QPoint> pixels;
    for (int y = fromRow; y <= toRow; ++y)
        pixels << QPoint(x, y);
    return pixels;
}

bool anyPixelIn(const QImage &image, const QRect &rect, QRgb color)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixel(x, y) == color)
                return true;
    return false;
}

} // namespace

// "Kreslení" pressed in the real window, and the pixels of the picture it leaves.
class DrawingTest : public MainWindowTest
{
    Q_OBJECT

private slots:
    void pixels_data();
    void pixels();
    void colorSequence();
    void labelsCoverEarlierCurves();
    void labelsInWindowTextOnlyOnTheFirstDraw();
    void drawShowsOnScreen();

private:
    QImage screenShotOfArea() const;
};

QImage DrawingTest::screenShotOfArea() const
{
    const QPoint topLeft = picture().mapTo(&form(), QPoint(0, 0));
    return form()
        .screen()
        ->grabWindow(form().winId(), topLeft.x(), topLeft.y(), picture().width(),
                     picture().height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

void DrawingTest::pixels_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<QPoint>>("painted");
    QTest::addColumn<QList<QPoint>>("white");

    const int tickColumns[] = {0, 108, 216, 324, 432, 540, 648};
    QList<QPoint> ticks, aboveAndBelow;
    for (int x : tickColumns) {
        ticks << column(x, 218, 223);
        if (x != 324) // the y axis runs through that one
            aboveAndBelow << QPoint(x, 217) << QPoint(x, 224);
    }
    QTest::newRow("x ticks paint rows 218 to 223") << StartUpTexts << ticks << aboveAndBelow;
    QTest::newRow("y axis covers the whole height")
        << StartUpTexts << column(324, 0, 440) << QList<QPoint>{};
    // The curve ends at (648, 146), which its last LineTo leaves unpainted; the pen's two
    // pixels at the step before cover (647, 146).
    QTest::newRow("curve of 1.5^x")
        << StartUpTexts << QList<QPoint>{{0, 214}, {324, 199}, {647, 146}}
        << QList<QPoint>{{0, 205}, {648, 135}};
    // No tick lands on the last column here, so only the axis could paint it.
    QTest::newRow("x axis stops short of the last column")
        << QStringList{"1.5", "-2.5", "2.5", "-10", "10"} << QList<QPoint>{{0, 221}, {647, 221}}
        << QList<QPoint>{{648, 221}};
    QTest::newRow("leading spaces in a are allowed")
        << QStringList{"   1.5", "-3", "3.0", "-10", "10"} << QList<QPoint>{{0, 214}, {647, 146}}
        << QList<QPoint>{};
}

void DrawingTest::pixels()
{
    QFETCH(QStringList, texts);
    QFETCH(QList<QPoint>, painted);
    QFETCH(QList<QPoint>, white);

    const QImage image = draw(texts);
    QCOMPARE(image.size(), QSize(649, 441));
    QVERIFY(picture().isVisible());
    for (QPoint pixel : painted)
        QVERIFY2(image.pixel(pixel) == Black,
                 qPrintable(QString("(%1, %2) is not black").arg(pixel.x()).arg(pixel.y())));
    for (QPoint pixel : white)
        QVERIFY2(image.pixel(pixel) == White,
                 qPrintable(QString("(%1, %2) is not white").arg(pixel.x()).arg(pixel.y())));
}

// Each draw takes the next colour; the axes and the curve wear it.
void DrawingTest::colorSequence()
{
    const QList<QRgb> expected = {qRgb(0, 0, 0),     qRgb(255, 0, 0),   qRgb(0, 128, 0),
                                  qRgb(0, 0, 255),   qRgb(255, 255, 0), qRgb(128, 128, 128),
                                  qRgb(128, 0, 128), qRgb(128, 0, 0),   qRgb(255, 0, 255),
                                  qRgb(0, 0, 0)};
    QList<QRgb> axis, curve;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QImage image = draw(StartUpTexts);
        axis << image.pixel(100, 221);
        curve << image.pixel(540, 171);
    }
    QCOMPARE(axis, expected);
    QCOMPARE(curve, expected);
}

// Every draw writes its labels on white boxes again, over whatever curves run beneath.
void DrawingTest::labelsCoverEarlierCurves()
{
    const QStringList wideRange = {"1.5", "-3", "3", "-10000", "10000"};
    // Inside the box of the Ymax label "10000", whose cell starts at (334, 2).
    const QRect insideYmaxLabel(336, 4, 20, 6);
    const QRgb red = qRgb(255, 0, 0);

    draw(wideRange);
    QImage image = draw({"1e20", "-3", "3", "-10000", "10000"}); // red, steep through the label
    QVERIFY(anyPixelIn(image, insideYmaxLabel, red));
    image = draw(wideRange);
    QVERIFY(!anyPixelIn(image, insideYmaxLabel, red));
    QVERIFY(anyPixelIn(image, insideYmaxLabel, White));
}

// The labels of the first draw take the window's text colour, which the bitmap came with;
// every later draw writes them in black.
void DrawingTest::labelsInWindowTextOnlyOnTheFirstDraw()
{
    const QRgb blue = qRgb(0, 0, 255);
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::WindowText, QColor(blue));
    QApplication::setPalette(palette);
    const auto restorePalette = qScopeGuard([] { QApplication::setPalette(QPalette()); });
    cleanup();
    init(); // a window of that palette

    // Ink of the Xmin label "-3" and of the "0" at the origin: their text is smoothed, so
    // told apart by hue.
    const QRect labels[] = {QRect(5, 226, 14, 13), QRect(329, 226, 8, 13)};
    const auto inkIn = [](const QImage &image, const QRect &label, bool blueInk) {
        for (int y = label.top(); y <= label.bottom(); ++y)
            for (int x = label.left(); x <= label.right(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                const bool grey = qRed(pixel) == qBlue(pixel) && qRed(pixel) < 160;
                const bool bluish = qBlue(pixel) > qRed(pixel) + 96;
                if (blueInk ? bluish : grey)
                    return true;
            }
        return false;
    };
    QImage image = draw(StartUpTexts);
    for (const QRect &label : labels) {
        QVERIFY(inkIn(image, label, true));
        QVERIFY(!inkIn(image, label, false));
    }
    image = draw(StartUpTexts);
    for (const QRect &label : labels) {
        QVERIFY(inkIn(image, label, false));
        QVERIFY(!inkIn(image, label, true));
    }
}

// Before the first draw the window shows through the area; after one, the screen shows the
// picture as soon as the command is back in the event loop.
void DrawingTest::drawShowsOnScreen()
{
    const QImage before = screenShotOfArea();
    const QRgb windowColor = form().palette().color(QPalette::Window).rgb();
    QCOMPARE(before.pixel(0, 0), windowColor);
    QCOMPARE(before.pixel(324, 221), windowColor);
    QCOMPARE(before.pixel(648, 440), windowColor);

    const QImage drawn = draw(StartUpTexts).convertToFormat(QImage::Format_RGB32);
    QTRY_COMPARE(screenShotOfArea(), drawn);
}

KRIVKOMER_TEST_MAIN(DrawingTest)
#include "DrawingTest.moc"
