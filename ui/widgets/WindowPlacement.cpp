// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/WindowPlacement.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace {

// Waits on the window's moves and resizes for the first one that comes with a frame, fits the
// window to its outer size once, and goes away.
class OuterSizeFitter : public QObject
{
public:
    OuterSizeFitter(QWidget &window, QSize outerSize, const QWidget &controls)
        : QObject(&window)
        , m_window(window)
        , m_outerSize(outerSize)
        , m_controls(controls)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            fit();
        return false;
    }

private:
    void fit()
    {
        if (m_window.windowState() != Qt::WindowNoState)
            return;
        const QSize frame = m_window.frameGeometry().size() - m_window.size();
        if (frame.isNull())
            return;
        m_window.removeEventFilter(this);
        deleteLater();

        const QRect controls = m_controls.childrenRect();
        const QPoint origin = m_controls.mapTo(&m_window, QPoint(0, 0));
        const QSize fitsControls(origin.x() + controls.right() + 1 + controls.left(),
                                 origin.y() + controls.bottom() + 1 + controls.top());
        m_window.resize((m_outerSize - frame).expandedTo(fitsControls));
    }

    QWidget &m_window;
    QSize m_outerSize;
    const QWidget &m_controls; // the window or a widget inside it: it outlives us
};

} // namespace

void placeAsDescribed(QWidget &window, const QWidget &controls)
{
    window.move(window.property("screenPosition").toPoint());
    new OuterSizeFitter(window, window.size(), controls);
}

QPoint positionBeside(const QRect &mainFrame, QSize outerSize, const QRect &available)
{
    const int width = outerSize.width();
    int x = mainFrame.right() + 1;
    if (x + width - 1 > available.right()) {
        x = mainFrame.left() - width;
        if (x < available.left())
            x = std::max(available.left(), available.right() + 1 - width);
    }
    const int lowestTop = available.bottom() + 1 - outerSize.height();
    const int y = std::max(available.top(), std::min(mainFrame.top(), lowestTop));
    return {x, y};
}
