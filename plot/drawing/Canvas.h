// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

namespace plot {

struct Rgb
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

// A rectangle from (left, top) up to, but not including, (right, bottom).
struct Rect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const Rect &, const Rect &) = default;
};

// The bitmap of the plotting area. Integer pixel coordinates, origin top-left, y growing
// downward; whatever falls outside the bitmap is clipped, however far away it lies.
// The four drawing operations keep the names under which the program has always known them.
class Canvas
{
public:
    virtual ~Canvas() = default;

    // The current position becomes (x, y); nothing is painted.
    virtual void MoveTo(int x, int y) = 0;
    // A line with the pen from the current position to (x, y), which is not painted itself
    // and becomes the current position.
    virtual void LineTo(int x, int y) = 0;
    // UTF-8 text in the canvas font, the top-left of its cell at (x, y), on an opaque box of
    // the brush colour; the current position becomes (x + the text's width, y).
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    // Fills the rectangle with the brush colour.
    virtual void FillRect(const Rect &rect) = 0;

    virtual void setPenColor(Rgb color) = 0;
    virtual void setPenWidth(int width) = 0;
    virtual void setFontSize(int points) = 0;
    virtual void setFontColor(Rgb color) = 0;
    virtual void setBrushColor(Rgb color) = 0;
};

} // namespace plot
