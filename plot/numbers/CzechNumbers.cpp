// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/numbers/CzechNumbers.h"

#include "plot/numbers/DecimalDigits.h"

#include <algorithm>
#include <cfloat>
#include <cstdlib>

namespace plot {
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

namespace {

// A double's leading digits, truncated: 40 of them, rounded, hold the first 30 exactly.
DecimalDigits boundDigits(double bound)
{
    DecimalDigits d = decimalDigits(bound, 40);
    d.digits.resize(30);
    return d;
}

// Whether a spreadsheet's double holds the value: zero, or a magnitude from DBL_MIN to
// DBL_MAX. The digits are compared with the bounds' own, which go on beyond any digits given.
bool fitsDouble(const DecimalDigits &value)
{
    if (value.digits == "0")
        return true;
    static const DecimalDigits largest = boundDigits(DBL_MAX);
    static const DecimalDigits smallest = boundDigits(DBL_MIN);
    if (value.exponent != largest.exponent && value.exponent != smallest.exponent)
        return value.exponent < largest.exponent && value.exponent > smallest.exponent;
    const DecimalDigits &bound = value.exponent == largest.exponent ? largest : smallest;
    const std::string_view prefix = std::string_view(bound.digits).substr(0, value.digits.size());
    // Equal digits leave the value short of the bound, which has more after them.
    return value.exponent == largest.exponent ? value.digits <= prefix : value.digits > prefix;
}

} // namespace

std::string shownValue(const DecimalDigits &value)
{
    return czechText(value, Shown);
}

std::string shownX(long double x)
{
    return czechText(decimalDigits(x), Shown);
}

std::string copiedNumber(const DecimalDigits &value)
{
    return czechText(value, fitsDouble(value) ? Copied : Shown);
}

std::string copiedX(long double x)
{
    return copiedNumber(decimalDigits(x));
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
