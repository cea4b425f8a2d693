// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/drawing/Canvas.h"

namespace plot {

// The plotting area `obrazek`: a fixed-size image control that owns the canvas.
class PlotArea
{
public:
    virtual ~PlotArea() = default;

    // The area's current size in canvas pixels; read afresh at every draw.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Canvas pixels to a pixel of the window's layout, the screen's scale: text on the canvas
    // grows with it, and so must the room the picture leaves for it.
    virtual double scale() const = 0;
    virtual void setVisible(bool visible) = 0;
    // The bitmap comes into being on first use, white, at the area's size at that moment.
    virtual Canvas &canvas() = 0;
};

} // namespace plot
