// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/input/LimitChecks.h"

#include "plot/input/Validation.h"
#include "plot/numbers/NumberSyntax.h"

#include <cmath>

namespace plot {

std::variant<GraphParams, LimitFault>
readLimits(const std::function<std::string_view(LimitField)> &textOf)
{
    GraphParams p;

    // The view textOf returns is parsed here, before the next field is asked for, so it needs to
    // stay valid only until then.
    const auto xMin = parseNumber(textOf(LimitField::Xmin));
    if (!xMin || *xMin < -3)
        return LimitFault{LimitField::Xmin, messages::BadXmin};
    p.Xmin = *xMin;

    const auto xMax = parseNumber(textOf(LimitField::Xmax));
    // Together with the check above, this makes Xmax = -Xmin > 0: Xmin -2 with Xmax 2 passes, and
    // Xmax 2.5 or -2 fails. An Xmin of 0 is refused here, since no Xmax above 0 has magnitude 0.
    if (!xMax || *xMax <= p.Xmin || std::fabs(p.Xmin) != std::fabs(*xMax))
        return LimitFault{LimitField::Xmax, messages::BadXmax};
    p.Xmax = *xMax;

    const auto yMin = parseNumber(textOf(LimitField::Ymin));
    if (!yMin)
        return LimitFault{LimitField::Ymin, messages::BadYmin};
    p.Ymin = *yMin;

    const auto yMax = parseNumber(textOf(LimitField::Ymax));
    if (!yMax || *yMax <= p.Ymin || std::fabs(p.Ymin) != std::fabs(*yMax))
        return LimitFault{LimitField::Ymax, messages::BadYmax};
    p.Ymax = *yMax;

    return p;
}

} // namespace plot
