// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/picture/CommandReports.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

namespace {

// One report case: name labels the instance and its printout, report is built when the values list
// is built, and expected is the exact Czech text.
struct Row
{
    const char *name;
    std::string report;
    std::string expected;
};

// GoogleTest calls this to print a Row in its messages, so a failure names the case instead of
// dumping the struct's bytes.
void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.name;
}

// An empty fixture, needed only because TEST_P and INSTANTIATE_TEST_SUITE_P require a fixture
// type.
class CommandReports : public testing::TestWithParam<Row>
{
};

TEST_P(CommandReports, SaysWhatTheCommandDid)
{
    // Whole-string equality catches any change in wording or in the Czech plural form: 1 takes one
    // form, 2 to 4 another, and 5 and up a third. A negative count takes the form of its
    // magnitude, and the magnitude of LLONG_MIN is written out in full.
    EXPECT_EQ(GetParam().report, GetParam().expected);
}

// Every report is heard as it stands: no digit group, symbol or point a voice would misread.
INSTANTIATE_TEST_SUITE_P(
    Reports, CommandReports,
    testing::Values(
        Row{"EmptyPicture", plot::emptyPictureReport(), "Obrázek je prázdný."},
        Row{"Erased", plot::erasedReport(),
            "Obrázek je prázdný. Všech pět polí je prázdných a meze os jsou odemčené."},
        Row{"Copied", plot::pictureCopiedReport(), "Obrázek je zkopírovaný do schránky."},
        Row{"Saved", plot::pictureSavedReport("graf.png", "Obrázky"),
            "Obrázek uložen do graf.png ve složce Obrázky."},
        Row{"OneRow", plot::tableRowsReport(1), "Tabulka má 1 řádek."},
        Row{"TwoRows", plot::tableRowsReport(2), "Tabulka má 2 řádky."},
        Row{"FourRows", plot::tableRowsReport(4), "Tabulka má 4 řádky."},
        Row{"FiveRows", plot::tableRowsReport(5), "Tabulka má 5 řádků."},
        Row{"TwentyFiveRows", plot::tableRowsReport(25), "Tabulka má 25 řádků."},
        Row{"ManyRows", plot::tableRowsReport(601), "Tabulka má 601 řádků."},
        Row{"NoValue", plot::valuesCopiedReport(0), "Zkopírováno do schránky: 0 hodnot."},
        Row{"OneValue", plot::valuesCopiedReport(1), "Zkopírováno do schránky: 1 hodnota."},
        Row{"ThreeValues", plot::valuesCopiedReport(3), "Zkopírováno do schránky: 3 hodnoty."},
        // Czech takes the form by the whole count, not its last digit: 21, 22 and 91 take "many".
        Row{"TwentyOneValues", plot::valuesCopiedReport(21), "Zkopírováno do schránky: 21 hodnot."},
        Row{"TwentyTwoValues", plot::valuesCopiedReport(22), "Zkopírováno do schránky: 22 hodnot."},
        Row{"NinetyOneValues", plot::valuesCopiedReport(91), "Zkopírováno do schránky: 91 hodnot."},
        Row{"NegativeOne", plot::czechCount(-1, "a", "b", "c"), "minus 1 a"},
        Row{"NegativeThree", plot::czechCount(-3, "a", "b", "c"), "minus 3 b"},
        Row{"Smallest", plot::czechCount(LLONG_MIN, "a", "b", "c"), "minus 9223372036854775808 c"},
        Row{"Largest", plot::czechCount(LLONG_MAX, "a", "b", "c"), "9223372036854775807 c"}),
    [](const testing::TestParamInfo<Row> &info) { return std::string(info.param.name); });

} // namespace
