// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/canvas/PainterCanvas.h"

#include "ui/canvas/VectorStroke.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintDevice>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr int DefaultFontPoints = 8;
constexpr int TextDpi = 96; // a point counts 96 pixels to the inch, then the screen's scale

QColor toQColor(plot::Rgb color)
{
    return QColor(color.red, color.green, color.blue);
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

PainterCanvas::PainterCanvas(QPaintDevice &device, Surface surface, QSize pictureSize,
                             QColor fontColor, qreal textScale, const QTransform &toDevice)
    : m_device(device)
    , m_surface(surface)
    , m_pictureSize(pictureSize)
    , m_toDevice(toDevice)
    , m_pen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap)
    , m_font(QStringLiteral("MS Sans Serif"))
    , m_fontColor(fontColor)
    , m_brushColor(Qt::white)
    , m_textScale(std::clamp<qreal>(textScale, 0.25, 16))
{
    m_pen.setCosmetic(surface == Surface::Bitmap);
    if (surface == Surface::Vector) {
        // The face that stands in, by its own name, so that an SVG viewer looks for the face
        // the labels were measured in.
        m_font.setFamily(QFontInfo(m_font).family());
    }
    setFontSize(DefaultFontPoints);
}

PainterCanvas::~PainterCanvas() = default;

bool PainterCanvas::begin()
{
    if (m_painter.isActive())
        return true;
    if (m_surface == Surface::Vector && m_begun)
        return false;
    if (!m_painter.begin(&m_device))
        return false;
    m_painter.setTransform(m_toDevice);
    if (m_surface == Surface::Vector && !m_begun)
        m_painter.fillRect(pictureRect(), Qt::white);
    m_begun = true;
    m_painter.setPen(m_pen);
    return true;
}

void PainterCanvas::end()
{
    drawPendingSteps();
    if (m_painter.isActive())
        m_painter.end();
}

QPainter &PainterCanvas::painter()
{
    begin();
    return m_painter;
}

// The axes come as one step a pixel and the curve as one a column. Drawn one by one, the steps
// would cost Qt most of a draw, and those of the curve's wide pen would each need round ends to
// join without spurs or notches; gathered into one polyline for each run of LineTos, they cost
// a fraction of that, and Qt joins them. A device without pixels gets them as geometry, cut at
// the picture's edges.
void PainterCanvas::drawPendingSteps()
{
    if (m_pendingSteps.isEmpty())
        return;
    const QPolygon steps = std::exchange(m_pendingSteps, {});
    QPainter &p = painter();
    if (m_surface == Surface::Bitmap) {
        p.drawPolyline(steps);
        return;
    }
    const VectorStroke stroke =
        vectorStroke(steps, m_pen.width(), m_pen.capStyle() == Qt::RoundCap, pictureRect());
    for (const QPolygonF &line : stroke.lines)
        p.drawPolyline(line);
    if (stroke.areas.isEmpty())
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(m_pen.color());
    for (const QPolygonF &area : stroke.areas)
        p.drawPolygon(area);
    p.setBrush(Qt::NoBrush);
    p.setPen(m_pen);
}

void PainterCanvas::MoveTo(int x, int y)
{
    drawPendingSteps();
    m_position = QPoint(x, y);
}

// A flat-capped line leaves out the pixel at its right or lower end, so the axes and the ticks,
// drawn rightward and downward, stop short of their end points; inside a polyline each step
// starts where the last one left off. (Drawn leftward or upward, a line would lose its first
// pixel instead; the picture has no such lines.) A line of no length would still make a dot,
// where nothing is wanted.
void PainterCanvas::LineTo(int x, int y)
{
    const QPoint to(x, y);
    if (to == m_position)
        return;
    if (m_pendingSteps.isEmpty())
        m_pendingSteps << m_position;
    m_pendingSteps << to;
    m_position = to;
}

void PainterCanvas::TextOut(int x, int y, std::string_view text)
{
    QString string = QString::fromUtf8(text.data(), qsizetype(text.size()));
    // Only the characters that can reach the picture are laid out: every character of a label
    // moves the pen by a pixel at least, and Qt would otherwise shape a long text whole, however
    // long, and overflow its fixed-point widths past some thirty million pixels.
    const qint64 reach = std::max<qint64>(qint64(m_pictureSize.width()) - x + 1, 0);
    if (string.size() > reach)
        string.truncate(qsizetype(reach));
    if (m_surface == Surface::Bitmap)
        drawBitmapText(x, y, string);
    else
        drawVectorText(x, y, string);
}

