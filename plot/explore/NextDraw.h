// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/drawing/Colors.h"
#include "plot/input/GraphParams.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plot {

// What the next "Kreslení" would use besides the base: the axes' limits and the colour.
struct NextDraw
{
    // Xmin, Xmax, Ymin and Ymax as the draw would read them, a left at 0; none when it would
    // refuse one of them.
    std::optional<GraphParams> limits;
    // Without limits, the draw's own message for the first limit it would refuse: "Chybně
    // zadaný údaj Xmax, Xmax<=3".
    std::string_view fault;
    GraphColor color;
};

// From the texts of the limit fields (Xmin, Xmax, Ymin, Ymax) and GraphCount, checked as the
// draw checks them, with no field touched and no message shown. Locked or not, the draw reads
// these fields: locked ones hold the limits of the draw before.
NextDraw nextDraw(const std::array<std::string, 4> &limitTexts, std::int32_t GraphCount);

} // namespace plot
