#pragma once

namespace plot {

// Where one draw puts things, from the plotting area's size at that moment.
struct Frame
{
    int W = 0;  // width; W - 1 is the horizontal scale
    int H = 0;  // height; H + 1 is the vertical scale
    int cx = 0; // column of the y axis
    int cy = 0; // row of the x axis

    static Frame of(int width, int height) { return {width, height, width / 2, (height + 2) / 2}; }
};

// Rows of curve points beyond the picture are clamped this far outside it: far enough that
// no visible pixel moves, near enough that every coordinate stays well inside 32 bits.
inline constexpr int OffPictureRows = 4'000'000;

} // namespace plot
