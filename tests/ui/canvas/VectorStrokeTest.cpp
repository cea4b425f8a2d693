// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/canvas/VectorStroke.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

const QRectF Picture(0, 0, 649, 441);

QPolygon steps(std::initializer_list<QPoint> points)
{
    return QPolygon(QList<QPoint>(points));
}

// A run the way the draw hands it over: one step a pixel from `from` towards `to`.
QPolygon pixelSteps(QPoint from, QPoint to)
{
    QPolygon run{from};
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                      (to.y() > from.y()) - (to.y() < from.y()));
    for (QPoint p = from; p != to;)
        run << (p += step);
    return run;
}

// Everything of a stroke lies inside the picture, the lines' own width included: a round end
// reaches half the pen's width past a line's end, a flat one only across an axis-aligned line.
bool strokeInside(const VectorStroke &stroke, const QRectF &picture, qreal penWidth, bool round)
{
    const qreal half = penWidth / 2;
    for (const QPolygonF &line : stroke.lines)
        for (qsizetype i = 1; i < line.size(); ++i) {
            const QPointF from = line[i - 1];
            const QPointF to = line[i];
            const bool across = !round && from.y() == to.y();
            const bool down = !round && from.x() == to.x();
            const QRectF reach = QRectF(from, to).normalized().adjusted(
                across ? 0 : -half, down ? 0 : -half, across ? 0 : half, down ? 0 : half);
            if (!picture.contains(reach))
                return false;
        }
    for (const QPolygonF &area : stroke.areas)
        for (QPointF point : area)
            if (!picture.contains(point))
                return false;
    return true;
}

// The stroke drawn eight times over on a bitmap with a margin around the picture, without
// smoothing: each hi-res pixel is painted or not.
QImage rasterised(const std::function<void(QPainter &)> &draw, const QRectF &picture)
{
    constexpr int Zoom = 8;
    constexpr int Margin = 10;
    QImage image(((picture.size().toSize() + QSize(2 * Margin, 2 * Margin)) * Zoom),
                 QImage::Format_Grayscale8);
    image.fill(255);
    QPainter painter(&image);
    painter.scale(Zoom, Zoom);
    painter.translate(Margin, Margin);
    draw(painter);
    return image;
}

bool anyInk(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

// Pixels painted in `a` with none painted in `b` within one pixel of them.
int strayPixels(const QImage &a, const QImage &b)
{
    int stray = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == qRgb(255, 255, 255))
                continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = b.rect().contains(x + dx, y + dy) &&
                           b.pixel(x + dx, y + dy) != qRgb(255, 255, 255);
            stray += !near;
        }
    return stray;
}

} // namespace

class VectorStrokeTest : public QObject
{
    Q_OBJECT

private slots:
    void geometry_data();
    void geometry();
    void nothingReachesPastTheEdges_data();
    void nothingReachesPastTheEdges();
    void cutAsAClipPathWouldCut_data();
    void cutAsAClipPathWouldCut();
};

