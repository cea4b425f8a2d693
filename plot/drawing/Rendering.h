// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/drawing/Frame.h"
#include "plot/drawing/PlotArea.h"
#include "plot/input/GraphParams.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace plot {

// What the labels of the limits say: the texts of Xmin, Xmax, Ymin and Ymax as the draw read
// them, in that order.
using LimitLabels = std::array<std::string_view, 4>;

// Draws one graph over whatever the area already shows: the labels, axes, the curve a^x and
// the integer ticks, in the colour GraphCount picks, and advances GraphCount.
void renderGraph(const GraphParams &params, const LimitLabels &labels, PlotArea &area,
                 std::int32_t &GraphCount);

// The labels renderGraph writes first, alone: in its font size, where and as it writes them on
// an area of `frame`'s size and scale.
void renderLabels(const LimitLabels &labels, Canvas &canvas, const Frame &frame);

} // namespace plot
