// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/numbers/CzechNumbers.h"
#include "plot/numbers/PowerValue.h"

#include <optional>
#include <string>

namespace plot {

// One graph's value y = a^x in one row of the value table.
struct TableCell
{
    enum class Kind {
        Empty,   // x lies outside the graph's own x range
        NoValue, // 0^x for x < 0, which is infinite: the curve has no point there
        Number,
    };

    Kind kind = Kind::Empty;
    // For a Number: the true value a^x, rounded to ShownDigits or to CopiedDigits as a text
    // asks for it; a view asks for the shown one far more often, and it costs far less.
    std::optional<PowerValue> value;
    // A Number within the graph's own [Ymin, Ymax], the limits themselves included; the
    // window greys the others and tells a screen reader that they lie off the picture.
    bool insideYRange = false;

    // What the cell shows: nothing, "–" (U+2013), or shownValue.
    std::string shownText() const;
    // What a screen reader says of it, after its row and column: "mimo rozsah grafu" for an
    // empty cell, "bez hodnoty" for no value, spokenValue for a Number, followed by
    // ", mimo obrázek" where the picture cannot show it.
    std::string spokenText() const;
    // What the clipboard gets: nothing for an empty cell, so that a spreadsheet leaves the
    // cell empty too; "–" for no value, which a spreadsheet keeps as text rather than read as
    // zero; copiedNumber for a Number, a text where a spreadsheet could not hold it.
    std::string copiedText() const;
};

} // namespace plot
