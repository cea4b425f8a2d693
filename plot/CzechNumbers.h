// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DecimalDigits.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace plot {

// A number of any magnitude: significand * 10^exponent10. Values within the extended type's
// range have exponent10 = 0; beyond it the significand lies in [1, 10) and is good to
// ScaledDigits significant digits. The significand is finite.
struct ScaledValue
{
    long double significand = 0;
    std::int32_t exponent10 = 0;
};

// A value beyond the range comes from its decimal logarithm, near 10^4, which a long double
// resolves to about 10^-15 and the logarithm's error blurs a few times that: the significand
// may be off by up to about 10^-14 of itself, and 13 digits hold whatever the value.
inline constexpr int ScaledDigits = 13;

// The digits of a scaled value, rounded as decimalDigits rounds them.
DecimalDigits scaledDigits(ScaledValue value, int significantDigits);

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
// them out.

// As shown on the screen (spokenValue says it): up to 6 significant digits, trailing
// zeros dropped, plain below 10^6: "1,5", "0,296296", "8", "0,0001"; beyond,
// "1,23457·10^45", "1·10^−7" (U+00B7, and U+2212 for every minus sign).
std::string shownValue(ScaledValue value);

// A row's x as shown: every digit of the shortest text that reads back to the same value
// (0.3 is "0,3", −2.5 is "−2,5"), in the layout of shownValue.
std::string shownX(long double x);

// For the clipboard, read by a spreadsheet in a Czech locale: the shortest text that reads
// back to the same value (at most 21 significant digits; beyond the type's range the
// ScaledDigits that are known), an ASCII "-", plain below 10^21, beyond "1,5E+45", "1E-7".
// Serves both a row's x and a value.
std::string copiedNumber(ScaledValue value);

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
