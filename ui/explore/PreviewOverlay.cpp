// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/explore/PreviewOverlay.h"

#include "ui/canvas/PlotImage.h"

#include <QPainter>
#include <QPen>

PreviewOverlay::PreviewOverlay(PlotImage &picture)
    : m_picture(&picture)
{}

PreviewOverlay::~PreviewOverlay()
{
    hide();
}

void PreviewOverlay::setPreview(const std::optional<plot::PreviewCurve> &preview, QColor color)
{
    m_dashes.clear();
    if (preview) {
        for (const plot::DashRun &run : preview->dashes) {
            QPolygon dash;
            for (int column = run.first; column <= run.last; ++column)
                if (const auto &row = preview->rows[std::size_t(column)])
                    dash << QPoint(column, *row);
            m_dashes.push_back(std::move(dash));
        }
        m_penWidth = preview->penWidth;
    }
    m_color = color;
    // update(), never repaint(): a held key or a drag asks for many frames between two turns of
    // the event loop, and only the latest is painted.
    if (!m_shown) {
        m_shown = true;
        if (m_picture)
            m_picture->setOverlay(this);
    } else if (m_picture) {
        m_picture->update();
    }
}

void PreviewOverlay::hide()
{
    if (!m_shown)
        return;
    m_shown = false;
    m_dashes.clear();
    if (m_picture)
        m_picture->setOverlay(nullptr);
}

void PreviewOverlay::paint(QPainter &painter) const
{
    if (m_dashes.empty())
        return;
    // The drawn curve's pen (PainterCanvas on a bitmap): no antialiasing, Qt's bevel joins.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(m_color, m_penWidth, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    for (const QPolygon &dash : m_dashes)
        painter.drawPolyline(dash);
}
