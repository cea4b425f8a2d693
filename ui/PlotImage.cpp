#include "PlotImage.h"

#include <QPainter>

PlotImage::PlotImage(QWidget *parent)
    : QWidget(parent)
{}

int PlotImage::width() const
{
    return sizeInPixels().width();
}

int PlotImage::height() const
{
    return sizeInPixels().height();
}

void PlotImage::setVisible(bool visible)
{
    QWidget::setVisible(visible);
}

plot::Canvas &PlotImage::canvas()
{
    if (!m_canvas) {
        // The area is disabled, so its current colours are the greyed ones; the labels of
        // the first draw want the normal window text.
        m_canvas.emplace(sizeInPixels(), palette().color(QPalette::Active, QPalette::WindowText),
                         devicePixelRatio());
    }
    update();
    return *m_canvas;
}

void PlotImage::Refresh()
{
    repaint();
}

QImage PlotImage::image() const
{
    return m_canvas ? m_canvas->image() : QImage();
}

QSize PlotImage::sizeInPixels() const
{
    return QWidget::size() * devicePixelRatio();
}

void PlotImage::paintEvent(QPaintEvent *)
{
    if (!m_canvas)
        return;
    QPainter painter(this);
    painter.drawImage(rect(), m_canvas->image());
}
