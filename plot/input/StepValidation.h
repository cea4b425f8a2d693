// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/input/MessageBox.h"

#include <optional>
#include <string_view>

namespace plot {

namespace messages {
// Shows the bounds in the syntax the field takes, with a point: "0,5" is refused.
inline constexpr const char *BadStep = "Chybně zadaný údaj Krok, 0.01<=Krok<=3";
} // namespace messages

// The value table's step, "Krok": fine enough for a curve's bends, and never wider than the
// widest x range, so that every table has a row between its limits and 0.
inline constexpr long double MinStep = 0.01L;
inline constexpr long double MaxStep = 3;

// Reads the text of "Krok" by the program's number syntax: a step from MinStep to MaxStep,
// both included; anything else is refused with messages::BadStep.
std::optional<long double> validateStep(std::string_view typed, MessageBox &messageBox);

} // namespace plot
