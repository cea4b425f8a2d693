// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/explore/BaseSlider.h"

#include "plot/explore/ExploreWords.h"

#include <QAccessibleWidget>
#include <QKeyEvent>

#include <optional>

namespace {

std::optional<plot::SliderKey> sliderKey(const QKeyEvent &event)
{
    if (event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        return plot::SliderKey::FineDown;
    case Qt::Key_Right:
    case Qt::Key_Up:
        return plot::SliderKey::FineUp;
    case Qt::Key_PageDown:
        return plot::SliderKey::CoarseDown;
    case Qt::Key_PageUp:
        return plot::SliderKey::CoarseUp;
    case Qt::Key_Home:
        return plot::SliderKey::LeftEnd;
    case Qt::Key_End:
        return plot::SliderKey::RightEnd;
    case Qt::Key_1:
        return plot::SliderKey::One;
    default:
        return std::nullopt;
    }
}

class AccessibleBaseSlider : public QAccessibleWidget
{
public:
    explicit AccessibleBaseSlider(BaseSlider *slider)
        : QAccessibleWidget(slider, QAccessible::Slider)
    {}

    QString text(QAccessible::Text type) const override
    {
        const auto *slider = static_cast<const BaseSlider *>(widget());
        switch (type) {
        case QAccessible::Name:
            return slider->valueWords();
        case QAccessible::Description:
            return slider->rangeWords();
        default:
            return QAccessibleWidget::text(type);
        }
    }
};

QAccessible::UpdateHandler nextHandler = nullptr;

// The slider's moves stay off the accessibility bus: it has no value for a screen reader to
// ask for (Qt would warn of each), and the explorer says where it stops.
void holdBackSliderMoves(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::ValueChanged && qobject_cast<BaseSlider *>(event->object()))
        return;
    // Whoever passes the event on puts their own handler back afterwards; the handler installed
    // now, this one or one installed over it, goes back in its place.
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(nullptr);
    if (nextHandler) {
        QAccessible::installUpdateHandler(current);
        nextHandler(event);
    } else {
        // Qt hands an event to the platform only while no handler is installed.
        QAccessible::updateAccessibility(event);
    }
    QAccessible::installUpdateHandler(current);
}

QAccessibleInterface *accessibleBaseSlider(const QString &className, QObject *object)
{
    if (className == QLatin1String(BaseSlider::staticMetaObject.className()))
        return new AccessibleBaseSlider(static_cast<BaseSlider *>(object));
    return nullptr;
}

} // namespace

BaseSlider::BaseSlider(const plot::BaseScale &scale, QWidget *parent)
    : QSlider(Qt::Horizontal, parent)
    , m_scale(scale)
{
    setRange(0, scale.lastPosition());
    setSingleStep(plot::BaseScale::FineStep);
    setPageStep(plot::BaseScale::CoarseStep);
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(plot::BaseScale::PositionsPerDecade / 2);
}

QString BaseSlider::rangeWords() const
{
    return QStringLiteral("Základ ") + QString::fromStdString(plot::scaleRangeWords(m_scale));
}

void BaseSlider::keyPressEvent(QKeyEvent *event)
{
    if (const auto key = sliderKey(*event)) {
        emit keyStep(*key);
        event->accept();
        return;
    }
    QSlider::keyPressEvent(event);
}

void installAccessibleBaseSlider()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleBaseSlider);
        nextHandler = QAccessible::installUpdateHandler(holdBackSliderMoves);
        return true;
    }();
    (void)installed;
}
