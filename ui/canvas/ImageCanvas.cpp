// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/canvas/ImageCanvas.h"

#include <QFontMetrics>

ImageCanvas::ImageCanvas(QSize sizeInPixels, QColor fontColor, qreal devicePixelRatio)
    : PainterCanvas(sizeInPixels, windowFace(), fontColor, devicePixelRatio, true)
    , m_image(sizeInPixels, QImage::Format_RGB32)
{
    m_image.fill(Qt::white);
}

// The painter lets go of the image before the image goes.
ImageCanvas::~ImageCanvas()
{
    end();
}

const QImage &ImageCanvas::image()
{
    end();
    return m_image;
}

bool ImageCanvas::beginPainting(QPainter &painter)
{
    return painter.begin(&m_image);
}

void ImageCanvas::drawSteps(QPainter &painter, const QPolygon &steps)
{
    painter.drawPolyline(steps);
}

// A label paints nothing outside its box: at some sizes a glyph's antialiased edge reaches a
// pixel past the cell, and a label written again in the same place must cover the one before
// wholly, as the record's replay counts on.
qint64 ImageCanvas::drawText(int x, int y, const QString &text)
{
    const QFontMetrics metrics(font(), &m_image);
    const int advance = metrics.horizontalAdvance(text);
    const QRectF box(x, y, advance, metrics.height());
    // A text that cannot show is not handed to Qt, whose glyph positions overflow far from the
    // picture.
    if (box.intersects(QRectF(pictureRect()))) {
        drawPendingSteps();
        QPainter &p = painter();
        p.fillRect(box, brushColor());
        p.setClipRect(box);
        p.setFont(font());
        p.setPen(fontColor());
        p.drawText(QPointF(x, qreal(y) + metrics.ascent()), text);
        p.setClipping(false);
        p.setPen(pen());
    }
    return advance;
}
