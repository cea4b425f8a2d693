// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlotImage.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace {

// To a screen reader the area is a picture, told by its name and description. It takes no
// mouse input, but that leaves nothing unavailable to the user: it is not said to be greyed.
class AccessiblePlotImage : public QAccessibleWidget
{
public:
    explicit AccessiblePlotImage(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Graphic)
    {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.disabled = false;
        return state;
    }
};

QAccessibleInterface *accessiblePlotImage(const QString &className, QObject *object)
{
    if (className == QLatin1String(PlotImage::staticMetaObject.className()) &&
        object->isWidgetType())
        return new AccessiblePlotImage(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

PlotImage::PlotImage(QWidget *parent)
    : QWidget(parent)
{
    [[maybe_unused]] static const bool accessibleAsPicture = [] {
        QAccessible::installFactory(accessiblePlotImage);
        return true;
    }();
}

QSize PlotImage::sizeInPixels() const
{
    return size() * devicePixelRatio();
}

ImageCanvas &PlotImage::canvas()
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

QImage PlotImage::image()
{
    return m_canvas ? m_canvas->image() : QImage();
}

void PlotImage::paintEvent(QPaintEvent *)
{
    if (!m_canvas)
        return;
    // One bitmap pixel to one device pixel.
    const QImage &picture = m_canvas->image();
    QPainter painter(this);
    painter.drawImage(QRectF(QPointF(), QSizeF(picture.size()) / devicePixelRatio()), picture);
}
