#include "plot/NumberSyntax.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

using plot::parseNumber;

namespace {

struct Case
{
    const char *name;
    std::string text;
    std::optional<long double> value; // none: no number
    bool exact = true; // false: the power of ten itself is rounded, so allow a few units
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
    if (c.exact)
        EXPECT_EQ(*value, *c.value);
    else
        EXPECT_NEAR(*value / *c.value, 1.0L, 1e-17L);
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
        Case{"largestPower", "1e4932", 1e4932L, false}, Case{"overflow", "1e4933", std::nullopt},
        Case{"smallestNormal", "1e-4930", 1e-4930L, false}, Case{"underflow", "1e-5000", 0.0L},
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
    // Far more digits than the type can hold, brought back into range by the exponent: the
    // result is close to the true value instead of infinity or not-a-number.
    const std::string one = "1" + manyZeros + "e-5000";
    const auto value = parseNumber(one);
    ASSERT_TRUE(value.has_value());
    EXPECT_NEAR(*value, 1.0L, 1e-15L);

    // The exponent must not be cut short before the digits are counted off it.
    const auto farOne = parseNumber("1" + std::string(25000, '0') + "e-25000");
    ASSERT_TRUE(farOne.has_value());
    EXPECT_NEAR(*farOne, 1.0L, 1e-15L);
    const auto large = parseNumber("." + std::string(15100, '0') + "1e20001");
    ASSERT_TRUE(large.has_value());
    EXPECT_NEAR(*large / 1e4900L, 1.0L, 1e-15L);

    const auto third = parseNumber("3" + std::string(6000, '3') + "e-6000");
    ASSERT_TRUE(third.has_value());
    EXPECT_NEAR(*third, 10.0L / 3, 1e-15L);
}

TEST(NumberSyntaxLongTexts, longDigitRunsAreExactWhereTheTypeIsExact)
{
    // 2^64 - 1 has 20 digits and still fits the 64-bit mantissa.
    EXPECT_EQ(parseNumber("18446744073709551615"), 18446744073709551615.0L);
    EXPECT_EQ(parseNumber("0.000000000000000000000000001"), 1.0L / 1e27L);
}

} // namespace
