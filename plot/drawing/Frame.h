// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>

namespace plot {

// Where one draw puts things, from the plotting area's size and scale at that moment.
struct Frame
{
    int W = 0;  // width; W - 1 is the horizontal scale
    int H = 0;  // height; H + 1 is the vertical scale
    int cx = 0; // column of the y axis
    int cy = 0; // row of the x axis
    // Canvas pixels to a pixel of the window's layout: 2 on a screen scaled twice, where the
    // labels' text is twice as large.
    double scale = 1;

    static Frame of(int width, int height, double scale = 1)
    {
        return {width, height, width / 2, (height + 2) / 2, scale};
    }

    // A length of the layout (a label's offset, a tick, the curve's pen) in canvas pixels;
    // at scale 1 exactly itself.
    int scaled(int length) const { return int(std::lround(length * scale)); }
};

// Rows of curve points beyond the picture are clamped this far outside it: far enough that
// no visible pixel moves, near enough that every coordinate stays well inside 32 bits.
inline constexpr int OffPictureRows = 4'000'000;

} // namespace plot
