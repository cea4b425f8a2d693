// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/drawing/Colors.h"
#include "plot/drawing/PlotArea.h"
#include "plot/input/EntryField.h"
#include "plot/input/MessageBox.h"
#include "plot/input/Validation.h"

#include <cstdint>
#include <optional>

namespace plot {

// A graph that a draw put on the picture: the input it was drawn from, and the GraphCount that
// picked its colour.
struct DrawnInput
{
    CheckedInput input;
    std::int32_t colorIndex = 0;

    GraphColor color() const { return graphColorAndName(colorIndex); }
};

// The "Kreslení" command: validation, and when the input passes, the graph. What it drew, or
// nothing when the input was turned down: a caller cannot tell from GraphCount, which stops at
// its largest value. plot::Picture keeps the window's count and records what is drawn.
std::optional<DrawnInput> drawCommand(const EntryFields &fields, MessageBox &messageBox,
                                      PlotArea &area, std::int32_t &GraphCount);

} // namespace plot
