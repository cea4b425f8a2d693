#include "ImageCanvas.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

using Int = std::int64_t;
using UInt = std::uint64_t;

constexpr int DefaultFontPoints = 8;
constexpr int LargestFontPoints = 1000; // bigger than any screen; keeps glyph sizes sane
constexpr int StampedPenWidth = 4;      // wider squares overlap too much to stamp at every step
constexpr qreal TextDpi = 96;           // a point size counts 96 pixels to the inch, then scaled
constexpr qsizetype TextChunk = 256;    // longer texts are laid out piece by piece
constexpr qsizetype CachedTexts = 64;   // a draw writes seven labels, at the same places each time

QRgb toQRgb(plot::Rgb color)
{
    return qRgb(color.red, color.green, color.blue);
}

Int floorDiv(Int numerator, Int denominator)
{
    const Int quotient = numerator / denominator;
    return quotient * denominator > numerator ? quotient - 1 : quotient;
}

// Bresenham's line in its own frame: step k = 0, 1, ... along the major axis (du steps in all),
// offset(k) along the minor one, k * dv / du rounded to the nearest integer, halves toward the
// start. Both the incremental step and the closed forms below give exactly that, so a line can
// be entered at any step; everything fits 64 bits because du, dv < 2^32.
struct MinorOffset
{
    Int offset = 0;
    Int error = 0; // 2 * (k * dv - offset * du), in (-du, du]
};

class Slope
{
public:
    Slope(UInt du, UInt dv)
        : m_du(du)
        , m_dv(dv)
    {}

    MinorOffset at(Int k) const
    {
        if (k == 0)
            return {};
        const UInt product = UInt(k) * m_dv;
        const Int whole = Int(product / m_du);
        const Int rest = Int(product % m_du);
        if (2 * rest > Int(m_du))
            return {whole + 1, 2 * rest - 2 * Int(m_du)};
        return {whole, 2 * rest};
    }

    void next(MinorOffset &step) const
    {
        step.error += 2 * Int(m_dv);
        if (step.error > Int(m_du)) {
            ++step.offset;
            step.error -= 2 * Int(m_du);
        }
    }

    // The first step whose offset is at least `offset`; du when there is none.
    Int firstReaching(Int offset) const
    {
        if (offset <= 0)
            return 0;
        if (offset > Int(m_dv))
            return Int(m_du);
        // offset(k) >= M exactly when 2k * dv > (2M - 1) * du; with M * du = q * dv + r that is
        // k > q + (2r - du) / (2dv).
        const UInt product = UInt(offset) * m_du;
        const Int whole = Int(product / m_dv);
        const Int rest = Int(product % m_dv);
        return std::min(Int(m_du), whole + floorDiv(2 * rest - Int(m_du), 2 * Int(m_dv)) + 1);
    }

    // The last step whose offset is at most `offset`; -1 when there is none.
    Int lastWithin(Int offset) const
    {
        if (offset < 0)
            return -1;
        if (offset >= Int(m_dv))
            return Int(m_du) - 1;
        // offset(k) <= M exactly when 2k * dv <= (2M + 1) * du.
        const UInt product = UInt(offset) * m_du;
        const Int whole = Int(product / m_dv);
        const Int rest = Int(product % m_dv);
        return std::min(Int(m_du) - 1, whole + (2 * rest + Int(m_du)) / (2 * Int(m_dv)));
    }

private:
    UInt m_du;
    UInt m_dv;
};

// Source-over of a premultiplied pixel onto an opaque one.
QRgb over(QRgb source, QRgb target)
{
    const uint alpha = qAlpha(source);
    if (alpha == 255)
        return source;
    if (alpha == 0)
        return target;
    const uint rest = 255 - alpha;
    const auto scaled = [rest](uint channel) {
        return (channel * rest + 127) / 255;
    };
    return qRgb(qRed(source) + scaled(qRed(target)), qGreen(source) + scaled(qGreen(target)),
                qBlue(source) + scaled(qBlue(target)));
}

} // namespace

