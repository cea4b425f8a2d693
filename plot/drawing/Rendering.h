// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/drawing/Frame.h"
#include "plot/drawing/PlotArea.h"
#include "plot/input/EntryField.h"
#include "plot/input/GraphParams.h"

#include <cstdint>

namespace plot {

// Draws one graph over whatever the area already shows: labels (the limit fields' texts as
// they stand), axes, the curve a^x and the integer ticks, in the colour GraphCount picks,
// and advances GraphCount.
void renderGraph(const GraphParams &params, const EntryFields &fields, PlotArea &area,
                 std::int32_t &GraphCount);

// The labels renderGraph writes first, alone: in its font size, where and as it writes them on
// an area of `frame`'s size and scale.
void renderLabels(const EntryFields &fields, Canvas &canvas, const Frame &frame);

} // namespace plot
