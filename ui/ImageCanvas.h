#pragma once

#include "plot/Canvas.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>

// The plotting area's bitmap: the canvas operations painted straight into a QImage.
// Coordinates are the image's own pixels (device pixels on a scaled screen); lines are
// rasterised and clipped here, exactly and however far away their ends lie.
class ImageCanvas : public plot::Canvas
{
public:
    // A white bitmap of the given size; pen black, width 1, solid; brush white; font
    // "MS Sans Serif" in `fontColor`. Text is scaled by `devicePixelRatio`, lines are not.
    ImageCanvas(QSize sizeInPixels, QColor fontColor, qreal devicePixelRatio = 1.0);

    const QImage &image() const { return m_image; }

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
    QImage m_image;
    QPoint m_position;
    QRgb m_penColor;
    int m_penWidth = 1;
    QFont m_font;
    QColor m_fontColor;
    QRgb m_brushColor;
    qreal m_devicePixelRatio;
};