ImageCanvas::ImageCanvas(QSize sizeInPixels, QColor fontColor, qreal devicePixelRatio)
    : m_image(sizeInPixels, QImage::Format_RGB32)
    , m_penColor(qRgb(0, 0, 0))
    , m_fontColor(fontColor)
    , m_brushColor(qRgb(255, 255, 255))
    , m_devicePixelRatio(std::isfinite(devicePixelRatio) && devicePixelRatio > 0
                             ? std::clamp<qreal>(devicePixelRatio, 0.25, 16)
                             : 1)
    , m_width(m_image.width())
    , m_height(m_image.height())
    , m_stride(m_image.bytesPerLine() / qsizetype(sizeof(QRgb)))
    , m_textDotsPerMeter(qRound(TextDpi * m_devicePixelRatio / 0.0254))
    , m_fontMetrics(m_font)
{
    m_image.fill(m_brushColor);
    m_image.setDevicePixelRatio(m_devicePixelRatio);
    setFontSize(DefaultFontPoints);
}

// Copies of the image share its pixels until one side writes. Asking Qt for writable pixels
// parts them, but costs a call per operation; it is needed only once the image has been
// handed out since the last time.
inline QRgb *ImageCanvas::pixels()
{
    if (m_imageHandedOut) {
        m_pixels = reinterpret_cast<QRgb *>(m_image.bits());
        m_imageHandedOut = false;
    }
    return m_pixels;
}

// Whether the pen's square around (x, y) lies wholly on the bitmap.
inline bool ImageCanvas::penInside(int x, int y) const
{
    return x >= -m_penLow && x < m_width - m_penHigh && y >= -m_penLow && y < m_height - m_penHigh;
}

void ImageCanvas::MoveTo(int x, int y)
{
    m_position = QPoint(x, y);
}

void ImageCanvas::LineTo(int x, int y)
{
    const int fromX = m_position.x();
    const int fromY = m_position.y();
    m_position = QPoint(x, y);
    if (m_penWidth <= StampedPenWidth && penInside(fromX, fromY) && penInside(x, y))
        drawLineInside(fromX, fromY, x, y);
    else
        drawLineClipped(fromX, fromY, x, y);
}

// The common case by far, a line whose (narrow) pen stays on the bitmap: Bresenham's steps,
// the pen's square stamped at each.
void ImageCanvas::drawLineInside(int fromX, int fromY, int toX, int toY)
{
    const int dx = toX - fromX;
    const int dy = toY - fromY;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const int du = std::abs(xMajor ? dx : dy);
    const int dv = std::abs(xMajor ? dy : dx);
    const qsizetype xStep = dx < 0 ? -1 : 1;
    const qsizetype yStep = dy < 0 ? -m_stride : m_stride;
    const qsizetype majorStep = xMajor ? xStep : yStep;
    const qsizetype minorStep = xMajor ? yStep : xStep;
    QRgb *pixel = pixels() + (fromY + m_penLow) * m_stride + fromX + m_penLow;
    int error = 0;
    for (int k = 0; k < du; ++k) {
        if (m_penWidth == 1) {
            *pixel = m_penColor;
        } else {
            for (int row = 0; row < m_penWidth; ++row)
                std::fill_n(pixel + row * m_stride, m_penWidth, m_penColor);
        }
        pixel += majorStep;
        error += 2 * dv;
        if (error > du) {
            pixel += minorStep;
            error -= 2 * du;
        }
    }
}

