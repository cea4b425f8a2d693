// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fakes.h"

#include "plot/drawing/DrawCommand.h"
#include "ui/canvas/ImageCanvas.h"

#include <QTest>

#include <deque>

namespace {

constexpr plot::Rgb Yellow{255, 255, 0};
constexpr plot::Rgb White{255, 255, 255};

// The canvas all yellow, with a white brush: whatever a label's box covers turns white.
void paintYellow(ImageCanvas &canvas, QSize size)
{
    canvas.setBrushColor(Yellow);
    canvas.FillRect({0, 0, size.width(), size.height()});
    canvas.setBrushColor(White);
}

// The bounds of the white pixels joined to `start`.
QRect whiteAround(const QImage &image, QPoint start)
{
    const QRgb white = qRgb(255, 255, 255);
    QRect bounds;
    if (!image.rect().contains(start) || image.pixel(start) != white)
        return bounds;
    QImage seen(image.size(), QImage::Format_Mono);
    seen.fill(0);
    std::deque<QPoint> queue{start};
    seen.setPixel(start, 1);
    while (!queue.empty()) {
        const QPoint p = queue.front();
        queue.pop_front();
        bounds |= QRect(p, QSize(1, 1));
        for (QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint next = p + step;
            if (image.rect().contains(next) && !seen.pixelIndex(next) &&
                image.pixel(next) == white) {
                seen.setPixel(next, 1);
                queue.push_back(next);
            }
        }
    }
    return bounds;
}

} // namespace

// On a scaled screen the labels' text grows with the screen; each label's box must still lie
// whole inside the picture and clear of the x axis.
class LabelPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void labelsAreWholeAndClearOfTheAxis_data();
    void labelsAreWholeAndClearOfTheAxis();
};

void LabelPlacementTest::labelsAreWholeAndClearOfTheAxis_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("scale 1") << qreal(1);
    QTest::newRow("scale 1.5") << qreal(1.5);
    QTest::newRow("scale 2") << qreal(2);
}

void LabelPlacementTest::labelsAreWholeAndClearOfTheAxis()
{
    QFETCH(qreal, scale);
    const QSize size = QSize(649, 441) * scale;

    // Where the labels go, and what they say, as the draw hands them to a canvas.
    fakes::Form form;
    form.setTexts("1", "-3", "3", "-10", "10"); // a flat curve, far from every label
    fakes::PlotArea recorded;
    recorded.areaWidth = size.width();
    recorded.areaHeight = size.height();
    recorded.areaScale = scale;
    std::int32_t GraphCount = 0;
    plot::drawCommand(form.fields(), form.messageBox, recorded, GraphCount);

    ImageCanvas canvas(size, Qt::black, scale);
    paintYellow(canvas, size);
    fakes::PlotArea area;
    area.areaWidth = size.width();
    area.areaHeight = size.height();
    area.areaScale = scale;
    area.drawOn = &canvas;
    plot::drawCommand(form.fields(), form.messageBox, area, GraphCount);
    const QImage picture = canvas.image();
    const int axisRow = (size.height() + 2) / 2;

    int labels = 0;
    for (const fakes::Call &call : recorded.recorder.calls) {
        if (call.op != fakes::Op::TextOut)
            continue;
        ++labels;
        // The same text alone, well inside a canvas of its own: its whole box.
        ImageCanvas alone(size, Qt::black, scale);
        paintYellow(alone, size);
        alone.setFontSize(call.state.fontSize);
        alone.TextOut(20, 20, call.text);
        const QRect whole = whiteAround(alone.image(), QPoint(20, 20)).translated(-20, -20);
        QVERIFY(whole.width() > 0);

        const QPoint at(call.x, call.y);
        const QRect box = whiteAround(picture, at);
        const QString label = QString::fromStdString(call.text);
        QVERIFY2(box == whole.translated(at),
                 qPrintable(QStringLiteral("\"%1\" at (%2, %3) shows %4 x %5 of %6 x %7")
                                .arg(label)
                                .arg(at.x())
                                .arg(at.y())
                                .arg(box.width())
                                .arg(box.height())
                                .arg(whole.width())
                                .arg(whole.height())));
        QVERIFY2(picture.rect().contains(box), qPrintable(label));
        QVERIFY2(box.bottom() < axisRow || box.top() > axisRow, qPrintable(label));
    }
    QCOMPARE(labels, 7);
}

QTEST_MAIN(LabelPlacementTest)
#include "LabelPlacementTest.moc"
