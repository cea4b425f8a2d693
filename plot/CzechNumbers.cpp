// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CzechNumbers.h"

#include "DecimalDigits.h"

#include <algorithm>
#include <cstdlib>

namespace plot {

// Rounding may carry into the exponent (9.9999997 to 6 digits is 1.00000e+01), which
// exponent10 then only shifts.
DecimalDigits scaledDigits(ScaledValue value, int significantDigits)
{
    DecimalDigits d = decimalDigits(value.significand, significantDigits);
    if (d.digits != "0")
        d.exponent += value.exponent10;
    return d;
}

namespace {

// U+2212 MINUS SIGN and U+00B7 MIDDLE DOT: on the screen a minus as wide as a plus, and the
// multiplication dot of Czech typography.
constexpr Notation Shown{"\u2212", "\u00b710^", "", 6};
// A spreadsheet takes neither sign above, but reads a comma and an E in a Czech locale.
constexpr Notation Copied{"-", "E", "+", 21};
// The ASCII sign, as in a typed text.
constexpr Notation Typed{"-", "\u00b710^", "", 15};

} // namespace

std::string czechText(const DecimalDigits &d, const Notation &notation)
{
    std::string text;
    if (d.negative)
        text += notation.minus;
    const std::string &digits = d.digits;
    if (d.exponent >= -4 && d.exponent < notation.plainBelow) {
        if (d.exponent < 0) {
            text += "0,";
            text.append(std::size_t(-d.exponent - 1), '0');
            text += digits;
        } else {
            const auto whole = std::size_t(d.exponent + 1);
            if (digits.size() <= whole) {
                text += digits;
                text.append(whole - digits.size(), '0');
            } else {
                text.append(digits, 0, whole);
                text += ',';
                text.append(digits, whole);
            }
        }
        return text;
    }
    text += digits.front();
    if (digits.size() > 1) {
        text += ',';
        text.append(digits, 1);
    }
    text += notation.timesTenTo;
    text += d.exponent < 0 ? notation.minus : notation.exponentPlus;
    text += std::to_string(std::abs(d.exponent));
    return text;
}

std::string shownValue(ScaledValue value)
{
    return czechText(scaledDigits(value, 6), Shown);
}

std::string shownX(long double x)
{
    return czechText(decimalDigits(x), Shown);
}

std::string copiedNumber(ScaledValue value)
{
    // Beyond the range no long double holds the value to read back; more digits than the
    // logarithm knows would only be noise, and would spoil 10^-12000 as 9,99999999999998E-12001.
    const int digits = value.exponent10 == 0 ? 0 : ScaledDigits;
    return czechText(scaledDigits(value, digits), Copied);
}

std::string typedNumber(std::string_view typed, long double value)
{
    const auto start = std::min(typed.find_first_not_of(' '), typed.size());
    typed.remove_prefix(start);
    if (typed.size() > MaxSpokenTypedLength)
        return czechText(decimalDigits(value, 15), Typed);
    std::string text(typed);
    // Czech notation, as in the table's cells.
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

} // namespace plot
