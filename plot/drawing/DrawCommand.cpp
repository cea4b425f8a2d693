// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/drawing/DrawCommand.h"

#include "plot/drawing/Rendering.h"
#include "plot/input/Validation.h"

namespace plot {

std::optional<DrawnParams> drawCommand(const EntryFields &fields, MessageBox &messageBox,
                                       PlotArea &area, std::int32_t &GraphCount)
{
    const auto params = validateInput(fields, messageBox);
    if (!params)
        return std::nullopt;
    const std::int32_t colourIndex = GraphCount;
    renderGraph(*params, fields, area, GraphCount);
    return DrawnParams{*params, colourIndex};
}

} // namespace plot