// Any line, however far its ends: the same steps and squares, which along the major axis make
// one run of pixels per column (or row, for a steep line). Only the columns whose runs reach
// the bitmap are visited, found from the closed forms, so far ends cost nothing.
void ImageCanvas::drawLineClipped(int fromX, int fromY, int toX, int toY)
{
    const Int dx = Int(toX) - fromX;
    const Int dy = Int(toY) - fromY;
    if (dx == 0 && dy == 0)
        return;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const Int majorDelta = xMajor ? dx : dy;
    const Int minorDelta = xMajor ? dy : dx;
    const Int u0 = xMajor ? fromX : fromY;
    const Int v0 = xMajor ? fromY : fromX;
    const Int uSign = majorDelta < 0 ? -1 : 1;
    const Int vSign = minorDelta < 0 ? -1 : 1;
    const Int du = std::abs(majorDelta);
    const Slope slope(UInt(du), UInt(std::abs(minorDelta)));

    // The pen's square around a step, in steps along the line's own axes.
    const Int uLow = uSign > 0 ? m_penLow : -m_penHigh;
    const Int uHigh = uSign > 0 ? m_penHigh : -m_penLow;
    const Int vLow = vSign > 0 ? m_penLow : -m_penHigh;
    const Int vHigh = vSign > 0 ? m_penHigh : -m_penLow;

    // The bitmap, in the same terms.
    const auto along = [](Int origin, Int sign, Int size) {
        return sign > 0 ? std::pair(-origin, size - 1 - origin)
                        : std::pair(origin - (size - 1), origin);
    };
    const auto [columnMin, columnMax] = along(u0, uSign, xMajor ? m_width : m_height);
    const auto [offsetMin, offsetMax] = along(v0, vSign, xMajor ? m_height : m_width);

    const Int firstStep = slope.firstReaching(offsetMin - vHigh);
    const Int lastStep = slope.lastWithin(offsetMax - vLow);
    if (firstStep >= du || lastStep < 0)
        return;
    const Int first = std::max({columnMin, uLow, firstStep + uLow});
    const Int last = std::min({columnMax, du - 1 + uHigh, lastStep + uHigh});
    if (first > last)
        return;

    // Column j is covered by the squares of steps j - uHigh to j - uLow.
    MinorOffset lowest = slope.at(std::max<Int>(0, first - uHigh));
    MinorOffset highest = slope.at(std::min(du - 1, first - uLow));
    QRgb *bitmap = pixels();
    for (Int j = first; j <= last; ++j) {
        if (j > first) {
            if (j - uHigh > 0)
                slope.next(lowest);
            if (j - uLow <= du - 1)
                slope.next(highest);
        }
        const Int a = v0 + vSign * std::max(lowest.offset + vLow, offsetMin);
        const Int b = v0 + vSign * std::min(highest.offset + vHigh, offsetMax);
        const int at = int(u0 + uSign * j);
        const int runFirst = int(std::min(a, b));
        const int runLast = int(std::max(a, b));
        if (xMajor) {
            for (int y = runFirst; y <= runLast; ++y)
                bitmap[y * m_stride + at] = m_penColor;
        } else {
            std::fill(bitmap + at * m_stride + runFirst, bitmap + at * m_stride + runLast + 1,
                      m_penColor);
        }
    }
}

void ImageCanvas::TextOut(int x, int y, std::string_view text)
{
    const QString string = QString::fromUtf8(text.data(), qsizetype(text.size()));
    Int penX = x;
    if (string.size() <= TextChunk) {
        // The labels come back at the same places draw after draw: lay each out only once.
        const TextKey key{string, x, y, m_fontPoints, m_fontColor.rgb(), m_brushColor};
        auto cached = m_textCache.constFind(key);
        if (cached == m_textCache.cend()) {
            if (m_textCache.size() >= CachedTexts)
                m_textCache.clear();
            cached = m_textCache.insert(key, renderText(string, x, y));
        }
        blend(*cached);
        penX += cached->advance;
    } else {
        // Laid out whole, a very long text would overflow Qt's fixed-point widths, and it would
        // mostly lie far off the bitmap anyway.
        for (qsizetype start = 0; start < string.size();) {
            qsizetype length = std::min(TextChunk, string.size() - start);
            if (start + length < string.size() && string.at(start + length - 1).isHighSurrogate())
                --length;
            const TextSprite piece = renderText(string.mid(start, length), penX, y);
            blend(piece);
            penX += piece.advance;
            start += length;
        }
    }
    // Past the edge of the coordinate range the position stays at the edge.
    m_position = QPoint(int(std::clamp<Int>(penX, std::numeric_limits<int>::min(),
                                            std::numeric_limits<int>::max())),
                        y);
}