void VectorStrokeTest::geometry_data()
{
    QTest::addColumn<QPolygon>("points");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("round");
    QTest::addColumn<QList<QPolygonF>>("lines");
    QTest::addColumn<int>("areas");

    // The bitmap paints columns 0 to 647 of row 221: the unit squares from x 0 to 648, y 221
    // to 222.
    QTest::newRow("the x axis, a step a pixel, becomes one line")
        << pixelSteps({0, 221}, {648, 221}) << 1 << false
        << QList<QPolygonF>{{QPointF(0, 221.5), QPointF(648, 221.5)}} << 0;
    QTest::newRow("the y axis runs to row 442, cut at the bottom edge")
        << pixelSteps({324, 0}, {324, 442}) << 1 << false
        << QList<QPolygonF>{{QPointF(324.5, 0), QPointF(324.5, 441)}} << 0;
    QTest::newRow("an x tick") << steps({{108, 218}, {108, 224}}) << 1 << false
                               << QList<QPolygonF>{{QPointF(108.5, 218), QPointF(108.5, 224)}} << 0;
    QTest::newRow("a y tick on the top row")
        << steps({{321, 0}, {327, 0}}) << 1 << false
        << QList<QPolygonF>{{QPointF(321, 0.5), QPointF(327, 0.5)}} << 0;
    QTest::newRow("a y tick below the picture, row 442")
        << steps({{321, 442}, {327, 442}}) << 1 << false << QList<QPolygonF>{} << 0;
    QTest::newRow("leftward, the same pixels as rightward")
        << steps({{10, 5}, {5, 5}}) << 1 << false
        << QList<QPolygonF>{{QPointF(10, 5.5), QPointF(5, 5.5)}} << 0;
    // An even pen paints the pixels either side of its line.
    QTest::newRow("the curve inside, one polyline through its points")
        << steps({{10, 100}, {11, 102}, {12, 105}, {13, 105}, {14, 105}}) << 2 << true
        << QList<QPolygonF>{{QPointF(10, 100), QPointF(11, 102), QPointF(12, 105),
                             QPointF(14, 105)}}
        << 0;
    QTest::newRow("an odd round pen, half a pixel right and down")
        << steps({{10, 100}, {11, 102}}) << 3 << true
        << QList<QPolygonF>{{QPointF(10.5, 100.5), QPointF(11.5, 102.5)}} << 0;
    // Its round end would reach past column 0: the first step is cut as a shape.
    QTest::newRow("the curve from column 0")
        << steps({{0, 100}, {1, 101}, {2, 102}}) << 2 << true
        << QList<QPolygonF>{{QPointF(1, 101), QPointF(2, 102)}} << 1;
    QTest::newRow("the curve out through the top and back")
        << steps({{300, 5}, {301, -4'000'000}, {302, -4'000'000}, {303, 6}, {304, 7}}) << 2 << true
        << QList<QPolygonF>{{QPointF(303, 6), QPointF(304, 7)}} << 2;
    QTest::newRow("the curve along row 0, of which the bitmap shows one row")
        << steps({{0, 0}, {648, 0}}) << 2 << true << QList<QPolygonF>{} << 1;
    QTest::newRow("all of it far above")
        << steps({{0, -4'000'000}, {648, -4'000'000}}) << 2 << true << QList<QPolygonF>{} << 0;
}

void VectorStrokeTest::geometry()
{
    QFETCH(QPolygon, points);
    QFETCH(int, width);
    QFETCH(bool, round);
    QFETCH(QList<QPolygonF>, lines);
    QFETCH(int, areas);

    const VectorStroke stroke = vectorStroke(points, width, round, Picture);
    QCOMPARE(stroke.lines, lines);
    QCOMPARE(stroke.areas.size(), areas);
    QVERIFY(strokeInside(stroke, Picture, width, round));
}

void VectorStrokeTest::nothingReachesPastTheEdges_data()
{
    QTest::addColumn<QPolygon>("points");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("round");
    // The rows of the picture the stroke reaches, top and bottom.
    QTest::addColumn<qreal>("top");
    QTest::addColumn<qreal>("bottom");

    QTest::newRow("a step up to a row four million rows away")
        << steps({{300, 200}, {301, -4'000'000}}) << 2 << true << 0.0 << 201.0;
    QTest::newRow("a step down to one")
        << steps({{300, 200}, {301, 4'000'000}}) << 2 << true << 199.0 << 441.0;
    QTest::newRow("and back at scale 1.5")
        << steps({{301, 4'000'000}, {302, 300}}) << 3 << true << 299.0 << 441.0;
    QTest::newRow("a line across the int range")
        << steps({{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}}) << 1 << false << 0.0 << 441.0;
}

