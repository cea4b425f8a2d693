// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/canvas/PlotImage.h"

#include "plot/drawing/PlotArea.h"

// The plotting area as the draw command sees it: its size counted in the bitmap's pixels.
class PlotImageArea : public plot::PlotArea
{
public:
    explicit PlotImageArea(PlotImage &image)
        : m_image(image)
    {}

    int width() const override { return m_image.sizeInPixels().width(); }
    int height() const override { return m_image.sizeInPixels().height(); }
    double scale() const override { return m_image.devicePixelRatio(); }
    void setVisible(bool visible) override { m_image.setVisible(visible); }
    plot::Canvas &canvas() override { return m_image.canvas(); }

private:
    PlotImage &m_image;
};
