// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/canvas/PlotImage.h"
#include "ui/canvas/PlotImageOverlay.h"

#include "plot/explore/PreviewCurve.h"

#include <QColor>
#include <QPointer>
#include <QPolygon>

#include <optional>
#include <vector>

// The base explorer's preview over the plotting area: the curve's dashes in the next draw's
// colour, painted over the picture on the screen, never into its bitmap.
//
// Each dash is the drawn curve's own polyline between two of its points, with the same pen,
// its ends flat: a stroke's joins are the whole polyline's, so a dash covers only pixels that
// the solid curve of the same rows covers, and "Nakreslit" puts that curve exactly under it.
class PreviewOverlay : public PlotImageOverlay
{
public:
    // Shown on `picture` from the first setPreview() until hide() or the overlay's end.
    explicit PreviewOverlay(PlotImage &picture);
    ~PreviewOverlay() override;
    PreviewOverlay(const PreviewOverlay &) = delete;
    PreviewOverlay &operator=(const PreviewOverlay &) = delete;

    // Shows this preview in this colour, or none; the picture repaints at the next turn of the
    // event loop, once however many changes come before it.
    void setPreview(const std::optional<plot::PreviewCurve> &preview, QColor color);
    // Takes the preview off the picture.
    void hide();

    void paint(QPainter &painter) const override;

private:
    // The main window may let its picture go before its explorer.
    QPointer<PlotImage> m_picture;
    bool m_shown = false;
    std::vector<QPolygon> m_dashes;
    int m_penWidth = 1;
    QColor m_color;
};
