// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/drawing/CurveRows.h"

#include "plot/numbers/PowerValue.h"

#include <algorithm>
#include <cmath>

namespace plot {
namespace {

using Real = long double;

// (y - Ymin) / (Ymax - Ymin), evaluated as written. Only where a difference overflows
// (limits near the type's range) are halves of the terms used instead: the same share,
// without the infinity that would otherwise flatten the whole curve onto one edge.
Real shareOfYRange(Real y, Real Ymin, Real Ymax)
{
    if (!std::isfinite(y))
        return y; // an overflowed value lies beyond the edge whatever the range
    const Real rise = y - Ymin;
    const Real range = Ymax - Ymin;
    if (!(std::isfinite(rise) && std::isfinite(range)))
        return (y / 2 - Ymin / 2) / (Ymax / 2 - Ymin / 2);
    return rise / range;
}

} // namespace

long double columnX(const GraphParams &p, const Frame &frame, int column)
{
    return (column * (p.Xmax - p.Xmin)) / (frame.W - 1) + p.Xmin;
}

std::optional<int> curveRow(const GraphParams &p, const Frame &frame, int column)
{
    const Real x = columnX(p, frame, column);
    Real y;
    if (p.a == 0) {
        const std::optional<int> zeroPower = powerOfZero(x);
        if (!zeroPower)
            return std::nullopt;
        y = *zeroPower;
    } else {
        // For a > 0 the true value is finite: an overflow only means "far beyond the top".
        y = expl(x * logl(p.a));
    }
    // Halves to even: the default rounding mode, which the program never changes.
    const Real row = rintl((1 - shareOfYRange(y, p.Ymin, p.Ymax)) * (frame.H + 1));
    if (std::isnan(row))
        return std::nullopt; // a one-pixel-wide area has no scale
    return static_cast<int>(
        lrintl(std::clamp<Real>(row, -OffPictureRows, Real(frame.H) + OffPictureRows)));
}

} // namespace plot
