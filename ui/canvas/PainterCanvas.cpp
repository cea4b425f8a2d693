// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/canvas/PainterCanvas.h"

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

} // namespace

PainterCanvas::PainterCanvas(QSize pictureSize, const QFont &font, QColor fontColor,
                             qreal textScale, bool cosmeticPen)
    : m_pictureSize(pictureSize)
    , m_pen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap)
    , m_font(font)
    , m_fontColor(fontColor)
    , m_brushColor(Qt::white)
    , m_textScale(std::clamp<qreal>(textScale, 0.25, 16))
{
    m_pen.setCosmetic(cosmeticPen);
    setFontSize(DefaultFontPoints);
}

PainterCanvas::~PainterCanvas() = default;

QFont PainterCanvas::windowFace()
{
    return QFont(QStringLiteral("MS Sans Serif"));
}

bool PainterCanvas::begin()
{
    if (m_painter.isActive())
        return true;
    if (!beginPainting(m_painter))
        return false;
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
// a fraction of that, and Qt joins them.
void PainterCanvas::drawPendingSteps()
{
    if (m_pendingSteps.isEmpty())
        return;
    const QPolygon steps = std::exchange(m_pendingSteps, {});
    drawSteps(painter(), steps);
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
    const qint64 advance = drawText(x, y, string);
    m_position =
        QPoint(int(std::min<qint64>(qint64(x) + advance, std::numeric_limits<int>::max())), y);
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
