// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace plot {

// A long double's decimal digits: (negative ? -1 : 1) * d1.d2d3... * 10^exponent, with no
// trailing zeros; zero, of either sign, is "0" with the exponent 0.
struct DecimalDigits
{
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;
};

// The finite value rounded to significantDigits, or, when that is 0, the shortest digits that
// read back to the same value (at most 21).
DecimalDigits decimalDigits(long double value, int significantDigits = 0);

} // namespace plot
