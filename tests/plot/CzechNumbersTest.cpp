// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/CzechNumbers.h"
#include "plot/NumberSyntax.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

using plot::ScaledValue;

namespace {

// The minus signs below are U+2212 in shown texts and ASCII in copied and typed ones.
TEST(CzechNumbers, signsAreTheTypographicOnes)
{
    EXPECT_EQ(plot::shownValue({-1.5L}), "\u22121,5");
    EXPECT_EQ(plot::shownValue({2.5e-7L}), "2,5\u00b710^\u22127");
    EXPECT_EQ(plot::copiedNumber({-1.5e-7L}), "-1,5E-7");
}

struct Case
{
    const char *name;
    ScaledValue value;
    const char *expected;
};

TEST(CzechNumbers, shownValueHasSixDigitsLaidOutAsPercentG)
{
    const Case cases[] = {
        {"1.5", {1.5L}, "1,5"},
        {"1.5^-3 = 8/27", {0.296296296296296296296L}, "0,296296"},
        {"a whole number", {8}, "8"},
        {"one unit short of 0.125", {std::nextafter(0.125L, 0.0L)}, "0,125"},
        {"zero", {0}, "0"},
        {"negative zero", {-0.0L}, "0"},
        {"the sixth digit rounded down", {2.718281828459045L}, "2,71828"},
        {"the sixth digit rounded up", {0.66666666666666666667L}, "0,666667"},
        {"tens", {100}, "100"},
        {"six digits plain", {999999.4L}, "999999"},
        {"rounding reaches a million", {999999.7L}, "1\u00b710^6"},
        {"a million", {1e6L}, "1\u00b710^6"},
        {"seven digits", {1234567}, "1,23457\u00b710^6"},
        {"the smallest plain", {0.0001L}, "0,0001"},
        {"small, six digits", {0.000123456789L}, "0,000123457"},
        {"below the plain range", {0.0000999999L}, "9,99999\u00b710^\u22125"},
        {"rounding reaches the plain range", {0.00009999996L}, "0,0001"},
        {"large", {1.5e45L}, "1,5\u00b710^45"},
        {"near the type's top", {1e4000L}, "1\u00b710^4000"},
        {"beyond the type's range", {1, 12000}, "1\u00b710^12000"},
        {"below the type's range", {2.5L, -12000}, "2,5\u00b710^\u221212000"},
        {"rounding carries into a scaled exponent", {9.9999999L, 3999}, "1\u00b710^4000"},
        {"negative", {-0.75L}, "\u22120,75"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(plot::shownValue(c.value), c.expected) << c.name;
}

TEST(CzechNumbers, shownXHasEveryDigitOfItsShortestText)
{
    const Case cases[] = {
        {"0.3, not its binary expansion", {0.3L}, "0,3"},
        {"negative", {-2.5L}, "\u22122,5"},
        {"zero", {0}, "0"},
        {"a limit off a step's grid", {2.995L}, "2,995"},
        {"more than six digits", {0.123456789L}, "0,123456789"},
        {"a tiny limit", {-1e-30L}, "\u22121\u00b710^\u221230"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(plot::shownX(c.value.significand), c.expected) << c.name;
}

TEST(CzechNumbers, copiedNumberIsShortestWithCommaAndE)
{
    const Case cases[] = {
        {"1.5", {1.5L}, "1,5"},
        {"negative", {-0.5L}, "-0,5"},
        {"zero", {0}, "0"},
        {"0.3", {0.3L}, "0,3"},
        {"8/27 to the 19 digits that tell it apart",
         {0.296296296296296296296L},
         "0,2962962962962962963"},
        {"large", {1.5e45L}, "1,5E+45"},
        {"small", {1e-7L}, "1E-7"},
        {"the smallest plain", {0.0001L}, "0,0001"},
        {"below the plain range", {0.00001L}, "1E-5"},
        {"the largest plain", {1e20L}, "100000000000000000000"},
        {"above the plain range", {1e21L}, "1E+21"},
        {"beyond the type's range", {1, 12000}, "1E+12000"},
        {"below the type's range", {2.5L, -12000}, "2,5E-12000"},
        // A value from a logarithm keeps only the 13 digits that it is sure of.
        {"beyond the range, noise dropped", {1.0000000000000042L, 12000}, "1E+12000"},
        {"below the range, noise dropped", {9.999999999999927L, -12001}, "1E-12000"},
        {"beyond the range, 13 digits", {1.234567890123456789L, 5000}, "1,234567890123E+5000"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(plot::copiedNumber(c.value), c.expected) << c.name;
}

// What a spreadsheet reads back is the very value, from at most 21 significant digits.
TEST(CzechNumbers, copiedNumberReadsBackToTheSameValue)
{
    std::mt19937_64 random(20260317);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int n = 0; n < 20'000; ++n) {
        const long double magnitude = std::pow(10.0L, 9860 * unit(random) - 4930);
        const long double value = n % 2 ? -magnitude : magnitude;
        const std::string copied = plot::copiedNumber({value});
        std::string text = copied;
        std::replace(text.begin(), text.end(), ',', '.');
        ASSERT_EQ(plot::parseNumber(text), value) << copied;
        std::string mantissa = copied.substr(0, copied.find('E'));
        std::erase_if(mantissa, [](char c) { return c == '-' || c == ','; });
        ASSERT_LE(mantissa.size() - std::min(mantissa.find_first_not_of('0'), mantissa.size()), 21)
            << copied;
    }
}

struct Typed
{
    const char *name;
    std::string typed;
    const char *expected;
};

TEST(CzechNumbers, typedNumberIsTheTypedTextWhileShort)
{
    const Typed cases[] = {
        {"point read as a comma", "1.5", "1,5"},
        {"sign kept", "-3", "-3"},
        {"leading spaces dropped", "   0.25", "0,25"},
        {"exponent kept", "1e4000", "1e4000"},
        {"20 characters", "-0.00000000000000001", "-0,00000000000000001"},
        {"20 characters after the spaces", "     1.234567890123456789", "1,234567890123456789"},
        {"21 characters", "0.0000000000000000012", "1,2\u00b710^-18"},
        {"more digits than 15", "3.14159265358979323846", "3,14159265358979"},
        {"15 digits of a negative", "-1234567.891011121314", "-1234567,89101112"},
        {"15 digits, then a power", "123456789012345678901", "1,23456789012346\u00b710^20"},
        {"small", "-0.00000000000000000000000025", "-2,5\u00b710^-25"},
        {"100,000 digits", "2." + std::string(99'998, '5'), "2,55555555555556"},
        {"100,000 zeros", "-1." + std::string(99'997, '0'), "-1"},
        {"100,000 spaces first", std::string(99'997, ' ') + "1.5", "1,5"},
    };
    for (const Typed &c : cases) {
        const auto value = plot::parseNumber(c.typed);
        ASSERT_TRUE(value) << c.name;
        EXPECT_EQ(plot::typedNumber(c.typed, *value), c.expected) << c.name;
    }
}

} // namespace
