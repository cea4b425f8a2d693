// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/canvas/PainterCanvas.h"

#include <QColor>
#include <QImage>
#include <QSize>

// The plotting area's bitmap: the canvas operations drawn on a QImage of its own, in the image's
// own pixels (device pixels on a scaled screen), as the window shows them. The pen is cosmetic,
// so a one-pixel line stays one crisp screen pixel, and the image clips at its edges; text is
// sized for the screen's scale. Painting begins again at the next operation after end().
class ImageCanvas : public PainterCanvas
{
public:
    // A white bitmap of the given size; pen black, width 1, solid; brush white; font
    // "MS Sans Serif" in `fontColor`.
    ImageCanvas(QSize sizeInPixels, QColor fontColor, qreal devicePixelRatio = 1.0);
    ~ImageCanvas() override;

    // The picture so far, all drawing done. A copy taken here keeps its pixels when drawing
    // goes on.
    const QImage &image();

private:
    bool beginPainting(QPainter &painter) override;
    void drawSteps(QPainter &painter, const QPolygon &steps) override;
    qint64 drawText(int x, int y, const QString &text) override;

    QImage m_image;
};
