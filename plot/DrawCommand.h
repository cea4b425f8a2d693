// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EntryField.h"
#include "MessageBox.h"
#include "PlotArea.h"

#include <cstdint>

namespace plot {

// The "Kreslení" command: validation, and when the input passes, the graph. True when it
// drew: a caller cannot tell from GraphCount, which stops at its largest value.
bool drawCommand(const EntryFields &fields, MessageBox &messageBox, PlotArea &area,
                 std::int32_t &GraphCount);

} // namespace plot
