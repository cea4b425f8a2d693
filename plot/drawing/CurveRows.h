// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/drawing/Frame.h"
#include "plot/input/GraphParams.h"

#include <optional>

namespace plot {

// The width of the curve's pen in pixels of the window's layout (Frame::scaled gives it in
// canvas pixels): a drawn graph and the preview of one are drawn with the same pen.
inline constexpr int CurvePenWidth = 2;

// The x of a column of a draw: (i * (Xmax - Xmin)) / (W - 1) + Xmin, in extended precision.
long double columnX(const GraphParams &params, const Frame &frame, int column);

// The row of the curve y = a^x in one column of a draw, by the drawing rules:
//   x := (i * (Xmax - Xmin)) / (W - 1) + Xmin
//   y := Exp(x * Ln(a))
//   row := Round((1 - (y - Ymin) / (Ymax - Ymin)) * (H + 1))
// in extended precision, halves to even. Where the rules would fault, the curve goes on
// instead: rows far off the picture are clamped to OffPictureRows beyond it, and there is no
// row where the curve has no point (0^x for x < 0 is infinite).
std::optional<int> curveRow(const GraphParams &params, const Frame &frame, int column);

} // namespace plot
