// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/numbers/DecimalDigits.h"

#include <cstdint>
#include <optional>
#include <string>

namespace plot {

// The most significant digits that PowerValue::digits rounds to.
inline constexpr int MaxPowerDigits = 21;

// 0^x, the one power that no logarithm gives: 1 at x = 0 and 0 right of the axis. Left of it
// 0^x is infinite, and neither the curve nor the table has a value there (nor at a NaN x).
// Both take the base 0 from here.
constexpr std::optional<int> powerOfZero(long double x)
{
    if (!(x >= 0))
        return std::nullopt;
    return x == 0 ? 1 : 0;
}

// The true value of a^x for a base a > 0 and an exponent x as read (the long doubles, not the
// texts they were read from), of any magnitude: as the table gives it, not as the curve draws
// it. Approximated first in the extended type, then where that cannot tell in GCC's 113-bit
// __float128, each to within a known error; then rounded once to decimal. Where even the
// second straddles a rounding boundary, a^x is compared with the boundary exactly
// (compareExactPower), which settles every tie and every power whose x has few binary places,
// such as the square root of a near square. Only a^x for an x of many binary places, such as
// 0.1, within about 10^-31 of itself of a boundary keeps the rounding of its approximation.
//
// The error bounds hold for |x| <= 3, as the table's rows have it, and stay sound up to
// |x| = 10^6, where more values need the exact comparison.
class PowerValue
{
public:
    // a^x for a base a >= 0; none where it has no value (see powerOfZero).
    static std::optional<PowerValue> of(long double a, long double x);
    // a > 0; or a = 0 with x >= 0, where 0^x is powerOfZero's.
    PowerValue(long double a, long double x);

    // a^x correctly rounded to significantDigits (1 to MaxPowerDigits), a tie away from zero,
    // as a spreadsheet and a hand rounding it do; no trailing zeros, so 2^-3 is 125 * 10^-3.
    DecimalDigits digits(int significantDigits) const;

    // -1, 0 or 1 as a^x is below, at or above `bound`: at it when within the error of the
    // approximation, which an exact power at the bound always is.
    int compare(long double bound) const;

    // a^x approximately: d1.d2d3... * 10^exponent, to within `error` of itself; for
    // comparisons also value * 10^scale, with value in the type's range.
    struct Approximation
    {
        std::string digits;
        std::int64_t exponent = 0;
        __float128 error = 0;
        __float128 value = 0;
        std::int64_t scale = 0;
    };

private:
    const Approximation &close() const;

    long double m_a;
    long double m_x;
    std::optional<int> m_exact; // 0^x
    // In the extended type, where a^x lies in its normal range: quick, good to about 15
    // digits.
    std::optional<Approximation> m_quick;
    // In __float128, made when first needed.
    mutable std::optional<Approximation> m_close;
};

} // namespace plot
