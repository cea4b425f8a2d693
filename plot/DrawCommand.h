// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colors.h"
#include "EntryField.h"
#include "MessageBox.h"
#include "PlotArea.h"

#include <cstdint>
#include <optional>

namespace plot {

// The "Kreslení" command: validation, and when the input passes, the graph. The colour of the
// graph drawn, or none when the input was turned down: a caller cannot tell from GraphCount,
// which stops at its largest value.
std::optional<GraphColor> drawCommand(const EntryFields &fields, MessageBox &messageBox,
                                      PlotArea &area, std::int32_t &GraphCount);

} // namespace plot
