// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/canvas/PlotImage.h"

#include "ui/canvas/PlotImageOverlay.h"

#include <QPainter>

PlotImage::PlotImage(QWidget *parent)
    : QWidget(parent)
{}

QSize PlotImage::sizeInPixels() const
{
    return size() * devicePixelRatio();
}

// The window is painted in device pixels, and the screen rounds where a widget begins and where
// it ends in the window to the nearest pixel; the bitmap is drawn from where the area begins.
QSize PlotImage::shownSizeInPixels() const
{
    const qreal ratio = devicePixelRatio();
    const QPoint at = mapTo(window(), QPoint());
    const auto shown = [ratio](int from, int length) {
        return qRound((from + length) * ratio) - qRound(from * ratio);
    };
    return QSize(shown(at.x(), width()), shown(at.y(), height())).boundedTo(sizeInPixels());
}

ImageCanvas &PlotImage::canvas()
{
    if (!m_canvas) {
        m_canvasFontColor = windowTextColor();
        m_canvas.emplace(sizeInPixels(), m_canvasFontColor, devicePixelRatio());
    }
    update();
    return *m_canvas;
}

void PlotImage::Refresh()
{
    repaint();
}

QImage PlotImage::image()
{
    return m_canvas ? m_canvas->image() : QImage();
}

QColor PlotImage::canvasFontColor() const
{
    return m_canvas ? m_canvasFontColor : windowTextColor();
}

// The area is disabled, so its current colours are the greyed ones; the labels of the first
// draw want the normal window text.
QColor PlotImage::windowTextColor() const
{
    return palette().color(QPalette::Active, QPalette::WindowText);
}

void PlotImage::setOverlay(const PlotImageOverlay *overlay)
{
    m_overlay = overlay;
    update();
}

void PlotImage::paintEvent(QPaintEvent *)
{
    if (!m_canvas && !m_overlay)
        return;
    QPainter painter(this);
    if (m_canvas) {
        // One bitmap pixel to one device pixel.
        const QImage &picture = m_canvas->image();
        painter.drawImage(QRectF(QPointF(), QSizeF(picture.size()) / devicePixelRatio()), picture);
    }
    if (m_overlay) {
        painter.scale(1 / devicePixelRatio(), 1 / devicePixelRatio());
        m_overlay->paint(painter);
    }
}
