// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/canvas/VectorStroke.h"

#include <QPointF>

#include <cmath>
#include <numbers>

namespace {

// Chords to the half circle of a round end: at the curve's pen they stray a fiftieth of a
// pixel from the circle.
constexpr int ArcChords = 8;

bool continuesStraight(QPoint a, QPoint b, QPoint c)
{
    if (a.y() == b.y() && b.y() == c.y())
        return (b.x() > a.x()) == (c.x() > b.x());
    if (a.x() == b.x() && b.x() == c.x())
        return (b.y() > a.y()) == (c.y() > b.y());
    return false;
}

// The points where the run turns or ends: an axis comes a pixel at a time.
QList<QPoint> turningPoints(const QPolygon &points)
{
    QList<QPoint> turns;
    for (QPoint point : points) {
        if (!turns.isEmpty() && turns.last() == point)
            continue;
        if (turns.size() >= 2 && continuesStraight(turns[turns.size() - 2], turns.last(), point))
            turns.last() = point;
        else
            turns << point;
    }
    return turns;
}

// A pen of odd width paints the pixels right of and below its line (a flat one-pixel line
// along an axis covers the pixels from one end to the other, less the last), one of even width
// the pixels either side: where the line through the middle of those pixels runs.
QPointF pixelOffset(QPoint from, QPoint to, int penWidth, bool roundEnds)
{
    if (penWidth % 2 == 0)
        return {};
    if (!roundEnds && from.y() == to.y())
        return {0, 0.5};
    if (!roundEnds && from.x() == to.x())
        return {0.5, 0};
    return {0.5, 0.5};
}

// The outline of one step's stroke: a rectangle, or with round ends a stadium, which is convex.
QPolygonF outline(QPointF from, QPointF to, qreal half, bool roundEnds)
{
    const QPointF along = to - from;
    const QPointF unit = along / std::hypot(along.x(), along.y());
    const QPointF normal(-unit.y(), unit.x());
    if (!roundEnds)
        return {from + normal * half, to + normal * half, to - normal * half, from - normal * half};
    QPolygonF shape;
    for (const auto &[centre, side] : {std::pair(to, 1.0), std::pair(from, -1.0)})
        for (int i = 0; i <= ArcChords; ++i) {
            const qreal angle = std::numbers::pi * i / ArcChords;
            shape << centre + (normal * std::cos(angle) + unit * std::sin(angle)) * (side * half);
        }
    return shape;
}

// The part of a convex polygon on the picture's side of one of its edges: `axis` 0 for a
// vertical edge at x = bound, 1 for a horizontal one; `keepBelow` keeps the coordinates up to
// the bound.
QPolygonF clippedAtEdge(const QPolygonF &polygon, int axis, qreal bound, bool keepBelow)
{
    const auto coordinate = [axis](QPointF point) {
        return axis == 0 ? point.x() : point.y();
    };
    const auto inside = [&](QPointF point) {
        return keepBelow ? coordinate(point) <= bound : coordinate(point) >= bound;
    };
    QPolygonF kept;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF from = polygon[i];
        const QPointF to = polygon[(i + 1) % polygon.size()];
        if (inside(from))
            kept << from;
        if (inside(from) != inside(to)) {
            const qreal t = (bound - coordinate(from)) / (coordinate(to) - coordinate(from));
            QPointF crossing = from + (to - from) * t;
            (axis == 0 ? crossing.rx() : crossing.ry()) = bound; // on the edge, not near it
            kept << crossing;
        }
    }
    return kept;
}

QPolygonF clippedTo(QPolygonF polygon, const QRectF &picture)
{
    polygon = clippedAtEdge(polygon, 0, picture.left(), false);
    polygon = clippedAtEdge(polygon, 0, picture.right(), true);
    polygon = clippedAtEdge(polygon, 1, picture.top(), false);
    polygon = clippedAtEdge(polygon, 1, picture.bottom(), true);
    return polygon;
}

// Gathers steps into polylines, so that the device joins them as the bitmap's polyline is
// joined.
class LineGatherer
{
public:
    explicit LineGatherer(VectorStroke &stroke)
        : m_stroke(stroke)
    {}

    void add(QPointF from, QPointF to)
    {
        if (m_line.isEmpty() || m_line.last() != from) {
            finish();
            m_line << from;
        }
        m_line << to;
    }
    void finish()
    {
        if (m_line.size() >= 2)
            m_stroke.lines << m_line;
        m_line.clear();
    }

private:
    VectorStroke &m_stroke;
    QPolygonF m_line;
};

void addArea(VectorStroke &stroke, const QPolygonF &area)
{
    if (area.size() >= 3)
        stroke.areas << area;
}

// A flat-ended step along an axis covers a rectangle: where the picture cuts it only along
// the step, what is left is still a line.
void addFlatStepAlongAnAxis(VectorStroke &stroke, LineGatherer &lines, QPointF from, QPointF to,
                            qreal half, const QRectF &picture)
{
    const bool across = from.y() == to.y();
    const QRectF band = across ? QRectF(QPointF(std::min(from.x(), to.x()), from.y() - half),
                                        QPointF(std::max(from.x(), to.x()), from.y() + half))
                               : QRectF(QPointF(from.x() - half, std::min(from.y(), to.y())),
                                        QPointF(from.x() + half, std::max(from.y(), to.y())));
    const QRectF inside = band & picture;
    if (inside.isEmpty()) {
        lines.finish();
        return;
    }
    if (across && inside.height() == band.height()) {
        const bool rightward = from.x() < to.x();
        lines.add({rightward ? inside.left() : inside.right(), from.y()},
                  {rightward ? inside.right() : inside.left(), from.y()});
        return;
    }
    if (!across && inside.width() == band.width()) {
        const bool downward = from.y() < to.y();
        lines.add({from.x(), downward ? inside.top() : inside.bottom()},
                  {from.x(), downward ? inside.bottom() : inside.top()});
        return;
    }
    lines.finish();
    addArea(stroke, QPolygonF(inside));
}

} // namespace

VectorStroke vectorStroke(const QPolygon &points, int penWidth, bool roundEnds,
                          const QRectF &picture)
{
    VectorStroke stroke;
    const QList<QPoint> turns = turningPoints(points);
    const qreal half = penWidth / 2.0;
    // A stroke is all inside the picture where its line keeps half the pen's width from the
    // edges: round or flat ends and bevelled joins stay within that of the line.
    const QRectF inner = picture.adjusted(half, half, -half, -half);
    LineGatherer lines(stroke);
    for (qsizetype i = 1; i < turns.size(); ++i) {
        const QPoint p = turns[i - 1];
        const QPoint q = turns[i];
        const QPointF offset = pixelOffset(p, q, penWidth, roundEnds);
        const QPointF from = QPointF(p) + offset;
        const QPointF to = QPointF(q) + offset;
        if (!roundEnds && (p.x() == q.x() || p.y() == q.y())) {
            addFlatStepAlongAnAxis(stroke, lines, from, to, half, picture);
        } else if (inner.isValid() && inner.contains(from) && inner.contains(to)) {
            lines.add(from, to);
        } else {
            lines.finish();
            addArea(stroke, clippedTo(outline(from, to, half, roundEnds), picture));
        }
    }
    lines.finish();
    return stroke;
}
