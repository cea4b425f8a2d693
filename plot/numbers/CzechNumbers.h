// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/numbers/DecimalDigits.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace plot {

// How many significant digits a value of the table has on the screen, and on the clipboard:
// more than the 17 that tell a spreadsheet's double apart, so that the double it reads is the
// one nearest the true value, and as many as the longest text of a row's x.
inline constexpr int ShownDigits = 6;
inline constexpr int CopiedDigits = 21;

// How a text lays out a number's digits: the signs and the power of ten in its own symbols or
// words, the decimal comma and the digits in Czech notation.
struct Notation
{
    std::string_view minus;
    std::string_view timesTenTo; // what stands between the mantissa and the exponent
    std::string_view exponentPlus;
    std::int64_t plainBelow; // plain decimals for exponents -4 to plainBelow - 1
};

// The digits in the notation: "1,5", "0,0001", "123"; beyond the plain range the mantissa, the
// power and its exponent, "1,5" + timesTenTo + "45".
std::string czechText(const DecimalDigits &digits, const Notation &notation);

// The texts below are UTF-8 in Czech notation: a decimal comma, no grouping of digits. Plain
// decimals from 10^-4 up to the bound each names, powers of ten beyond, as printf's %g lays
// them out. Each takes digits already rounded, as many as it is to show.

// As shown on the screen (spokenValue says it), plain below 10^6: "1,5", "0,296296",
// "8", "0,0001"; beyond, "1,23457·10^45", "1·10^−7" (U+00B7, and U+2212 for every minus
// sign).
std::string shownValue(const DecimalDigits &value);

// A row's x as shown: every digit of the shortest text that reads back to the same value
// (0.3 is "0,3", −2.5 is "−2,5"), in the layout of shownValue.
std::string shownX(long double x);

// For the clipboard, read by a spreadsheet in a Czech locale. A number that a spreadsheet's
// double holds, zero or from its smallest normal value to its largest, both included, is a
// number: an ASCII "-", plain below 10^21, beyond "1,5E+45", "1E-7". Any other is text that
// no spreadsheet reads as a number, the value as shownValue lays it out ("1,5·10^450",
// "1·10^−12000"), where a number would silently become the largest double or 0 (LibreOffice
// Calc does both, and reads a subnormal double as 0).
std::string copiedNumber(const DecimalDigits &value);

// A row's x for the clipboard: the shortest text that reads back to the same value, as
// copiedNumber lays it out.
std::string copiedX(long double x);

// A typed number as the value table's column header names it: the text as typed while it is
// short (at most MaxSpokenTypedLength characters once its leading spaces are dropped), its
// point as a comma ("1.5" is "1,5", "-3" stays "-3"); a longer text by the value it stands
// for, to 15 significant digits ("1,23456789012346", "1·10^-24"), with the ASCII "-" that a
// typed text keeps. spokenNumber (SpokenNumbers.h) names it for listening.
std::string typedNumber(std::string_view typed, long double value);

// Room for every number typed by hand at full precision (17 digits, sign, point, a short
// exponent) while staying quick to read and to listen to.
inline constexpr std::size_t MaxSpokenTypedLength = 20;

} // namespace plot
