// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/canvas/VectorCanvas.h"

#include "ui/canvas/VectorStroke.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintDevice>

namespace {

// The face that stands in for the window's, by its own name, so that an SVG viewer looks for
// the face the labels were measured in.
QFont standInFace()
{
    QFont face = PainterCanvas::windowFace();
    face.setFamily(QFontInfo(face).family());
    return face;
}

// How many characters of `text` end within `offset` canvas pixels past its start, none split:
// the most whose advance keeps within it.
qsizetype charactersWithin(const QFontMetricsF &metrics, const QString &text, qreal offset)
{
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(text.left(middle)) <= offset)
            low = middle;
        else
            high = middle - 1;
    }
    if (low > 0 && low < text.size() && text[low].isLowSurrogate())
        --low;
    return low;
}

// How many characters of `text` begin before `offset` canvas pixels past its start.
qsizetype charactersBefore(const QFontMetricsF &metrics, const QString &text, qreal offset)
{
    qsizetype low = 0;
    qsizetype high = text.size();
    while (low < high) {
        const qsizetype middle = (low + high) / 2;
        if (metrics.horizontalAdvance(text.left(middle)) >= offset)
            high = middle;
        else
            low = middle + 1;
    }
    if (low < text.size() && text[low].isLowSurrogate())
        ++low;
    return low;
}

} // namespace

VectorCanvas::VectorCanvas(QPaintDevice &device, QSize pictureSize, QColor fontColor,
                           const QTransform &toDevice)
    : PainterCanvas(pictureSize, standInFace(), fontColor, 1, false)
    , m_device(device)
    , m_toDevice(toDevice)
{}

VectorCanvas::~VectorCanvas() = default;

bool VectorCanvas::beginPainting(QPainter &painter)
{
    if (m_begun || !painter.begin(&m_device))
        return false;
    painter.setTransform(m_toDevice);
    painter.fillRect(pictureRect(), Qt::white);
    m_begun = true;
    return true;
}

// Cut at the picture's edges by hand: Qt's SVG generator drops clip paths (VectorStroke).
void VectorCanvas::drawSteps(QPainter &painter, const QPolygon &steps)
{
    const VectorStroke stroke =
        vectorStroke(steps, pen().width(), pen().capStyle() == Qt::RoundCap, pictureRect());
    for (const QPolygonF &line : stroke.lines)
        painter.drawPolyline(line);
    if (stroke.areas.isEmpty())
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(pen().color());
    for (const QPolygonF &area : stroke.areas)
        painter.drawPolygon(area);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen());
}

// The characters that reach into the picture are written, and both they and the box are cut at
// its edges, as the window's bitmap cuts them: by the painter's clip where the device keeps one
// (PDF, paper), and in an SVG file by the clip its writer puts around the whole picture.
qint64 VectorCanvas::drawText(int x, int y, const QString &text)
{
    const QFontMetricsF metrics(font(), &m_device);
    const qreal advance = metrics.horizontalAdvance(text);
    const QRectF box(x, y, advance, metrics.height());
    const QRectF shown = box & QRectF(pictureRect());
    if (!shown.isEmpty()) {
        drawPendingSteps();
        QPainter &p = painter();
        p.fillRect(shown, brushColor());
        const qsizetype first = charactersWithin(metrics, text, shown.left() - x);
        const qsizetype last = charactersBefore(metrics, text, shown.right() - x);
        if (first < last) {
            p.setClipRect(shown);
            p.setFont(font());
            p.setPen(fontColor());
            p.drawText(QPointF(x + metrics.horizontalAdvance(text.left(first)),
                               qreal(y) + metrics.ascent()),
                       text.mid(first, last - first));
            p.setClipping(false);
            p.setPen(pen());
        }
    }
    return qRound64(advance);
}
