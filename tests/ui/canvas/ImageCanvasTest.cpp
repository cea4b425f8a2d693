// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/canvas/ImageCanvas.h"
#include "ui/widgets/WindowFonts.h"

#include <QTest>

#include <algorithm>
#include <climits>
#include <functional>
#include <initializer_list>

using CanvasCall = std::function<void(ImageCanvas &)>;

Q_DECLARE_METATYPE(plot::Rect)
Q_DECLARE_METATYPE(CanvasCall)

namespace {

const QSize BitmapSize(649, 441);
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
constexpr plot::Rgb Red{255, 0, 0};
constexpr plot::Rgb Blue{0, 0, 255};
constexpr plot::Rgb Yellow{255, 255, 0};

QRgb toQRgb(plot::Rgb color)
{
    return qRgb(color.red, color.green, color.blue);
}

// Pixels in reading order: row by row, left to right.
void sortPixels(QList<QPoint> &pixels)
{
    std::sort(pixels.begin(), pixels.end(),
              [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
    pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
}

QList<QPoint> points(std::initializer_list<QPoint> list)
{
    QList<QPoint> pixels(list);
    sortPixels(pixels);
    return pixels;
}

QList<QPoint> pixelsIn(std::initializer_list<QRect> rects)
{
    QList<QPoint> pixels;
    for (const QRect &rect : rects)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                pixels.append(QPoint(x, y));
    sortPixels(pixels);
    return pixels;
}

QList<QPoint> pixelsWhere(const QImage &image, const std::function<bool(QRgb)> &test)
{
    QList<QPoint> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixel(x, y)))
                pixels.append(QPoint(x, y));
    return pixels;
}

QList<QPoint> paintedPixels(const QImage &image)
{
    return pixelsWhere(image, [](QRgb pixel) { return pixel != White; });
}

QRect boundsOf(const QList<QPoint> &pixels)
{
    QRect bounds;
    for (QPoint pixel : pixels)
        bounds |= QRect(pixel, QSize(1, 1));
    return bounds;
}

// The cell that TextOut paints, made solid by writing the text in the brush colour.
QRect textCell(qreal devicePixelRatio, int points, const QString &text)
{
    ImageCanvas canvas(BitmapSize, Qt::black, devicePixelRatio);
    if (points > 0)
        canvas.setFontSize(points);
    canvas.setBrushColor(Blue);
    canvas.setFontColor(Blue);
    canvas.TextOut(10, 10, text.toStdString());
    return boundsOf(paintedPixels(canvas.image()));
}

} // namespace

class ImageCanvasTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsWhiteWithABlackPenAndTheGivenFontColor();
    void copiesOfTheImageKeepTheirPixels_data();
    void copiesOfTheImageKeepTheirPixels();
    void linePixels_data();
    void linePixels();
    void curveStepsToFarRows_data();
    void curveStepsToFarRows();
    void farLinesPaintExactlyTheirVisiblePart_data();
    void farLinesPaintExactlyTheirVisiblePart();
    void textSitsOnAnOpaqueBoxAndMovesThePositionPastIt_data();
    void textSitsOnAnOpaqueBoxAndMovesThePositionPastIt();
    void textSizeIsInPointsAtTheScreensScale();
    void textFarAwayPaintsNothing_data();
    void textFarAwayPaintsNothing();
    void veryLongTextIsDrawnWhereItCrossesTheBitmap();
    void textPastTheRightEdgeIsLeftOut();
    void fillRectIsClipped_data();
    void fillRectIsClipped();
};

void ImageCanvasTest::initTestCase()
{
    useStandInsForMsSansSerif(); // the labels' face, as the main window has it
}

