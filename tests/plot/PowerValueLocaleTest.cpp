// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/numbers/CzechNumbers.h"
#include "plot/numbers/PowerValue.h"
#include "plot/numbers/SpokenNumbers.h"
#include "plot/table/TableCell.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

namespace {

struct Row
{
    const char *name;
    long double a;
    long double x;
    std::string digits;
    long long exponent;
    std::string shown;
};

void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.name;
}

// The program takes its locale from the desktop, as every Qt program does: in a Czech one the
// C library writes a decimal comma. Run through run_in_czech_locale.sh, which makes it so.
class PowerValueInCzechLocale : public testing::TestWithParam<Row>
{
protected:
    static void SetUpTestSuite() { std::setlocale(LC_ALL, ""); }
};

TEST_P(PowerValueInCzechLocale, HasTheSameDigits)
{
    ASSERT_STREQ(std::localeconv()->decimal_point, ",")
        << "not in a locale with a decimal comma: run through run_in_czech_locale.sh";
    const Row &row = GetParam();
    const plot::DecimalDigits digits = plot::PowerValue(row.a, row.x).digits(plot::ShownDigits);
    EXPECT_EQ(digits.digits, row.digits);
    EXPECT_EQ(digits.exponent, row.exponent);
    EXPECT_EQ(plot::shownValue(digits), row.shown);
}

// Each way a value is found: in the extended type, in __float128 within its range, and beyond
// the range as a power of ten.
INSTANTIATE_TEST_SUITE_P(
    Values, PowerValueInCzechLocale,
    testing::Values(Row{"InTheExtendedType", 2, -3, "125", -1, "0,125"},
                    Row{"ExtendedTypeCannotTell", 1.5L, 3, "3375", 0, "3,375"},
                    Row{"BeyondTheRange", 1e-4000L, -3, "1", 12000, "1·10^12000"},
                    Row{"BeyondTheRangeHalfway", 1e-4000L, -2.5L, "1", 10000, "1·10^10000"},
                    Row{"BelowTheRange", 1e-4000L, 3, "1", -12000, "1·10^−12000"}),
    [](const testing::TestParamInfo<Row> &info) { return std::string(info.param.name); });

} // namespace
