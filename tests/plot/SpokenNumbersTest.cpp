// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/numbers/SpokenNumbers.h"
#include "plot/input/SpokenMessages.h"
#include "plot/input/Validation.h"
#include "plot/numbers/CzechNumbers.h"
#include "plot/numbers/NumberSyntax.h"
#include "plot/table/TableCell.h"
#include "plot/table/ValueTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <variant>

using plot::DecimalDigits;
using plot::PowerValue;
using plot::TableCell;

namespace {

// What is spoken: a typed text (with the value it reads as, or another), a value as a cell
// shows it, a row's x, a whole cell, or one of the program's fixed texts.
struct Typed
{
    std::string text;
    std::optional<long double> value; // none: the text's own
};
struct Value
{
    DecimalDigits value;
};
struct X
{
    long double x;
};
struct Cell
{
    TableCell cell;
};
struct Text
{
    std::string shown;
};
using Source = std::variant<Typed, Value, X, Cell, Text>;

struct Row
{
    const char *name; // what the row shows, as a test name
    Source source;
    std::string spoken;
};

void PrintTo(const Row &row, std::ostream *out)
{
    *out << row.name;
}

std::string spoken(const Source &source)
{
    struct Speak
    {
        std::string operator()(const Typed &t) const
        {
            const auto value = t.value ? t.value : plot::parseNumber(t.text);
            EXPECT_TRUE(value) << "the text is no number: give it a value";
            return plot::spokenNumber(t.text, value.value_or(0));
        }
        std::string operator()(const Value &v) const { return plot::spokenValue(v.value); }
        std::string operator()(const X &x) const { return plot::spokenX(x.x); }
        std::string operator()(const Cell &c) const { return c.cell.spokenText(); }
        std::string operator()(const Text &t) const { return plot::spokenText(t.shown); }
    };
    return std::visit(Speak{}, source);
}

Source typed(std::string text)
{
    return Typed{std::move(text), std::nullopt};
}
Source typedAs(std::string text, long double value)
{
    return Typed{std::move(text), value};
}
// A value as a cell rounds it for the screen.
Source value(long double v)
{
    return Value{plot::decimalDigits(v, plot::ShownDigits)};
}
// One beyond the extended type's range: digits * 10^exponent, "25", 0 being 2.5.
Source beyond(const char *digits, std::int64_t exponent, bool negative = false)
{
    return Value{{negative, digits, exponent}};
}
Source x(long double x)
{
    return X{x};
}
Source cell(TableCell::Kind kind)
{
    return Cell{{kind, std::nullopt, false}};
}
// The cell of a^x.
Source cell(long double a, long double x, bool insideYRange)
{
    return Cell{{TableCell::Kind::Number, PowerValue(a, x), insideYRange}};
}
Source text(std::string shown)
{
    return Text{std::move(shown)};
}

const std::string Zeros(99'997, '0');

// The spoken forms: what a Czech voice gets for each number and symbol the program shows.
const Row Rows[] = {
    // The texts the issue heard literally.
    {"powerOfTenBeyondTheRange", beyond("1", 10000), "1 krát 10 na 10000"},
    {"noValueCell", cell(TableCell::Kind::NoValue), "bez hodnoty"},
    {"typedNegativeExponent", typed("1e-4000"), "1 krát 10 na minus 4000"},
    {"typedLargestExponent", typed("1e4932"), "1 krát 10 na 4932"},
    {"stepRefusal", text(plot::messages::BadStep), "Chybně zadaný údaj Krok, krok od 0,01 do 3"},
    {"heading", text("Graf exponenciální funkce y=a^x"),
     "Graf exponenciální funkce y rovná se a na x"},
    {"hint",
     text("Pro nastavené hodnoty je vhodné volit a<=10. Barva os odpovídá barvě naposled "
          "nakresleného grafu."),
     "Pro nastavené hodnoty je vhodné volit a nejvýše 10. Barva os odpovídá barvě naposled "
     "nakresleného grafu."},

    // A typed text while short: its own digits, in words.
    {"typedPointAsComma", typed("1.5"), "1,5"},
    {"typedZero", typed("0"), "0"},
    {"typedNegativeZeroAsTyped", typed("-0"), "minus 0"},
    {"typedNegative", typed("-3"), "minus 3"},
    {"typedPlusAndLeadingZeroKept", typed("+02.50"), "plus 02,50"},
    {"typedLeadingSpacesDropped", typed("   0.25"), "0,25"},
    {"typedPointFirst", typed("-.5"), "minus 0,5"},
    {"typedPointLast", typed("5."), "5"},
    {"typedLonePoint", typed("."), "0"},
    {"typedExponentOnly", typed("e5"), "0 krát 10 na 5"},
    {"typedHugeWithFraction", typed("1.5e300"), "1,5 krát 10 na 300"},
    {"typedCapitalEAndPlus", typed("2.5E+07"), "2,5 krát 10 na 7"},
    {"typedExponentZerosDropped", typed("-1e-0040"), "minus 1 krát 10 na minus 40"},
    {"typedExponentOfZeros", typed("1e000"), "1 krát 10 na 0"},
    {"typedTwentyCharacters", typed("-0.00000000000000001"), "minus 0,00000000000000001"},
    {"typedTwentyAfterSpaces", typed("     1.234567890123456789"), "1,234567890123456789"},
    {"typedBelowTheNormalRange", typed("1e-4951"), "1 krát 10 na minus 4951"},

    // A longer typed text, or one that is not the value: the value, to 15 digits.
    {"longTypedSmall", typed("0.0000000000000000012"), "1,2 krát 10 na minus 18"},
    {"longTypedManyDigits", typed("3.14159265358979323846"), "3,14159265358979"},
    {"longTypedNegativeManyDigits", typed("-1234567.891011121314"), "minus 1234567,89101112"},
    {"longTypedFifteenDigitsThenAPower", typed("123456789012345678901"),
     "1,23456789012346 krát 10 na 20"},
    {"longTypedNegativeExponent", typed("-0.00000000000000000000000025"),
     "minus 2,5 krát 10 na minus 25"},
    {"longTypedNegativeExponentOfTheIssue", typed("0.0000000000001e-3987"),
     "1 krát 10 na minus 4000"},
    {"longTypedNegativeZero", typed("-0.000000000000000000000"), "0"},
    {"longTypedHundredThousandDigits", typed("2." + std::string(99'998, '5')), "2,55555555555556"},
    {"longTypedHundredThousandZeros", typed("-1." + Zeros), "minus 1"},
    {"longTypedAfterHundredThousandSpaces", typed(std::string(99'997, ' ') + "1.5"), "1,5"},
    {"typedTextOtherThanTheValue", typedAs("2", 3.0L), "3"},
    {"typedTextNoNumber", typedAs("1,5", 1.5L), "1,5"},

    // A value as a cell shows it: six digits, plain from 10^-4 to below 10^6.
    {"valueZero", value(0), "0"},
    {"valueNegativeZeroAsShown", value(-0.0L), "0"},
    {"valueFraction", value(1.5L), "1,5"},
    {"valueNegative", value(-0.75L), "minus 0,75"},
    {"valueManyDigitsToSix", value(2.718281828459045L), "2,71828"},
    {"valueSevenDigits", value(1234567), "1,23457 krát 10 na 6"},
    {"valueSmallestPlain", value(0.0001L), "0,0001"},
    {"valueBelowThePlainRange", value(0.0000999999L), "9,99999 krát 10 na minus 5"},
    {"valueHugeWithFraction", value(1.5e300L), "1,5 krát 10 na 300"},
    {"valueLargestPower", value(1e4932L), "1 krát 10 na 4932"},
    {"valueTinyPower", value(1e-4000L), "1 krát 10 na minus 4000"},
    {"valueBelowTheRange", beyond("25", -12000, true), "minus 2,5 krát 10 na minus 12000"},
    {"cellRoundingCarriesIntoTheExponent", cell(9.9999999L, 1, true), "10"},

    // A row's x: every digit of its shortest text.
    {"xNegative", x(-2.5L), "minus 2,5"},
    {"xDecimal", x(0.3L), "0,3"},
    {"xNegativeZero", x(-0.0L), "0"},
    {"xManyDigits", x(0.123456789L), "0,123456789"},
    {"xTiny", x(-1e-30L), "minus 1 krát 10 na minus 30"},

    // A whole cell, after its row and column.
    {"cellOnThePicture", cell(0.5L, 1, true), "0,5"},
    {"cellOffThePicture", cell(10, 1, false), "10, mimo obrázek"},
    {"cellOffThePictureBeyondTheRange", cell(10, 10000, false), "1 krát 10 na 10000, mimo obrázek"},
    {"cellZero", cell(0, 2, true), "0"},
    {"cellOutsideTheGraph", cell(TableCell::Kind::Empty), "mimo rozsah grafu"},

    // The program's other texts with relations in them.
    {"xMinRefusal", text(plot::messages::BadXmin), "Chybně zadaný údaj Xmin, Xmin nejméně minus 3"},
    {"xMaxRefusal", text(plot::messages::BadXmax), "Chybně zadaný údaj Xmax, Xmax nejvýše 3"},
    {"refusalWithoutSymbols", text(plot::messages::BadA), "Chybně zadaný údaj a"},
};

class SpokenForm : public testing::TestWithParam<Row>
{
};

TEST_P(SpokenForm, isWhatAVoiceShouldGet)
{
    EXPECT_EQ(spoken(GetParam().source), GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(SpokenNumbers, SpokenForm, testing::ValuesIn(Rows),
                         [](const testing::TestParamInfo<Row> &info) {
                             return std::string(info.param.name);
                         });

// The screen's text with its symbols put in words: what the spoken forms must say.
std::string inWords(std::string text)
{
    const auto replaceAll = [&](std::string_view from, std::string_view to) {
        for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at))
            text.replace(at, from.size(), to), at += to.size();
    };
    replaceAll("\u00b710^", " krát 10 na ");
    replaceAll("\u2212", "minus ");
    replaceAll("-", "minus ");
    return text;
}

// Whatever the magnitude, a listener hears the digits and the layout that the screen shows.
TEST(SpokenNumbers, sayTheShownDigitsInWords)
{
    std::mt19937_64 random(20260318);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int n = 0; n < 20'000; ++n) {
        const long double magnitude = std::pow(10.0L, 9860 * unit(random) - 4930);
        const long double value = n % 2 ? -magnitude : magnitude;
        const DecimalDigits shown = plot::decimalDigits(value, plot::ShownDigits);
        ASSERT_EQ(plot::spokenValue(shown), inWords(plot::shownValue(shown))) << value;
        ASSERT_EQ(plot::spokenX(value), inWords(plot::shownX(value))) << value;
        DecimalDigits beyond =
            plot::decimalDigits(1 + 9 * static_cast<long double>(unit(random)), plot::ShownDigits);
        beyond.exponent = n % 2 ? 4933 + n : -4952 - n;
        ASSERT_EQ(plot::spokenValue(beyond), inWords(plot::shownValue(beyond))) << n;
        // A text too long to hear is told by its value, as the column header shows it.
        const std::string tooLong = "0." + std::string(plot::MaxSpokenTypedLength, '0');
        ASSERT_EQ(plot::spokenNumber(tooLong, value), inWords(plot::typedNumber(tooLong, value)))
            << value;
    }
}

} // namespace
