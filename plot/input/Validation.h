// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/input/EntryField.h"
#include "plot/input/GraphParams.h"
#include "plot/input/MessageBox.h"

#include <array>
#include <optional>
#include <string>

namespace plot {

// The five messages, exactly as the user sees them.
namespace messages {
inline constexpr const char *BadA = "Chybně zadaný údaj a";
inline constexpr const char *BadXmin = "Chybně zadaný údaj Xmin, Xmin>=-3";
inline constexpr const char *BadXmax = "Chybně zadaný údaj Xmax, Xmax<=3";
inline constexpr const char *BadYmin = "Chybně zadaný údaj Ymin";
inline constexpr const char *BadYmax = "Chybně zadaný údaj Ymax";
} // namespace messages

// An input that passed: its numbers, and the texts they were read from, so that whatever shows
// them (the labels, the record) need not read the fields again.
struct CheckedInput
{
    GraphParams params;
    // Edit1, Edit4, Edit5, Edit6 and Edit7 as read, in that order.
    std::array<std::string, 5> texts;
};

// Unlocks the five fields, then reads and checks them one by one, each once and only when its
// turn comes. The first that fails gets the focus (all but Xmin), then its message; no value.
std::optional<CheckedInput> validateInput(const EntryFields &fields, MessageBox &messageBox);

} // namespace plot