// A label paints nothing outside its box: at some sizes a glyph's antialiased edge reaches a
// pixel past the cell, and a label written again in the same place must cover the one before
// wholly, as the record's replay counts on.
void PainterCanvas::drawBitmapText(int x, int y, const QString &text)
{
    const QFontMetrics metrics(m_font, &m_device);
    const int advance = metrics.horizontalAdvance(text);
    const QRectF box(x, y, advance, metrics.height());
    // A text that cannot show is not handed to Qt, whose glyph positions overflow far from the
    // picture.
    if (box.intersects(QRectF(pictureRect()))) {
        drawPendingSteps();
        QPainter &p = painter();
        p.fillRect(box, m_brushColor);
        p.setClipRect(box);
        p.setFont(m_font);
        p.setPen(m_fontColor);
        p.drawText(QPointF(x, qreal(y) + metrics.ascent()), text);
        p.setClipping(false);
        p.setPen(m_pen);
    }
    m_position =
        QPoint(int(std::min<qint64>(qint64(x) + advance, std::numeric_limits<int>::max())), y);
}

// The characters that reach into the picture are written, and both they and the box are cut at
// its edges, as the window's bitmap cuts them: by the painter's clip where the device keeps one
// (PDF, paper), and in an SVG file by the clip its writer puts around the whole picture.
void PainterCanvas::drawVectorText(int x, int y, const QString &text)
{
    const QFontMetricsF metrics(m_font, &m_device);
    const qreal advance = metrics.horizontalAdvance(text);
    const QRectF box(x, y, advance, metrics.height());
    const QRectF shown = box & QRectF(pictureRect());
    if (!shown.isEmpty()) {
        drawPendingSteps();
        QPainter &p = painter();
        p.fillRect(shown, m_brushColor);
        const qsizetype first = charactersWithin(metrics, text, shown.left() - x);
        const qsizetype last = charactersBefore(metrics, text, shown.right() - x);
        if (first < last) {
            p.setClipRect(shown);
            p.setFont(m_font);
            p.setPen(m_fontColor);
            p.drawText(QPointF(x + metrics.horizontalAdvance(text.left(first)),
                               qreal(y) + metrics.ascent()),
                       text.mid(first, last - first));
            p.setClipping(false);
            p.setPen(m_pen);
        }
    }
    m_position = QPoint(
        int(std::min<qint64>(qint64(x) + qRound64(advance), std::numeric_limits<int>::max())), y);
}

// Clipped here, since a QRect cannot hold a rectangle that spans the int range.
void PainterCanvas::FillRect(const plot::Rect &rect)
{
    const int left = std::max(rect.left, 0);
    const int top = std::max(rect.top, 0);
    const int right = std::min(rect.right, m_pictureSize.width());
    const int bottom = std::min(rect.bottom, m_pictureSize.height());
    drawPendingSteps();
    if (left < right && top < bottom)
        painter().fillRect(QRect(left, top, right - left, bottom - top), m_brushColor);
}

void PainterCanvas::setPenColor(plot::Rgb color)
{
    drawPendingSteps();
    m_pen.setColor(toQColor(color));
    if (m_painter.isActive())
        m_painter.setPen(m_pen);
}

// The curve's wider pen has round ends, as a geometric pen has on Windows: square ones would
// leave spurs at odd widths (a 3-pixel pen at scale 1.5), flat ones notches.
void PainterCanvas::setPenWidth(int width)
{
    drawPendingSteps();
    m_pen.setWidth(std::max(width, 1));
    m_pen.setCapStyle(m_pen.width() == 1 ? Qt::FlatCap : Qt::RoundCap);
    if (m_painter.isActive())
        m_painter.setPen(m_pen);
}

void PainterCanvas::setFontSize(int points)
{
    // Whole pixels at the screen's resolution, as Windows sizes a font: 10 points are 13 pixels
    // at 96 dots per inch, the size of the window's own text, whose face is then loaded already.
    const qreal dotsPerInch = TextDpi * m_textScale;
    m_font.setPixelSize(std::max(1, qRound(std::clamp(points, 1, 1000) * dotsPerInch / 72)));
}

void PainterCanvas::setFontColor(plot::Rgb color)
{
    m_fontColor = toQColor(color);
}

void PainterCanvas::setBrushColor(plot::Rgb color)
{
    m_brushColor = toQColor(color);
}
