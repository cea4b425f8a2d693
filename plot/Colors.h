#pragma once

#include "Canvas.h"

#include <cstdint>
#include <iterator>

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

// The colour of a graph drawn when GraphCount graphs have gone before it: nine distinct
// colours, then black for ever.
constexpr Rgb graphColor(std::int32_t GraphCount)
{
    constexpr Rgb sequence[] = {colors::Black,  colors::Red,    colors::Green,
                                colors::Blue,   colors::Yellow, colors::Gray,
                                colors::Purple, colors::Maroon, colors::Fuchsia};
    if (GraphCount < 0 || GraphCount >= std::int32_t(std::size(sequence)))
        return colors::Black;
    return sequence[GraphCount];
}

} // namespace plot