void ImageCanvasTest::startsWhiteWithABlackPenAndTheGivenFontColor()
{
    ImageCanvas canvas(BitmapSize, QColor(0, 0, 255));
    QCOMPARE(canvas.image().size(), BitmapSize);
    QCOMPARE(canvas.image().format(), QImage::Format_RGB32);
    QVERIFY(paintedPixels(canvas.image()).isEmpty());

    canvas.LineTo(3, 0); // from the first position, the origin
    QCOMPARE(paintedPixels(canvas.image()), points({{0, 0}, {1, 0}, {2, 0}}));
    QCOMPARE(canvas.image().pixel(1, 0), Black);

    // On the white brush, the text is made of blends of white and the font colour alone.
    canvas.TextOut(100, 100, "10");
    const QList<QPoint> ink =
        pixelsWhere(canvas.image(), [](QRgb pixel) { return pixel != White && pixel != Black; });
    QVERIFY(!ink.isEmpty());
    bool solidInk = false;
    for (QPoint pixel : ink) {
        const QRgb color = canvas.image().pixel(pixel);
        QVERIFY2(qBlue(color) == 255 && qRed(color) == qGreen(color),
                 qPrintable(QString::number(color, 16)));
        solidInk = solidInk || qRed(color) < 100;
    }
    QVERIFY(solidInk);
}

void ImageCanvasTest::copiesOfTheImageKeepTheirPixels_data()
{
    QTest::addColumn<CanvasCall>("call");

    QTest::newRow("a line") << CanvasCall([](ImageCanvas &canvas) { canvas.LineTo(100, 100); });
    QTest::newRow("a line off the bitmap")
        << CanvasCall([](ImageCanvas &canvas) { canvas.LineTo(100, -100); });
    QTest::newRow("a 2 px line") << CanvasCall([](ImageCanvas &canvas) {
        canvas.setPenWidth(2);
        canvas.LineTo(100, 100);
    });
    QTest::newRow("text") << CanvasCall([](ImageCanvas &canvas) { canvas.TextOut(10, 10, "x"); });
    QTest::newRow("a filled rectangle") << CanvasCall([](ImageCanvas &canvas) {
        canvas.setBrushColor(Red);
        canvas.FillRect({300, 300, 310, 310});
    });
}

// The window shows copies of the image; drawing must not reach into them.
void ImageCanvasTest::copiesOfTheImageKeepTheirPixels()
{
    QFETCH(CanvasCall, call);

    ImageCanvas canvas(BitmapSize, Qt::black);
    const QImage before = canvas.image();
    call(canvas);

    QVERIFY(paintedPixels(before).isEmpty());
    QVERIFY(!paintedPixels(canvas.image()).isEmpty());
}

void ImageCanvasTest::linePixels_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QList<QPoint>>("expected");

    // The end point is never painted for the lines the program draws: the axes and the
    // ticks go rightward or downward.
    QTest::newRow("right") << 1 << QPoint(10, 10) << QPoint(14, 10)
                           << points({{10, 10}, {11, 10}, {12, 10}, {13, 10}});
    QTest::newRow("down") << 1 << QPoint(10, 10) << QPoint(10, 14)
                          << points({{10, 10}, {10, 11}, {10, 12}, {10, 13}});
    QTest::newRow("x tick") << 1 << QPoint(108, 218) << QPoint(108, 224)
                            << pixelsIn({QRect(108, 218, 1, 6)});
    QTest::newRow("y tick") << 1 << QPoint(321, 199) << QPoint(327, 199)
                            << pixelsIn({QRect(321, 199, 6, 1)});
    QTest::newRow("down right") << 1 << QPoint(10, 10) << QPoint(13, 13)
                                << points({{10, 10}, {11, 11}, {12, 12}});
    QTest::newRow("up right") << 1 << QPoint(10, 13) << QPoint(13, 10)
                              << points({{10, 13}, {11, 12}, {12, 11}});
    QTest::newRow("one step") << 1 << QPoint(0, 0) << QPoint(1, 0) << points({{0, 0}});
    QTest::newRow("zero length") << 1 << QPoint(5, 5) << QPoint(5, 5) << QList<QPoint>();
    QTest::newRow("zero length, 2 px pen") << 2 << QPoint(5, 5) << QPoint(5, 5) << QList<QPoint>();
    QTest::newRow("ends on the last column and row")
        << 1 << QPoint(645, 437) << QPoint(648, 440)
        << points({{645, 437}, {646, 438}, {647, 439}});
}

