// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/drawing/Colors.h"
#include "plot/drawing/PlotArea.h"
#include "plot/input/EntryField.h"
#include "plot/input/GraphParams.h"
#include "plot/input/MessageBox.h"

#include <cstdint>
#include <optional>

namespace plot {

// A graph that a draw put on the picture: its numbers, and the GraphCount that picked its
// colour.
struct DrawnParams
{
    GraphParams params;
    std::int32_t colourIndex = 0;

    GraphColor colour() const { return graphColorAndName(colourIndex); }
};

// The "Kreslení" command: validation, and when the input passes, the graph. What it drew, or
// nothing when the input was turned down: a caller cannot tell from GraphCount, which stops at
// its largest value.
std::optional<DrawnParams> drawCommand(const EntryFields &fields, MessageBox &messageBox,
                                       PlotArea &area, std::int32_t &GraphCount);

} // namespace plot
