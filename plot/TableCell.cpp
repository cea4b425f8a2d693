// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableCell.h"

namespace plot {
namespace {

// Both the shown and the copied text mark a cell without a value, such as 0^x left of the axis,
// with this dash.
constexpr const char *NoValueText = "\u2013"; // EN DASH

} // namespace

std::string TableCell::shownText() const
{
    switch (kind) {
    case Kind::Empty:
        return {};
    case Kind::NoValue:
        return NoValueText;
    case Kind::Number:
        break;
    }
    return shownValue(value);
}

// An empty cell copies as nothing; only a number goes through copiedNumber's clipboard form.
std::string TableCell::copiedText() const
{
    switch (kind) {
    case Kind::Empty:
        return {};
    case Kind::NoValue:
        return NoValueText;
    case Kind::Number:
        break;
    }
    return copiedNumber(value);
}

} // namespace plot
