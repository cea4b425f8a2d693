#pragma once

#include "plot/Canvas.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QString>

// The plotting area's bitmap: the canvas operations painted straight into a QImage.
// Coordinates are the image's own pixels (device pixels on a scaled screen); lines are
// rasterised and clipped here, exactly and however far away their ends lie.
class ImageCanvas : public plot::Canvas
{
public:
    // A white bitmap of the given size; pen black, width 1, solid; brush white; font
    // "MS Sans Serif" in `fontColor`. Text is scaled by `devicePixelRatio`, lines are not.
    ImageCanvas(QSize sizeInPixels, QColor fontColor, qreal devicePixelRatio = 1.0);

    // The picture so far. Take it afresh after drawing: drawing writes straight into the
    // pixels, and a copy is kept apart from later drawing only when taken through this call.
    const QImage &image() const
    {
        m_imageHandedOut = true;
        return m_image;
    }

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, std::string_view text) override;
    void FillRect(const plot::Rect &rect) override;

    void setPenColor(plot::Rgb color) override;
    void setPenWidth(int width) override;
    void setPenStyle(plot::PenStyle style) override;
    void setFontSize(int points) override;
    void setFontColor(plot::Rgb color) override;
    void setBrushColor(plot::Rgb color) override;

private:
    // One piece of text as it lands on the bitmap, for a text drawn at one place in one style.
    struct TextKey
    {
        QString text;
        int x = 0;
        int y = 0;
        int points = 0;
        QRgb fontColor = 0;
        QRgb brushColor = 0;
        friend bool operator==(const TextKey &, const TextKey &) = default;
        friend size_t qHash(const TextKey &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.text, key.x, key.y, key.points, key.fontColor,
                              key.brushColor);
        }
    };
    struct TextSprite
    {
        int advance = 0;
        QImage pixels; // premultiplied; its part of the bitmap only, null when none is visible
        QPoint topLeft;
        bool opaque = false; // no ink outside the cell: copied rather than blended
    };

    QRgb *pixels();
    bool penInside(int x, int y) const;
    void drawLineInside(int fromX, int fromY, int toX, int toY);
    void drawLineClipped(int fromX, int fromY, int toX, int toY);
    TextSprite renderText(const QString &text, qint64 x, int y) const;
    void blend(const TextSprite &sprite);

    QImage m_image;
    QPoint m_position;
    QRgb m_penColor;
    int m_penWidth = 1;
    int m_penLow = 0; // the pen's square reaches from m_penLow to m_penHigh around a point
    int m_penHigh = 0;
    QFont m_font;
    QColor m_fontColor;
    QRgb m_brushColor;
    qreal m_devicePixelRatio;

    int m_width;
    int m_height;
    qsizetype m_stride; // pixels from one scan line to the next
    QRgb *m_pixels = nullptr;
    mutable bool m_imageHandedOut = true;
    int m_fontPoints = 0;
    int m_textDotsPerMeter;
    QFontMetrics m_fontMetrics;
    QHash<TextKey, TextSprite> m_textCache;
};
