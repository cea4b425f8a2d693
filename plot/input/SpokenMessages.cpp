// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/input/SpokenMessages.h"

#include "plot/input/StepValidation.h"
#include "plot/input/Validation.h"
#include "plot/numbers/SpokenNumbers.h"

namespace plot {

// The whole shown text must match exactly, so any other text, even a slightly different one, falls
// through to the last line unchanged.
std::string spokenText(std::string_view shown)
{
    // The spoken bounds come from MinStep and MaxStep through spokenX, not from the digits in the
    // shown text.
    if (shown == messages::BadStep)
        return "Chybně zadaný údaj Krok, krok od " + spokenX(MinStep) + " do " + spokenX(MaxStep);
    if (shown == messages::BadXmin)
        return "Chybně zadaný údaj Xmin, Xmin nejméně minus 3";
    if (shown == messages::BadXmax)
        return "Chybně zadaný údaj Xmax, Xmax nejvýše 3";
    // Only the relation a<=10 is put into words; the rest of the sentence stays as shown.
    if (shown == "Pro nastavené hodnoty je vhodné volit a<=10. Barva os odpovídá barvě naposled "
                 "nakresleného grafu.")
        return "Pro nastavené hodnoty je vhodné volit a nejvýše 10. Barva os odpovídá barvě "
               "naposled nakresleného grafu.";
    if (shown == "Graf exponenciální funkce y=a^x")
        return "Graf exponenciální funkce y rovná se a na x";
    return std::string(shown);
}

} // namespace plot
