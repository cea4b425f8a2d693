// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/canvas/ImageCanvas.h"

ImageCanvas::ImageCanvas(QSize sizeInPixels, QColor fontColor, qreal devicePixelRatio)
    : ImageCanvas(std::make_unique<QImage>(sizeInPixels, QImage::Format_RGB32), fontColor,
                  devicePixelRatio)
{}

ImageCanvas::ImageCanvas(std::unique_ptr<QImage> image, QColor fontColor, qreal devicePixelRatio)
    : PainterCanvas(*image, Surface::Bitmap, image->size(), fontColor, devicePixelRatio)
    , m_image(std::move(image))
{
    m_image->fill(Qt::white);
}

// The painter lets go of the image before the image goes.
ImageCanvas::~ImageCanvas()
{
    end();
}

const QImage &ImageCanvas::image()
{
    end();
    return *m_image;
}
