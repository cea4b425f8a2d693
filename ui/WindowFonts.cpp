// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormDescription.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QWidget>

void useStandInsForMsSansSerif()
{
    QFont::insertSubstitutions(
        QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("DejaVu Sans Condensed")});
}

void setPixelHeight(QWidget *widget, int pixels)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

QFont narrowedToFit(QFont font, const QString &text, int room, int measuredAt)
{
    // Every size and stretch that is measured is a face of its own, which Qt matches anew with
    // fontconfig (about a millisecond each, at start-up). Advances grow in proportion to the
    // size, so the guesses are measured at a size whose faces the window has loaded already,
    // and only a face the text may be shown in is measured at its own size.
    QFont measured = font;
    measured.setPixelSize(measuredAt);
    const qreal scale = qreal(font.pixelSize()) / measuredAt;
    if (qRound(QFontMetricsF(measured).horizontalAdvance(text) * scale) <= room &&
        QFontMetrics(font).horizontalAdvance(text) <= room)
        return font;
    measured.setStretch(QFont::Unstretched);
    const qreal unstretched = QFontMetrics(measured).horizontalAdvance(text) * scale;
    int stretch = int(QFont::Unstretched * room / unstretched);
    for (; stretch > QFont::UltraCondensed; --stretch) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(text) <= room)
            break;
    }
    return font;
}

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
