// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The curve's row in one column, word for word as the drawing rules state it, to check the
// program's own evaluation against. Only where every step stays finite: elsewhere the program
// goes its own way around the fault the rules would raise.

#include "plot/drawing/Frame.h"
#include "plot/input/GraphParams.h"

#include <cmath>
#include <optional>

namespace fakes {

inline std::optional<long double> curveRowByTheRules(const plot::GraphParams &p, int W, int H,
                                                     int i)
{
    if (p.a <= 0 || W == 1)
        return std::nullopt;
    const long double x = (i * (p.Xmax - p.Xmin)) / (W - 1) + p.Xmin;
    const long double y = expl(x * logl(p.a));
    const long double rise = y - p.Ymin;
    const long double range = p.Ymax - p.Ymin;
    if (!std::isfinite(y) || !std::isfinite(rise) || !std::isfinite(range))
        return std::nullopt;
    return nearbyintl((1 - rise / range) * (H + 1));
}

} // namespace fakes
