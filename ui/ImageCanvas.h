// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/Canvas.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QPolygon>

// The plotting area's bitmap: the canvas operations drawn by a QPainter on a QImage, in the
// image's own pixels (device pixels on a scaled screen), so a one-pixel line stays one crisp
// screen pixel; text is sized for the screen's scale.
class ImageCanvas : public plot::Canvas
{
public:
    // A white bitmap of the given size; pen black, width 1, solid; brush white; font
    // "MS Sans Serif" in `fontColor`.
    ImageCanvas(QSize sizeInPixels, QColor fontColor, qreal devicePixelRatio = 1.0);

    // The picture so far, all drawing done. A copy taken here keeps its pixels when drawing
    // goes on.
    const QImage &image();

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, std::string_view text) override;
    void FillRect(const plot::Rect &rect) override;

    void setPenColor(plot::Rgb color) override;
    void setPenWidth(int width) override;
    void setFontSize(int points) override;
    void setFontColor(plot::Rgb color) override;
    void setBrushColor(plot::Rgb color) override;

private:
    QPainter &painter();
    void drawPendingSteps();

    QImage m_image;
    // Open from the first operation until the image is handed out: a painter keeps writing
    // into the pixels it began on, which a copy handed out meanwhile would share.
    QPainter m_painter;
    QPen m_pen;
    QFont m_font;
    QColor m_fontColor;
    QColor m_brushColor;
    qreal m_devicePixelRatio; // text is sized for it, the lines keep to the image's pixels
    QPoint m_position;
    // Steps of the wider pen not drawn yet: one polyline, drawn before anything else is.
    QPolygon m_pendingSteps;
};