void ImageCanvasTest::linePixels()
{
    QFETCH(int, width);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QList<QPoint>, expected);

    ImageCanvas canvas(BitmapSize, Qt::black);
    canvas.setPenColor(Red);
    canvas.setPenWidth(width);
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());

    QCOMPARE(paintedPixels(canvas.image()), expected);
    for (QPoint pixel : expected)
        QCOMPARE(canvas.image().pixel(pixel), toQRgb(Red));

    // The end is the next line's start.
    canvas.setPenColor(Blue);
    canvas.setPenWidth(1);
    canvas.LineTo(to.x(), to.y() + 1);
    if (QRect(QPoint(), BitmapSize).contains(to))
        QCOMPARE(canvas.image().pixel(to), toQRgb(Blue));
}

void ImageCanvasTest::curveStepsToFarRows_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("firstRow"); // the rows the step crosses on the bitmap
    QTest::addColumn<int>("lastRow");

    QTest::newRow("up to a far row") << QPoint(300, 200) << QPoint(301, -4'000'000) << 0 << 199;
    QTest::newRow("down from a far row") << QPoint(301, -4'000'000) << QPoint(302, 200) << 0 << 199;
    QTest::newRow("down to a far row") << QPoint(300, 200) << QPoint(301, 4'000'000) << 201 << 440;
}

// A step of the curve to a point clamped far above or below the picture, or back from it: the
// two-pixel pen crosses every row between the near point and the edge, two pixels wide beside
// the step's columns, and paints nothing else but its round end around the near point.
void ImageCanvasTest::curveStepsToFarRows()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, firstRow);
    QFETCH(int, lastRow);

    ImageCanvas canvas(BitmapSize, Qt::black);
    canvas.setPenWidth(2);
    canvas.MoveTo(from.x(), from.y());
    canvas.LineTo(to.x(), to.y());
    const QList<QPoint> painted = paintedPixels(canvas.image());

    const QPoint nearEnd = std::abs(from.y()) < std::abs(to.y()) ? from : to;
    const QRect roundEnd(nearEnd - QPoint(2, 2), QSize(5, 5));
    for (int y = firstRow; y <= lastRow; ++y) {
        QList<int> columns;
        for (QPoint pixel : painted)
            if (pixel.y() == y)
                columns << pixel.x();
        if (roundEnd.contains(QPoint(nearEnd.x(), y)) && columns.size() > 2)
            continue; // the round end widens the line here
        QVERIFY2(columns.size() == 2 && columns[1] == columns[0] + 1 &&
                     columns[0] >= std::min(from.x(), to.x()) - 1 &&
                     columns[1] <= std::max(from.x(), to.x()) + 1,
                 qPrintable(QStringLiteral("row %1 is not two pixels beside the step").arg(y)));
    }
    for (QPoint pixel : painted)
        QVERIFY2((pixel.y() >= firstRow && pixel.y() <= lastRow) || roundEnd.contains(pixel),
                 qPrintable(QStringLiteral("(%1, %2) is painted").arg(pixel.x()).arg(pixel.y())));
}

