// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/numbers/CzechNumbers.h"
#include "plot/numbers/NumberSyntax.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

using plot::DecimalDigits;

namespace {

// digits * 10^exponent as the rounding gives it: "15", 0 is 1.5.
DecimalDigits d(const char *digits, std::int64_t exponent, bool negative = false)
{
    // Fields go in as {negative, digits, exponent}, where the exponent is that of the first digit:
    // "296296", -1 is 0.296296, and "15", 45 is 1.5e45.
    return {negative, digits, exponent};
}

// The minus signs below are U+2212 in shown texts and ASCII in copied and typed ones.
TEST(CzechNumbers, signsAreTheTypographicOnes)
{
    // Shown texts also put the middle dot U+00B7 before 10^, while a copied text keeps an E
    // exponent that a spreadsheet reads.
    EXPECT_EQ(plot::shownValue(d("15", 0, true)), "\u22121,5");
    EXPECT_EQ(plot::shownValue(d("25", -7)), "2,5\u00b710^\u22127");
    EXPECT_EQ(plot::copiedNumber(d("15", -7, true)), "-1,5E-7");
}

struct Case
{
    const char *name;
    DecimalDigits value;
    const char *expected;
};

// As with %g, a value is written plain while its exponent is -4 to 5 and with ·10^ outside that
// range: "999999", 5 is plain, but "1", 6 is not. Exponents beyond the range of long double are
// still written out.
TEST(CzechNumbers, shownValueIsLaidOutAsPercentG)
{
    const Case cases[] = {
        {"1.5", d("15", 0), "1,5"},
        {"8/27", d("296296", -1), "0,296296"},
        {"a whole number", d("8", 0), "8"},
        {"zero", d("0", 0), "0"},
        {"tens", d("1", 2), "100"},
        {"six digits plain", d("999999", 5), "999999"},
        {"a million", d("1", 6), "1\u00b710^6"},
        {"seven digits' rounding", d("123457", 6), "1,23457\u00b710^6"},
        {"the smallest plain", d("1", -4), "0,0001"},
        {"small, six digits", d("123457", -4), "0,000123457"},
        {"below the plain range", d("999999", -5), "9,99999\u00b710^\u22125"},
        {"large", d("15", 45), "1,5\u00b710^45"},
        {"near the type's top", d("1", 4000), "1\u00b710^4000"},
        {"beyond the type's range", d("1", 12000), "1\u00b710^12000"},
        {"below the type's range", d("25", -12000), "2,5\u00b710^\u221212000"},
        {"negative", d("75", -1, true), "\u22120,75"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(plot::shownValue(c.value), c.expected) << c.name;
}

TEST(CzechNumbers, shownXHasEveryDigitOfItsShortestText)
{
    // Unlike shownValue, the digits are not cut at six: the text keeps every digit of the shortest
    // text for x, so 0.3L gives "0,3" and 0.123456789L keeps all nine digits.
    const struct
    {
        const char *name;
        long double x;
        const char *expected;
    } cases[] = {
        {"0.3, not its binary expansion", 0.3L, "0,3"},
        {"negative", -2.5L, "\u22122,5"},
        {"zero", 0, "0"},
        {"a limit off a step's grid", 2.995L, "2,995"},
        {"more than six digits", 0.123456789L, "0,123456789"},
        {"a tiny limit", -1e-30L, "\u22121\u00b710^\u221230"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(plot::shownX(c.x), c.expected) << c.name;
}

// A spreadsheet's double holds from DBL_MIN = 2.2250738585072013830902...e-308 to
// DBL_MAX = 1.7976931348623157081452...e308: within, a number; beyond, text that says the
// value, which LibreOffice Calc keeps as text where it would read 0 or DBL_MAX.
TEST(CzechNumbers, copiedNumberIsANumberWhereASpreadsheetHoldsIt)
{
    // A value is plain from 10^-4 to 10^20 and in E form beyond. Range is judged by the exact
    // digits: DBL_MIN's digits cut to ...830902 lie below its true ...8309023 and become text,
    // while digits rounded up to ...830903 stay a number.
    const Case cases[] = {
        {"1.5", d("15", 0), "1,5"},
        {"negative", d("5", -1, true), "-0,5"},
        {"zero", d("0", 0), "0"},
        {"8/27 to 21 digits", d("296296296296296296296", -1), "0,296296296296296296296"},
        {"large", d("15", 45), "1,5E+45"},
        {"small", d("1", -7), "1E-7"},
        {"the smallest plain", d("1", -4), "0,0001"},
        {"below the plain range", d("1", -5), "1E-5"},
        {"the largest plain", d("1", 20), "100000000000000000000"},
        {"above the plain range", d("1", 21), "1E+21"},
        {"DBL_MAX's digits", d("179769313486231570814527", 308), "1,79769313486231570814527E+308"},
        {"just below DBL_MAX", d("17976931348623157", 308), "1,7976931348623157E+308"},
        {"just above DBL_MAX", d("179769313486231570815", 308),
         "1,79769313486231570815\u00b710^308"},
        {"10^308", d("1", 308), "1E+308"},
        {"10^309", d("1", 309), "1\u00b710^309"},
        {"beyond the double's range", d("9999999999999999844", 449),
         "9,999999999999999844\u00b710^449"},
        {"far beyond it", d("1", 12000), "1\u00b710^12000"},
        {"DBL_MIN's digits, rounded up", d("22250738585072013830903", -308),
         "2,2250738585072013830903E-308"},
        {"DBL_MIN's digits, cut", d("22250738585072013830902", -308),
         "2,2250738585072013830902\u00b710^\u2212308"},
        {"just above DBL_MIN", d("22250738585072014", -308), "2,2250738585072014E-308"},
        {"just below DBL_MIN", d("22250738585072013", -308),
         "2,2250738585072013\u00b710^\u2212308"},
        {"a subnormal double, which Calc reads as 0", d("1", -310), "1\u00b710^\u2212310"},
        {"below the double's range", d("10000000000000000312", -900),
         "1,0000000000000000312\u00b710^\u2212900"},
        {"negative, beyond", d("25", -12000, true), "\u22122,5\u00b710^\u221212000"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(plot::copiedNumber(c.value), c.expected) << c.name;
}

// What a spreadsheet reads back of a row's x is the very value, from at most 21 significant
// digits.
TEST(CzechNumbers, copiedXReadsBackToTheSameValue)
{
    // A fixed seed makes the 20,000 values the same on every run.
    std::mt19937_64 random(20260317);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int n = 0; n < 20'000; ++n) {
        // Magnitudes are log-uniform over 10^-300 to 10^300, inside the double's range, and every
        // odd-numbered value is negated.
        const long double magnitude = std::pow(10.0L, 600 * unit(random) - 300);
        const long double value = n % 2 ? -magnitude : magnitude;
        const std::string copied = plot::copiedX(value);
        std::string text = copied;
        // Turning the decimal comma back into a point lets parseNumber read the text; equality
        // then means the copy loses nothing.
        std::replace(text.begin(), text.end(), ',', '.');
        ASSERT_EQ(plot::parseNumber(text), value) << copied;
        // Significant digits are counted in the mantissa with sign and comma removed and leading
        // zeros skipped: "-0,00012" leaves "000012", which is 2 digits. The min keeps an all-zero
        // mantissa at 0 digits instead of using npos.
        std::string mantissa = copied.substr(0, copied.find('E'));
        std::erase_if(mantissa, [](char c) { return c == '-' || c == ','; });
        ASSERT_LE(mantissa.size() - std::min(mantissa.find_first_not_of('0'), mantissa.size()), 21)
            << copied;
    }
    // An x a spreadsheet would read as 0 says what it is.
    EXPECT_EQ(plot::copiedX(1e-4000L), "1\u00b710^\u22124000");
}

struct Typed
{
    const char *name;
    std::string typed;
    const char *expected;
};

// While the text has at most 20 characters once its leading spaces are dropped, it is kept with
// the point made a comma. Longer text is rewritten from the parsed value to 15 significant digits,
// with trailing zeros dropped, either plain or with ·10^ and an ASCII minus in the exponent.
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
        // ASSERT, since the value is dereferenced next; every case here must parse.
        ASSERT_TRUE(value) << c.name;
        EXPECT_EQ(plot::typedNumber(c.typed, *value), c.expected) << c.name;
    }
}

} // namespace
