// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/input/SpokenMessages.h"

#include "plot/input/StepValidation.h"
#include "plot/input/Validation.h"
#include "plot/numbers/SpokenNumbers.h"

namespace plot {

std::string spokenText(std::string_view shown)
{
    if (shown == messages::BadStep)
        return "Chybně zadaný údaj Krok, krok od " + spokenX(MinStep) + " do " + spokenX(MaxStep);
    if (shown == messages::BadXmin)
        return "Chybně zadaný údaj Xmin, Xmin nejméně minus 3";
    if (shown == messages::BadXmax)
        return "Chybně zadaný údaj Xmax, Xmax nejvýše 3";
    if (shown == "Graf exponenciální funkce y=a^x")
        return "Graf exponenciální funkce y rovná se a na x";
    return std::string(shown);
}

} // namespace plot