void ImageCanvasTest::farLinesPaintExactlyTheirVisiblePart_data()
{
    // Each line runs from anchor + first * direction to anchor + last * direction. Steps along
    // a line depend only on its direction, so the part near the bitmap is the same as that of
    // the line cut down to a few hundred pixels either side of the anchor.
    QTest::addColumn<int>("width");
    QTest::addColumn<QPoint>("direction");
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("last");

    // The only lines of the picture that reach far beyond it are the curve's, which rises or
    // falls to rows clamped four million rows away, in its pen at scales 1, 1.5 and 2.
    QTest::newRow("the curve's pen, rising four million rows out of the picture")
        << 2 << QPoint(1, -8) << QPoint(300, 220) << qint64(0) << qint64(500'000);
    QTest::newRow("the curve's pen at scale 1.5, falling from four million rows above")
        << 3 << QPoint(1, 8) << QPoint(300, 220) << qint64(-500'000) << qint64(0);
    QTest::newRow("the curve's pen at scale 2, falling four million rows below it")
        << 4 << QPoint(1, 8) << QPoint(300, 220) << qint64(0) << qint64(500'000);
}

void ImageCanvasTest::farLinesPaintExactlyTheirVisiblePart()
{
    QFETCH(int, width);
    QFETCH(QPoint, direction);
    QFETCH(QPoint, anchor);
    QFETCH(qint64, first);
    QFETCH(qint64, last);

    const auto pointAt = [&](qint64 multiple) {
        const qint64 x = anchor.x() + multiple * direction.x();
        const qint64 y = anchor.y() + multiple * direction.y();
        return std::pair(x, y);
    };
    const auto [fromX, fromY] = pointAt(first);
    const auto [toX, toY] = pointAt(last);
    for (qint64 coordinate : {fromX, fromY, toX, toY})
        QVERIFY(coordinate >= INT_MIN && coordinate <= INT_MAX);

    ImageCanvas far(BitmapSize, Qt::black);
    far.setPenWidth(width);
    far.MoveTo(int(fromX), int(fromY));
    far.LineTo(int(toX), int(toY));

    // The same line, ends at most 800 pixels from the anchor, drawn whole into a large bitmap.
    const qint64 reach = 800 / std::max(std::abs(direction.x()), std::abs(direction.y())) + 1;
    const auto [nearFromX, nearFromY] = pointAt(std::clamp(first, -reach, reach));
    const auto [nearToX, nearToY] = pointAt(std::clamp(last, -reach, reach));
    const QRect span =
        QRect(QPoint(int(std::min(nearFromX, nearToX)), int(std::min(nearFromY, nearToY))),
              QPoint(int(std::max(nearFromX, nearToX)), int(std::max(nearFromY, nearToY))))
            .adjusted(-width, -width, width, width);
    ImageCanvas whole(span.size(), Qt::black);
    whole.setPenWidth(width);
    whole.MoveTo(int(nearFromX) - span.left(), int(nearFromY) - span.top());
    whole.LineTo(int(nearToX) - span.left(), int(nearToY) - span.top());

    QList<QPoint> expected;
    for (QPoint pixel : paintedPixels(whole.image())) {
        pixel += span.topLeft();
        if (QRect(QPoint(), BitmapSize).contains(pixel))
            expected.append(pixel);
    }
    QCOMPARE(paintedPixels(far.image()), expected);
}

void ImageCanvasTest::textSitsOnAnOpaqueBoxAndMovesThePositionPastIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<qreal>("scale");

    QTest::newRow("a digit") << QStringLiteral("0") << QPoint(329, 226) << 1.0;
    QTest::newRow("a limit label") << QStringLiteral("-10") << QPoint(334, 425) << 1.0;
    QTest::newRow("Czech") << QStringLiteral("Kreslení") << QPoint(100, 100) << 1.0;
    QTest::newRow("cut by the left edge") << QStringLiteral("-3") << QPoint(-4, 50) << 1.0;
    // At 14 pixels the face's "y" reaches a pixel past its cell, which a label written again in
    // the same place would not cover.
    QTest::newRow("a glyph past its cell, at 105 %")
        << QStringLiteral("0y") << QPoint(100, 100) << 1.05;
}

void ImageCanvasTest::textSitsOnAnOpaqueBoxAndMovesThePositionPastIt()
{
    QFETCH(QString, text);
    QFETCH(QPoint, at);
    QFETCH(qreal, scale);

    ImageCanvas canvas(BitmapSize, Qt::black, scale);
    canvas.setFontSize(10);
    canvas.setBrushColor(Yellow);
    canvas.setFontColor(Blue);
    canvas.TextOut(at.x(), at.y(), text.toStdString());
    canvas.setPenColor(Red);
    canvas.LineTo(648, at.y()); // from the position TextOut left

    // Every pixel of the box is yellow, blue or a blend of the two.
    const auto isBoxPixel = [](QRgb pixel) {
        return qRed(pixel) == qGreen(pixel) && std::abs(qRed(pixel) + qBlue(pixel) - 255) <= 1;
    };
    const QImage &image = canvas.image();
    const QList<QPoint> box = pixelsWhere(image, isBoxPixel);
    const QRect bounds = boundsOf(box);
    QCOMPARE(bounds.topLeft(), QPoint(std::max(at.x(), 0), at.y()));
    QCOMPARE(box.size(), qsizetype(bounds.width()) * bounds.height());
    QVERIFY2(bounds.height() >= 12 && bounds.height() <= 20, "10 pt is 13 pixels at 96 dpi");
    QVERIFY(std::any_of(box.begin(), box.end(),
                        [&](QPoint p) { return image.pixel(p) == toQRgb(Yellow); }));
    QVERIFY(
        std::any_of(box.begin(), box.end(), [&](QPoint p) { return qBlue(image.pixel(p)) > 200; }));

    // The line starts right after the box, on its top row, and nothing else is painted.
    QList<QPoint> line;
    for (int x = bounds.right() + 1; x < 648; ++x)
        line.append(QPoint(x, at.y()));
    QCOMPARE(pixelsWhere(image, [](QRgb pixel) { return pixel == qRgb(255, 0, 0); }), line);
    QCOMPARE(paintedPixels(image).size(), box.size() + line.size());
}

void ImageCanvasTest::textSizeIsInPointsAtTheScreensScale()
{
    const QString text = QStringLiteral("-10");
    const QRect defaultSize = textCell(1, 0, text);
    QCOMPARE(defaultSize, textCell(1, 8, text));

    const QRect tenPoints = textCell(1, 10, text);
    QVERIFY(tenPoints.height() > defaultSize.height());
    QVERIFY(tenPoints.width() > defaultSize.width());

    // On a screen scaled twice, the text takes twice the pixels; lines stay one pixel wide.
    const QRect scaled = textCell(2, 10, text);
    QVERIFY2(
        std::abs(scaled.height() - 2 * tenPoints.height()) <= 2,
        qPrintable(QStringLiteral("%1 against %2").arg(scaled.height()).arg(tenPoints.height())));
    QVERIFY2(
        std::abs(scaled.width() - 2 * tenPoints.width()) <= 3,
        qPrintable(QStringLiteral("%1 against %2").arg(scaled.width()).arg(tenPoints.width())));

    ImageCanvas canvas(BitmapSize, Qt::black, 2);
    canvas.MoveTo(10, 10);
    canvas.LineTo(20, 10);
    QCOMPARE(boundsOf(paintedPixels(canvas.image())), QRect(10, 10, 10, 1));
}

void ImageCanvasTest::textFarAwayPaintsNothing_data()
{
    // After the text, a line from the position it left to `lineTo`.
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QPoint>("lineTo");
    QTest::addColumn<QList<QPoint>>("line");

    // From beyond the right edge, the line back crosses the whole row.
    QList<QPoint> row10;
    for (int x = 0; x <= 648; ++x)
        row10.append(QPoint(x, 10));
    QList<QPoint> row20;
    for (int x = 0; x < 648; ++x)
        row20.append(QPoint(x, 20));
    QTest::newRow("past the end of the int range, where the position stays")
        << QPoint(INT_MAX - 5, 10) << QPoint(0, 10) << row10;
    QTest::newRow("at the start of the int range")
        << QPoint(INT_MIN, 20) << QPoint(648, 20) << row20;
    QTest::newRow("far above") << QPoint(300, INT_MIN) << QPoint(300, INT_MIN) << QList<QPoint>();
    QTest::newRow("far below") << QPoint(300, INT_MAX) << QPoint(300, INT_MAX) << QList<QPoint>();
    QTest::newRow("just below") << QPoint(300, 441) << QPoint(300, 441) << QList<QPoint>();
}

void ImageCanvasTest::textFarAwayPaintsNothing()
{
    QFETCH(QPoint, at);
    QFETCH(QPoint, lineTo);
    QFETCH(QList<QPoint>, line);

    ImageCanvas canvas(BitmapSize, Qt::black);
    canvas.setBrushColor(Yellow);
    canvas.TextOut(at.x(), at.y(), "-10");
    canvas.LineTo(lineTo.x(), lineTo.y());
    QCOMPARE(paintedPixels(canvas.image()), line);
}

void ImageCanvasTest::veryLongTextIsDrawnWhereItCrossesTheBitmap()
{
    const QRect cell = textCell(1, 0, QStringLiteral("8"));
    QVERIFY(cell.width() > 4);

    // A hundred thousand eights from 400,000 pixels left of the bitmap to as far right of it.
    ImageCanvas canvas(BitmapSize, Qt::black);
    canvas.setBrushColor(Blue);
    canvas.setFontColor(Blue);
    canvas.TextOut(-400'000, 100, std::string(100'000, '8'));

    QList<QPoint> band;
    for (int y = 100; y < 100 + cell.height(); ++y)
        for (int x = 0; x < BitmapSize.width(); ++x)
            band.append(QPoint(x, y));
    QCOMPARE(paintedPixels(canvas.image()), band);
}

// Ten million eights would take Qt seconds to lay out and overflow its fixed-point widths;
// only what can reach the bitmap is drawn, and that is all that shows.
void ImageCanvasTest::textPastTheRightEdgeIsLeftOut()
{
    const auto drawn = [](std::size_t length) {
        ImageCanvas canvas(BitmapSize, Qt::black);
        canvas.setFontSize(10);
        canvas.TextOut(5, 100, std::string(length, '8'));
        return canvas.image();
    };
    const QImage full = drawn(10'000'000);
    QCOMPARE(full, drawn(700));
    QCOMPARE(boundsOf(paintedPixels(full)).left(), 5);
    QCOMPARE(boundsOf(paintedPixels(full)).right(), BitmapSize.width() - 1);
}

void ImageCanvasTest::fillRectIsClipped_data()
{
    QTest::addColumn<plot::Rect>("rect");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("inside") << plot::Rect{10, 20, 30, 25} << QRect(10, 20, 20, 5);
    QTest::newRow("right and bottom are left out")
        << plot::Rect{646, 438, 648, 440} << QRect(646, 438, 2, 2);
    QTest::newRow("the window over the bitmap")
        << plot::Rect{0, 0, 800, 569} << QRect(QPoint(), BitmapSize);
    QTest::newRow("the int range")
        << plot::Rect{INT_MIN, INT_MIN, INT_MAX, INT_MAX} << QRect(QPoint(), BitmapSize);
    QTest::newRow("over the top left corner") << plot::Rect{-5, -5, 5, 5} << QRect(0, 0, 5, 5);
    QTest::newRow("empty") << plot::Rect{10, 10, 10, 20} << QRect();
    QTest::newRow("upside down") << plot::Rect{30, 30, 10, 10} << QRect();
    QTest::newRow("off the bitmap") << plot::Rect{649, 0, 900, 441} << QRect();
}

void ImageCanvasTest::fillRectIsClipped()
{
    QFETCH(plot::Rect, rect);
    QFETCH(QRect, expected);

    ImageCanvas canvas(BitmapSize, Qt::black);
    canvas.setBrushColor(Yellow);
    canvas.FillRect(rect);

    QCOMPARE(boundsOf(paintedPixels(canvas.image())), expected);
    QCOMPARE(paintedPixels(canvas.image()).size(), qsizetype(expected.width()) * expected.height());
    if (!expected.isEmpty())
        QCOMPARE(canvas.image().pixel(expected.bottomRight()), toQRgb(Yellow));
}

QTEST_MAIN(ImageCanvasTest)
#include "ImageCanvasTest.moc"
