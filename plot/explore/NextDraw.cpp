// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/explore/NextDraw.h"

#include "plot/input/LimitChecks.h"

#include <variant>

namespace plot {

NextDraw nextDraw(const std::array<std::string, 4> &limitTexts, std::int32_t GraphCount)
{
    NextDraw next;
    // Each LimitField's enum value indexes limitTexts, so the array must be in field order.
    const auto limits = readLimits([&limitTexts](LimitField field) -> std::string_view {
        return limitTexts[static_cast<std::size_t>(field)];
    });
    if (const auto *params = std::get_if<GraphParams>(&limits))
        next.limits = *params;
    else
        next.fault = std::get<LimitFault>(limits).message;
    // The colour is filled in even when a limit is refused, because only a real draw advances
    // GraphCount.
    next.color = graphColorAndName(GraphCount);
    return next;
}

} // namespace plot