void VectorStrokeTest::nothingReachesPastTheEdges()
{
    QFETCH(QPolygon, points);
    QFETCH(int, width);
    QFETCH(bool, round);
    QFETCH(qreal, top);
    QFETCH(qreal, bottom);

    const VectorStroke stroke = vectorStroke(points, width, round, Picture);
    QVERIFY(strokeInside(stroke, Picture, width, round));
    QRectF bounds;
    for (const QPolygonF &area : stroke.areas)
        bounds |= area.boundingRect();
    for (const QPolygonF &line : stroke.lines)
        bounds |=
            line.boundingRect().adjusted(-width / 2.0, -width / 2.0, width / 2.0, width / 2.0);
    QVERIFY2(
        qAbs(bounds.top() - top) < 0.05 && qAbs(bounds.bottom() - bottom) < 0.05,
        qPrintable(QStringLiteral("from row %1 to %2").arg(bounds.top()).arg(bounds.bottom())));
}

void VectorStrokeTest::cutAsAClipPathWouldCut_data()
{
    QTest::addColumn<QPolygon>("points");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("round");

    // Far is a few thousand rows here: at eight times the size, Qt's own clipping of the whole
    // stroke, the reference, goes astray some thirty million pixels away.
    QTest::newRow("the curve out through the top, along it and back") << steps({{0, 25},
                                                                                {5, 20},
                                                                                {10, 10},
                                                                                {15, -4'000},
                                                                                {16, -4'000},
                                                                                {20, 5},
                                                                                {25, 15},
                                                                                {39, 29}})
                                                                      << 2 << true;
    QTest::newRow("along the top row") << steps({{0, 0}, {39, 0}}) << 2 << true;
    QTest::newRow("along the bottom edge") << steps({{0, 30}, {20, 30}, {39, 31}}) << 2 << true;
    QTest::newRow("down the left edge at scale 1.5") << steps({{0, 5}, {0, 25}}) << 3 << true;
    QTest::newRow("far to the right") << steps({{30, 15}, {4'000, 15}}) << 2 << true;
    QTest::newRow("a thin line across a corner") << steps({{-5, -5}, {45, 35}}) << 1 << false;
    QTest::newRow("a thin line along the right edge") << steps({{39, -3}, {39, 40}}) << 1 << false;
}

// Drawn as they are, the lines and areas cover what the whole stroke covers inside a clip
// path of the picture, and nothing outside it; they differ by the width of a hi-res pixel at
// most, where edges meet.
void VectorStrokeTest::cutAsAClipPathWouldCut()
{
    QFETCH(QPolygon, points);
    QFETCH(int, width);
    QFETCH(bool, round);

    const QRectF picture(0, 0, 40, 30);
    QPen pen(Qt::black, width, Qt::SolidLine, round ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin);
    const VectorStroke stroke = vectorStroke(points, width, round, picture);
    const QImage cut = rasterised(
        [&](QPainter &painter) {
            painter.setPen(pen);
            for (const QPolygonF &line : stroke.lines)
                painter.drawPolyline(line);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::black);
            for (const QPolygonF &area : stroke.areas)
                painter.drawPolygon(area);
        },
        picture);

    // The whole stroke, clipped by Qt, with the same offsets from the pixels' corners.
    const VectorStroke whole = vectorStroke(points, width, round, QRectF(-1e7, -1e7, 2e7, 2e7));
    QVERIFY(whole.areas.isEmpty());
    const QImage clipped = rasterised(
        [&](QPainter &painter) {
            painter.setClipRect(picture);
            painter.setPen(pen);
            for (const QPolygonF &line : whole.lines)
                painter.drawPolyline(line);
        },
        picture);

    QVERIFY(anyInk(clipped));
    QCOMPARE(strayPixels(cut, clipped), 0);
    QCOMPARE(strayPixels(clipped, cut), 0);
}

QTEST_MAIN(VectorStrokeTest)
#include "VectorStrokeTest.moc"
