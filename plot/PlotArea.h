#pragma once

#include "Canvas.h"

namespace plot {

// The plotting area `obrazek`: a fixed-size image control that owns the canvas.
class PlotArea
{
public:
    virtual ~PlotArea() = default;

    // The area's current size in canvas pixels; read afresh at every draw.
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void setVisible(bool visible) = 0;
    // The bitmap comes into being on first use, white, at the area's size at that moment.
    virtual Canvas &canvas() = 0;
};

} // namespace plot
