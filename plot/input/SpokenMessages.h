// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace plot {

// The words for a fixed text the program shows with relations or a formula in it: a refusal
// with its bounds ("Chybně zadaný údaj Krok, 0.01<=Krok<=3" is "Chybně zadaný údaj Krok,
// krok od 0,01 do 3"), the heading "Graf exponenciální funkce y=a^x" ("… y rovná se a na x").
// Any other text as it stands. Numbers in them as SpokenNumbers says them.
std::string spokenText(std::string_view shown);

} // namespace plot
