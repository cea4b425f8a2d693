// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PowerReference.h"

#include "plot/numbers/ExactPower.h"
#include "plot/numbers/PowerValue.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace {

struct Rounded
{
    const char *name;
    long double a;
    long double x;
    int significantDigits;
    const char *digits;
    std::int64_t exponent;
};

std::string text(const plot::DecimalDigits &d)
{
    return reference::toString({d.negative, d.digits, d.exponent});
}

// Exact values worked out by hand (Python's integers and fractions for the long ones).
TEST(PowerValue, roundsTheTrueValueOnce)
{
    const Rounded cases[] = {
        {"2^-3 is exact", 2, -3, 21, "125", -1},
        {"0.5^3 is exact", 0.5L, 3, 21, "125", -1},
        {"2^-2 is exact", 2, -2, 21, "25", -1},
        {"4^0.5 is exact", 4, 0.5L, 21, "2", 0},
        {"0.25^1.5 is exact", 0.25L, 1.5L, 21, "125", -1},
        {"10^3 is exact", 10, 3, 21, "1", 3},
        {"10^-3, rational, not binary", 10, -3, 21, "1", -3},
        {"7^3", 7, 3, 21, "343", 2},
        {"1.5^-3 = 8/27", 1.5L, -3, 21, "296296296296296296296", -1},
        {"1.5^-3 to six digits", 1.5L, -3, 6, "296296", -1},
        {"3^-3 = 1/27", 3, -3, 21, "37037037037037037037", -2},
        {"2^0.5", 2, 0.5L, 21, "14142135623730950488", 0},
        {"2^0.5 to six digits", 2, 0.5L, 6, "141421", 0},
        {"2^100 rounds up into a zero", 0x1p50L, 2, 21, "12676506002282294015", 30},
        {"1^0.3", 1, 0.3L, 21, "1", 0},
        {"anything^0", 12345.678L, 0, 21, "1", 0},
        // Beyond the extended type's range, both ways.
        {"2^48000", 0x1p16000L, 3, 21, "275290909812433864176", 14449},
        {"2^-48000", 0x1p16000L, -3, 21, "363252096003219982736", -14450},
        {"2^40000", 0x1p16000L, 2.5L, 21, "158426037257307868006", 12041},
        {"2^40000 to six digits", 0x1p16000L, 2.5L, 6, "158426", 12041},
        {"the smallest normal cubed", LDBL_MIN, 3, 21, "380043315287038936469", -14795},
        {"1.5 times it, squared", 1.5L * LDBL_MIN, 2, 21, "25433409476079491194", -9863},
    };
    for (const Rounded &c : cases) {
        const plot::DecimalDigits d = plot::PowerValue(c.a, c.x).digits(c.significantDigits);
        EXPECT_EQ(text(d), reference::toString({false, c.digits, c.exponent})) << c.name;
    }
}

// A value halfway between two roundings goes away from zero, as a spreadsheet rounds and as
// by hand: the approximation alone cannot tell a tie from a value a hair either side of it.
TEST(PowerValue, roundsATieAwayFromZero)
{
    const Rounded cases[] = {
        {"1.25^3 = 1.953125", 1.25L, 3, 6, "195313", 0},
        {"2.5^5 = 97.65625", 2.5L, 5, 6, "976563", 1},
        {"0.5^9 = 0.001953125", 0.5L, 9, 6, "195313", -3},
        {"2^-31 = 4.656612873077392578125e-10", 2, -31, 21, "465661287307739257813", -10},
        {"0.5^31, the same", 0.5L, 31, 21, "465661287307739257813", -10},
        {"(2^-62)^0.5, the same", 0x1p-62L, 0.5L, 21, "465661287307739257813", -10},
        {"1.5^4 = 5.0625 to four digits", 1.5L, 4, 4, "5063", 0},
        {"20^-3 = 0.000125, no binary fraction, to two digits", 20, -3, 2, "13", -4},
        {"1600^-0.5 = 0.025, through a root, to one digit", 1600, -0.5L, 1, "3", -2},
        {"sqrt(1e20 + 1000) = 10000000000.0000000499999... to 18 digits", 100000000000000001000.0L,
         0.5L, 18, "1", 10},
        // 1.6e93 as read is a hair below it: its irrational root a hair above 2.5e-47.
        {"a hair beyond a tie: 1.6e93^-0.5 to one digit", 16e92L, -0.5L, 1, "3", -47},
        {"1.5^3 = 3.375 to three digits", 1.5L, 3, 3, "338", 0},
        {"a tie that carries: 9.5^1 to one digit", 9.5L, 1, 1, "1", 1},
        {"99.5^1 to two digits", 99.5L, 1, 2, "1", 2},
    };
    for (const Rounded &c : cases) {
        const plot::DecimalDigits d = plot::PowerValue(c.a, c.x).digits(c.significantDigits);
        EXPECT_EQ(text(d), reference::toString({false, c.digits, c.exponent})) << c.name;
    }
}

