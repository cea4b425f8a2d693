// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/drawing/Canvas.h"

#include <cstdint>
#include <iterator>
#include <string_view>

namespace plot::colors {

inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb Green{0, 128, 0};
inline constexpr Rgb Blue{0, 0, 255};
inline constexpr Rgb Yellow{255, 255, 0};
inline constexpr Rgb Gray{128, 128, 128};
inline constexpr Rgb Purple{128, 0, 128};
inline constexpr Rgb Maroon{128, 0, 0};
inline constexpr Rgb Fuchsia{255, 0, 255};
inline constexpr Rgb White{255, 255, 255};

} // namespace plot::colors

namespace plot {

// A colour of the graph sequence with its Czech name, for the words that tell what the picture
// shows.
struct GraphColor
{
    Rgb rgb;
    std::string_view czechName;
};

// The colour of a graph drawn when GraphCount graphs have gone before it: nine distinct
// colours, then black for ever.
constexpr GraphColor graphColorAndName(std::int32_t GraphCount)
{
    constexpr GraphColor sequence[] = {
        {colors::Black, "černá"},      {colors::Red, "červená"},
        {colors::Green, "zelená"},     {colors::Blue, "modrá"},
        {colors::Yellow, "žlutá"},     {colors::Gray, "šedá"},
        {colors::Purple, "fialová"},   {colors::Maroon, "tmavě červená"},
        {colors::Fuchsia, "purpurová"}};
    if (GraphCount < 0 || GraphCount >= std::int32_t(std::size(sequence)))
        return sequence[0];
    return sequence[GraphCount];
}

constexpr Rgb graphColor(std::int32_t GraphCount)
{
    return graphColorAndName(GraphCount).rgb;
}

} // namespace plot
