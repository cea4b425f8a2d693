// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/canvas/PlotImage.h"

#include <QBackingStore>
#include <QTest>

// Runs three times: as it is, and on screens scaled by QT_SCALE_FACTOR, twice and by one and a
// half.
class PlotImageTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void emptyUntilFirstUse();
    void bitmapInDevicePixels();
    void firstLabelsInWindowText();
    void shownSizeIsWhatTheScreenShows_data();
    void shownSizeIsWhatTheScreenShows();

private:
    std::unique_ptr<PlotImage> area;
};

void PlotImageTest::init()
{
    area = std::make_unique<PlotImage>();
    area->setGeometry(40, 40, 649, 441);
    area->setEnabled(false); // as on the main window
    area->show();
    QVERIFY(QTest::qWaitForWindowExposed(area.get()));
}

void PlotImageTest::cleanup()
{
    area.reset();
}

void PlotImageTest::emptyUntilFirstUse()
{
    QVERIFY(area->image().isNull());
    area->canvas();
    QVERIFY(!area->image().isNull());
}

// The frame of a draw follows the screen's scale, so a one-pixel line is one screen pixel.
void PlotImageTest::bitmapInDevicePixels()
{
    const qreal ratio = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
    QCOMPARE(area->devicePixelRatio(), ratio);
    const QSize expected = QSize(649, 441) * ratio;

    QCOMPARE(area->sizeInPixels(), expected);
    area->canvas();
    const QImage image = area->image();
    QCOMPARE(image.size(), expected);
    const QRgb white = qRgb(255, 255, 255);
    for (QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)})
        QCOMPARE(image.pixel(corner), white);
}

// The area is disabled, yet the labels of the first draw take the normal window text colour,
// not the greyed one.
void PlotImageTest::firstLabelsInWindowText()
{
    QPalette palette = area->palette();
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(0, 0, 255));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(0, 0, 255));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0, 255, 0));
    area->setPalette(palette);

    plot::Canvas &canvas = area->canvas();
    canvas.setFontSize(24); // stems wide enough for pixels of the full colour
    canvas.TextOut(10, 10, "HH");
    const QImage image = area->image().copy(0, 0, 100, 60);
    bool windowText = false;
    bool greyed = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            windowText |= image.pixel(x, y) == qRgb(0, 0, 255);
            greyed |= qGreen(image.pixel(x, y)) > qRed(image.pixel(x, y));
        }
    QVERIFY(windowText);
    QVERIFY(!greyed);
}

void PlotImageTest::shownSizeIsWhatTheScreenShows_data()
{
    QTest::addColumn<QPoint>("at"); // in the window, in pixels of its layout
    QTest::newRow("the window's corner") << QPoint(0, 0);
    QTest::newRow("as in the main window") << QPoint(128, 93);
    QTest::newRow("odd both ways") << QPoint(41, 41);
}

// The bitmap's pixels the screen shows, from the area's top left: all of them at a whole scale;
// at 150 % a row or a column less where the area's far edge falls between device pixels.
void PlotImageTest::shownSizeIsWhatTheScreenShows()
{
    QFETCH(QPoint, at);

    QWidget window;
    window.setGeometry(40, 40, 800, 560);
    PlotImage *inWindow = new PlotImage(&window);
    inWindow->setGeometry(QRect(at, QSize(649, 441)));
    plot::Canvas &canvas = inWindow->canvas();
    canvas.setBrushColor({255, 0, 0});
    canvas.FillRect({0, 0, 5000, 5000});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The red rows and columns of the window's backing store, from where the area begins.
    const qreal ratio = window.devicePixelRatio();
    const QPoint origin(qRound(at.x() * ratio), qRound(at.y() * ratio));
    const auto redFrom = [&](QPoint step) {
        const auto *screen = dynamic_cast<const QImage *>(window.backingStore()->paintDevice());
        int count = 0;
        for (QPoint p = origin;
             screen && screen->rect().contains(p) && screen->pixel(p) == qRgb(255, 0, 0); p += step)
            ++count;
        return count;
    };
    const QSize shown = inWindow->shownSizeInPixels();
    QTRY_COMPARE(redFrom({1, 0}), shown.width());
    QCOMPARE(redFrom({0, 1}), shown.height());
    const QSize bitmap = inWindow->sizeInPixels();
    QVERIFY(shown.width() >= bitmap.width() - 1 && shown.width() <= bitmap.width());
    QVERIFY(shown.height() >= bitmap.height() - 1 && shown.height() <= bitmap.height());
    if (ratio == qRound(ratio))
        QCOMPARE(shown, bitmap);
}

QTEST_MAIN(PlotImageTest)
#include "PlotImageTest.moc"