struct Comparison
{
    const char *name;
    long double a;
    long double x;
    const char *digits;
    std::int64_t exponent;
    std::optional<int> expected;
};

TEST(ExactPower, comparesPowersExactly)
{
    const Comparison cases[] = {
        {"2^-31 at its own digits", 2, -31, "4656612873077392578125", -31, 0},
        {"2^-31 a unit below", 2, -31, "4656612873077392578124", -31, 1},
        {"2^-31 a unit above", 2, -31, "4656612873077392578126", -31, -1},
        {"1.5^-3 against 0.296296", 1.5L, -3, "296296", -6, 1},
        {"1.5^-3 against 0.296297", 1.5L, -3, "296297", -6, -1},
        {"10^-3 at 1e-3", 10, -3, "1", -3, 0},
        {"4^0.5 at 2", 4, 0.5L, "2", 0, 0},
        {"4^-0.5 at 0.5", 4, -0.5L, "5", -1, 0},
        {"9^1.5 at 27", 9, 1.5L, "27", 0, 0},
        {"2^16000 cubed, at 2.75e14449", 0x1p16000L, 3, "275", 14447, 1},
        {"1^0.3 at 1", 1, 0.3L, "1", 0, 0},
        // Irrational powers too, by their powers: 2^0.5 against d as 2 against d^2.
        {"2^0.5 above 1.4142", 2, 0.5L, "14142", -4, 1},
        {"2^0.5 below 1.4143", 2, 0.5L, "14143", -4, -1},
        {"3^-0.25 below 0.76", 3, -0.25L, "76", -2, -1},
        {"(1e20 + 1000)^0.5 a hair below 10000000000.00000005", 100000000000000001000.0L, 0.5L,
         "1000000000000000005", -8, -1},
        {"an x of 65 binary places", 1.5L, 0.3L, "1", 0, std::nullopt},
        {"x too large to work out", 3, 0x1p30L, "1", 0, std::nullopt},
        {"a root too deep to work out", 3, 0x1p-20L, "1", 10, std::nullopt},
    };
    for (const Comparison &c : cases)
        EXPECT_EQ(plot::compareExactPower(c.a, c.x, c.digits, c.exponent), c.expected) << c.name;
}

// The limits of the y range count a value at them as inside, even beyond the type's range.
TEST(PowerValue, comparesWithABoundWithinItsError)
{
    const struct
    {
        const char *name;
        long double a;
        long double x;
        long double bound;
        int expected;
    } cases[] = {
        {"2^3 at 8", 2, 3, 8, 0},
        {"2^3 above a hair below 8", 2, 3, 7.99999999999999L, 1},
        {"2^3 below a hair above 8", 2, 3, 8.00000000000001L, -1},
        {"3^1 at 3", 3, 1, 3, 0},
        {"7^3 at 343", 7, 3, 343, 0},
        {"above any negative bound", 2, -3, -10, 1},
        {"above zero", 1e-4000L, 3, 0, 1},
        {"10^12000 above the largest bound", 1e4000L, 3, LDBL_MAX, 1},
        {"10^-12000 below the smallest", 1e-4000L, 3, LDBL_TRUE_MIN, -1},
        {"(2^-8220)^2 at a subnormal bound", 0x1p-8220L, 2, 0x1p-16440L, 0},
        {"(2^-8220)^2 above a smaller one", 0x1p-8220L, 2, 0x1p-16443L, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(plot::PowerValue(c.a, c.x).compare(c.bound), c.expected) << c.name;
}

// The base 0, which the curve and the table both take from powerOfZero: 1 on the axis, 0 right
// of it, and no value left of it or at a NaN x.
TEST(PowerValue, zeroBaseHasAValueFromTheAxisOn)
{
    const struct
    {
        const char *name;
        long double x;
        std::optional<int> expected;
    } cases[] = {
        {"left of the axis", -1, std::nullopt},
        {"the least step left", -LDBL_TRUE_MIN, std::nullopt},
        {"on the axis", 0, 1},
        {"on the axis, as -0", -0.0L, 1},
        {"the least step right", LDBL_TRUE_MIN, 0},
        {"far right", 3, 0},
        {"NaN", NAN, std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(plot::powerOfZero(c.x), c.expected) << c.name;
        const std::optional<plot::PowerValue> value = plot::PowerValue::of(0, c.x);
        ASSERT_EQ(value.has_value(), c.expected.has_value()) << c.name;
        if (value) {
            EXPECT_EQ(value->compare(*c.expected), 0) << c.name;
        }
    }
    // Any other base has a value everywhere.
    ASSERT_TRUE(plot::PowerValue::of(2, -3));
    EXPECT_EQ(text(plot::PowerValue::of(2, -3)->digits(21)), "1.25e-1");
}

} // namespace
