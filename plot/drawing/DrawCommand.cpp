// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/drawing/DrawCommand.h"

#include "plot/drawing/Rendering.h"

namespace plot {

std::optional<DrawnInput> drawCommand(const EntryFields &fields, MessageBox &messageBox,
                                      PlotArea &area, std::int32_t &GraphCount)
{
    auto input = validateInput(fields, messageBox);
    if (!input)
        return std::nullopt;
    // Read before rendering, because renderGraph advances GraphCount; colorIndex is the count that
    // picked this graph's colour.
    const std::int32_t colorIndex = GraphCount;
    const auto &texts = input->texts;
    // Texts 1 to 4 become the limit labels in LimitLabels order (Xmin, Xmax, Ymin, Ymax). The
    // labels are string_views built from input->texts.
    renderGraph(input->params, {texts[1], texts[2], texts[3], texts[4]}, area, GraphCount);
    // The input is moved only after renderGraph has returned, so the labels' views stay valid
    // while drawing.
    return DrawnInput{std::move(*input), colorIndex};
}

} // namespace plot