ImageCanvas::TextSprite ImageCanvas::renderText(const QString &text, qint64 x, int y) const
{
    TextSprite sprite;
    sprite.advance = m_fontMetrics.horizontalAdvance(text);
    if (text.isEmpty())
        return sprite;
    const QRect cell(0, 0, std::max(sprite.advance, 0), m_fontMetrics.height());
    // The bitmap in the text's own coordinates, its top-left corner at the cell's.
    const Int left = -x;
    const Int top = -Int(y);
    const Int right = m_width - x;
    const Int bottom = m_height - Int(y);
    // Ink may leave the cell by a little (a reaching 'j'); well away, nothing can show.
    const int reach = cell.height();
    if (cell.left() - reach >= right || cell.right() + reach < left ||
        cell.top() - reach >= bottom || cell.bottom() + reach < top)
        return sprite;

    const QRect ink = m_fontMetrics.boundingRect(text)
                          .translated(0, m_fontMetrics.ascent())
                          .adjusted(-2, -2, 2, 2);
    const QRect covered = cell | ink;
    const Int visibleLeft = std::max<Int>(covered.left(), left);
    const Int visibleTop = std::max<Int>(covered.top(), top);
    const Int visibleRight = std::min<Int>(covered.right() + 1, right);
    const Int visibleBottom = std::min<Int>(covered.bottom() + 1, bottom);
    if (visibleLeft >= visibleRight || visibleTop >= visibleBottom)
        return sprite;

    sprite.pixels = QImage(int(visibleRight - visibleLeft), int(visibleBottom - visibleTop),
                           QImage::Format_ARGB32_Premultiplied);
    if (sprite.pixels.isNull())
        return sprite;
    sprite.pixels.setDotsPerMeterX(m_textDotsPerMeter);
    sprite.pixels.setDotsPerMeterY(m_textDotsPerMeter);
    sprite.pixels.fill(Qt::transparent);
    sprite.topLeft = QPoint(int(x + visibleLeft), int(y + visibleTop));

    {
        QPainter painter(&sprite.pixels);
        painter.translate(-int(visibleLeft), -int(visibleTop));
        painter.fillRect(cell, QColor(m_brushColor));
        painter.setFont(m_font);
        painter.setPen(m_fontColor);
        painter.drawText(QPoint(0, m_fontMetrics.ascent()), text);
    }

    // Usually no ink leaves the cell: then the cell alone is kept, and copied when drawn.
    const QRect cellPart =
        cell.translated(-int(visibleLeft), -int(visibleTop)) & sprite.pixels.rect();
    if (cellPart.isEmpty())
        return sprite;
    for (int row = 0; row < sprite.pixels.height(); ++row) {
        const auto *line = reinterpret_cast<const QRgb *>(sprite.pixels.constScanLine(row));
        for (int column = 0; column < sprite.pixels.width(); ++column) {
            if (qAlpha(line[column]) != 0 && !cellPart.contains(column, row))
                return sprite;
        }
    }
    sprite.pixels = sprite.pixels.copy(cellPart);
    sprite.topLeft += cellPart.topLeft();
    sprite.opaque = true;
    return sprite;
}

void ImageCanvas::blend(const TextSprite &sprite)
{
    if (sprite.pixels.isNull())
        return;
    QRgb *bitmap = pixels();
    const int width = sprite.pixels.width();
    const int height = sprite.pixels.height();
    for (int row = 0; row < height; ++row) {
        const auto *source = reinterpret_cast<const QRgb *>(sprite.pixels.constScanLine(row));
        QRgb *target = bitmap + (sprite.topLeft.y() + row) * m_stride + sprite.topLeft.x();
        if (sprite.opaque) {
            std::copy_n(source, width, target);
            continue;
        }
        for (int column = 0; column < width; ++column)
            target[column] = over(source[column], target[column]);
    }
}

void ImageCanvas::FillRect(const plot::Rect &rect)
{
    const int left = std::max(rect.left, 0);
    const int top = std::max(rect.top, 0);
    const int right = std::min(rect.right, m_width);
    const int bottom = std::min(rect.bottom, m_height);
    if (left >= right || top >= bottom)
        return;
    QRgb *bitmap = pixels();
    for (int row = top; row < bottom; ++row)
        std::fill(bitmap + row * m_stride + left, bitmap + row * m_stride + right, m_brushColor);
}

void ImageCanvas::setPenColor(plot::Rgb color)
{
    m_penColor = toQRgb(color);
}

void ImageCanvas::setPenWidth(int width)
{
    m_penWidth = std::max(width, 1); // a zero width still draws, one pixel wide
    m_penLow = -(m_penWidth / 2);
    m_penHigh = m_penLow + m_penWidth - 1;
}

void ImageCanvas::setPenStyle(plot::PenStyle)
{
    // Solid is the only style.
}

void ImageCanvas::setFontSize(int points)
{
    points = std::clamp(points, 1, LargestFontPoints);
    if (points == m_fontPoints)
        return;
    m_fontPoints = points;
    // Metrics and painting both resolve the font at the text resolution of this device.
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    device.setDotsPerMeterX(m_textDotsPerMeter);
    device.setDotsPerMeterY(m_textDotsPerMeter);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(points);
    m_font = QFont(font, &device);
    m_fontMetrics = QFontMetrics(m_font, &device);
}

void ImageCanvas::setFontColor(plot::Rgb color)
{
    m_fontColor = QColor(toQRgb(color));
}

void ImageCanvas::setBrushColor(plot::Rgb color)
{
    m_brushColor = toQRgb(color);
}
