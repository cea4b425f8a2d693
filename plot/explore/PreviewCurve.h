// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/drawing/Frame.h"
#include "plot/input/GraphParams.h"
#include "plot/sound/SoundPlan.h"

#include <optional>
#include <vector>

namespace plot {

// The dashes' lengths along the curve, in pixels of the window's layout (Frame::scaled gives
// them in canvas pixels): a dash four times the pen's width, a gap of three. The window draws a
// dash with flat ends, so that it covers only pixels of the drawn curve, and the gap stays
// clear whole.
inline constexpr int PreviewDashLength = 8;
inline constexpr int PreviewGapLength = 6;

// One dash: the curve's polyline through its points from column `first` to column `last`.
struct DashRun
{
    int first = 0;
    int last = 0;
    friend bool operator==(const DashRun &, const DashRun &) = default;
};

// The curve of a base over the limits and the frame of the next draw, as the explorer shows it
// before it is drawn: the rows a draw of the same numbers paints, column by column (none where
// the curve has no point, rows beyond 0 .. H - 1 off the picture), the dashes that show of it,
// and the pen that draws them, the drawn curve's own.
struct PreviewCurve
{
    GraphParams params;
    Frame frame;
    std::vector<std::optional<int>> rows; // one for each column, 0 .. W - 1
    std::vector<DashRun> dashes;          // left to right
    int penWidth = 1;                     // in canvas pixels
};

PreviewCurve previewCurve(const GraphParams &params, const Frame &frame);

// The dashes of a curve of these rows. Each dash runs through the curve's own points, so the
// dashed line lies exactly on the solid one a draw makes of it. Lengths are measured along the
// polyline from the y axis's column outwards, where every curve passes 1, so that the dashes
// near it stay put while the base changes. A dash ends at the first column where it has reached
// its length; a gap leaves out only the pieces between columns that fit into it, so a piece
// steeper than a gap is long (a curve leaving the picture) is always drawn.
std::vector<DashRun> dashRuns(const std::vector<std::optional<int>> &rows, const Frame &frame);

// "Přehrát": the preview played as "Přehrát grafy" plays a drawn graph of the same numbers, on
// its own, from time 0.
SoundPlan previewSound(const PreviewCurve &preview);

} // namespace plot
