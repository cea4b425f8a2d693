// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/PlotImage.h"

#include <QTest>

// Runs twice: as it is, and on a screen scaled by QT_SCALE_FACTOR.
class PlotImageTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void emptyUntilFirstUse();
    void bitmapInDevicePixels();
    void firstLabelsInWindowText();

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

QTEST_MAIN(PlotImageTest)
#include "PlotImageTest.moc"
