// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/numbers/NumberSyntax.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using plot::parseNumber;

namespace {

struct Case
{
    const char *name;
    std::string text;
    std::optional<long double> value; // none: no number; else the value correctly rounded
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << '"' << c.text.substr(0, 40) << (c.text.size() > 40 ? "...\"" : "\"");
}

class NumberSyntax : public testing::TestWithParam<Case>
{
};

TEST_P(NumberSyntax, readsWholeTextOrNothing)
{
    const Case &c = GetParam();
    const auto value = parseNumber(c.text);
    ASSERT_EQ(value.has_value(), c.value.has_value());
    if (!c.value)
        return;
    EXPECT_EQ(*value, *c.value);
    if (*c.value == 0)
        return;
    // A text and its negation have exactly equal magnitude, also past leading spaces.
    const std::size_t signAt = c.text.find_first_not_of(' ');
    if (c.text[signAt] != '+' && c.text[signAt] != '-') {
        std::string negated = c.text;
        negated.insert(signAt, "-");
        EXPECT_EQ(parseNumber(negated), -*c.value);
    }
}

const std::string manyZeros(5000, '0');

INSTANTIATE_TEST_SUITE_P(
    Texts, NumberSyntax,
    testing::Values(
        // plain forms
        Case{"integer", "10", 10.0L}, Case{"decimal", "1.5", 1.5L}, Case{"pointFirst", ".5", 0.5L},
        Case{"pointLast", "5.", 5.0L}, Case{"leadingZeros", "007", 7.0L}, Case{"plus", "+3", 3.0L},
        Case{"trailingZeroIsExact", "3.0", 3.0L}, Case{"longFraction", "3.000000000000", 3.0L},
        Case{"tenth", "0.1", 1.0L / 10}, Case{"tenthWithZeros", "0.100", 1.0L / 10},
        Case{"thousandths", "2.5e-3", 25.0L / 10000},
        // leading spaces pass, anything else around the number does not
        Case{"leadingSpaces", "   1.5", 1.5L}, Case{"trailingSpace", "1.5 ", std::nullopt},
        Case{"innerSpace", "1 5", std::nullopt}, Case{"spaceAfterSign", "- 1", std::nullopt},
        Case{"leadingTab", "\t1.5", std::nullopt}, Case{"trailingNewline", "1.5\n", std::nullopt},
        Case{"comma", "1,5", std::nullopt}, Case{"twoPoints", "1.5.3", std::nullopt},
        Case{"twoSigns", "--1", std::nullopt}, Case{"mixedSigns", "+-1", std::nullopt},
        Case{"hex", "0x10", std::nullopt}, Case{"letters", "abc", std::nullopt},
        Case{"infinityWord", "inf", std::nullopt}, Case{"nanWord", "nan", std::nullopt},
        Case{"nonAsciiDigit", "\xd9\xa1", std::nullopt},
        // texts that end too early
        Case{"empty", "", std::nullopt}, Case{"spacesOnly", "   ", std::nullopt},
        Case{"signOnly", "-", std::nullopt}, Case{"plusOnly", "+", std::nullopt},
        Case{"spacesAndSign", "  -", std::nullopt},
        // empty mantissas are zero
        Case{"lonePoint", ".", 0.0L}, Case{"minusPoint", "-.", 0.0L},
        Case{"exponentOnly", "e5", 0.0L}, Case{"upperExponentOnly", "E3", 0.0L},
        Case{"zero", "0", 0.0L}, Case{"minusZero", "-0", 0.0L},
        // exponents
        Case{"exponent", "1e5", 1e5L}, Case{"upperExponent", "1E+5", 1e5L},
        Case{"negativeExponent", "15e-1", 1.5L}, Case{"exponentLeadingZeros", "1e+05", 1e5L},
        Case{"exponentWithoutDigits", "1e", std::nullopt},
        Case{"exponentSignOnly", "1e+", std::nullopt},
        Case{"exponentMinusOnly", "1e-", std::nullopt},
        Case{"fractionalExponent", "1e5.5", std::nullopt},
        Case{"exponentSpace", "1e 5", std::nullopt},
        // the ends of the extended range
        Case{"largestPower", "1e4932", 1e4932L}, Case{"overflow", "1e4933", std::nullopt},
        Case{"largestValue", "1.18973149535723176502e4932", 1.18973149535723176502e4932L},
        Case{"smallestNormal", "3.3621031431120935063e-4932", 3.3621031431120935063e-4932L},
        Case{"belowTheNormalRange", "1e-4940", 0.0L}, Case{"underflow", "1e-5000", 0.0L},
        Case{"powerBeyondExactOnes", "1e30", 1e30L}, Case{"smallPower", "1e-30", 1e-30L},
        Case{"hugeExponent", "1e999999999999", std::nullopt},
        Case{"hugeNegativeExponent", "1e-999999999999", 0.0L},
        Case{"zeroWithHugeExponent", "0e999999999999", 0.0L},
        Case{"exponentBeyond64Bits", "1e99999999999999999999999999", std::nullopt},
        // very long digit strings
        Case{"fiveThousandDigits", "1" + manyZeros, std::nullopt},
        Case{"fiveThousandFractionDigits", "0." + manyZeros + "1", 0.0L},
        Case{"zerosOnly", manyZeros + "." + manyZeros, 0.0L}),
    [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

TEST(NumberSyntaxLongTexts, digitsBeyondTheRangeStillScaleBack)
{
    // Far more digits than the type can hold, brought back into range by the exponent.
    EXPECT_EQ(parseNumber("1" + manyZeros + "e-5000"), 1.0L);
    // The exponent must not be cut short before the digits are counted off it.
    EXPECT_EQ(parseNumber("1" + std::string(25000, '0') + "e-25000"), 1.0L);
    EXPECT_EQ(parseNumber("." + std::string(15100, '0') + "1e20001"), 1e4900L);
    EXPECT_EQ(parseNumber("3" + std::string(6000, '3') + "e-6000"), 10.0L / 3);
    // A hundred thousand digits, as a limit field may hold.
    EXPECT_EQ(parseNumber(std::string(100'000, '0') + "1"), 1.0L);
    EXPECT_EQ(parseNumber("-0." + std::string(100'000, '0') + "1e100000"), -0.1L);
}

// Each row: texts that all name the same number, so they must all read the same value. The
// symmetry checks of the limits compare such values exactly.
TEST(NumberSyntaxSameNumber, readsTheSameValueWhateverTheSpelling)
{
    const std::vector<std::vector<std::string>> spellings = {
        {"1.5", "15e-1", "0.15e1", "1.50", "+1.5", "  1.5", "150E-2"},
        {"0.1", ".1", "1e-1", "0.10", "10e-2", "100000000000000000000000000000e-30"},
        {"1e30", "1.0e30", "10e29", "0.1e31", "1" + std::string(30, '0'),
         "1" + std::string(30, '0') + ".000"},
        {"1e-30", "1.0e-30", "10e-31", "0." + std::string(29, '0') + "1", ".1e-29"},
        {"1e4932", "10e4931", "0.001e4935", "1" + std::string(4932, '0')},
        {"3", "3.0", "3.000000000000", "0.3e1", "30e-1", "3" + std::string(5000, '0') + "e-5000"},
    };
    for (const auto &row : spellings) {
        const auto first = parseNumber(row.front());
        ASSERT_TRUE(first.has_value()) << row.front();
        for (const std::string &text : row)
            EXPECT_EQ(parseNumber(text), first) << text.substr(0, 40) << " against " << row.front();
    }
}

TEST(NumberSyntaxLongTexts, longDigitRunsAreExactWhereTheTypeIsExact)
{
    // 2^64 - 1 has 20 digits and still fits the 64-bit mantissa.
    EXPECT_EQ(parseNumber("18446744073709551615"), 18446744073709551615.0L);
    EXPECT_EQ(parseNumber("0.000000000000000000000000001"), 1.0L / 1e27L);
}

} // namespace
