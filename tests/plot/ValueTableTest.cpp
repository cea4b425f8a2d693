// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fakes.h"
#include "PowerReference.h"

#include "plot/numbers/NumberSyntax.h"
#include "plot/table/ValueTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <random>
#include <span>
#include <string>
#include <vector>

using plot::GraphParams;
using plot::TableCell;
using plot::ValueTable;

namespace {

// Builds the parameters of a^x over an x range symmetric about zero, in the order a, Xmin, Xmax,
// Ymin, Ymax. For example, graph(2, 3) is 2^x over -3 to 3 with y from -10 to 10.
GraphParams graph(long double a, long double xMax, long double yMax = 10)
{
    return {a, -xMax, xMax, -yMax, yMax};
}

// Sets the step before adding any graph, so that every graph is added under the step in force. An
// empty step leaves the table's own default. The message box logs into a local log that is then
// dropped, so only the EXPECT on the return value reports a rejected step.
ValueTable tableWithStep(const std::vector<GraphParams> &graphs, const std::string &step)
{
    ValueTable table;
    fakes::EventLog log;
    fakes::MessageBox messageBox(log);
    if (!step.empty()) {
        EXPECT_TRUE(table.setStep(step, messageBox)) << step;
    }
    for (const GraphParams &g : graphs)
        table.addGraph(g);
    return table;
}

// Each row's x as copiedX writes it, with a decimal comma, so that whole tables can be compared as
// lists of strings.
std::vector<std::string> copiedRows(const ValueTable &table)
{
    std::vector<std::string> rows;
    for (int row = 0; row < table.rowCount(); ++row)
        rows.push_back(plot::copiedX(table.x(row)));
    return rows;
}

// One case of the row test: the graph's symmetric limit, the step as typed and the row texts it
// must give.
struct Rows
{
    const char *name;
    long double xMax;
    std::string step; // empty: the default
    // The rows as copied; each must also be, as a value, the one nearest its decimal.
    std::vector<std::string> expected;
};

// Checks two things per row: the copied text, and that the stored x equals the parse of that
// decimal. A row built by adding the step again and again would drift from the nearest long
// double, as with 0.1 or 0.7, and so fail the second check.
TEST(ValueTable, rowsRunFromLimitToLimitThroughZeroInSteps)
{
    // The first case shows the default step to be 0.5. A limit off the grid is a row of its own,
    // next to the last multiple inside it. A step as wide as the range or wider leaves only
    // -limit, 0 and limit.
    const Rows cases[] = {
        {"the default step",
         3,
         "",
         {"-3", "-2,5", "-2", "-1,5", "-1", "-0,5", "0", "0,5", "1", "1,5", "2", "2,5", "3"}},
        {"limits off the step's grid", 1.2L, "0.5", {"-1,2", "-1", "-0,5", "0", "0,5", "1", "1,2"}},
        {"a multiple meeting the limit once",
         0.3L,
         "0.1",
         {"-0,3", "-0,2", "-0,1", "0", "0,1", "0,2", "0,3"}},
        {"multiples of 0.7",
         3,
         "0.7",
         {"-3", "-2,8", "-2,1", "-1,4", "-0,7", "0", "0,7", "1,4", "2,1", "2,8", "3"}},
        {"three decimals",
         0.05L,
         "0.015",
         {"-0,05", "-0,045", "-0,03", "-0,015", "0", "0,015", "0,03", "0,045", "0,05"}},
        {"a limit that the binary multiple would fall short of",
         0.045L,
         "0.015",
         {"-0,045", "-0,03", "-0,015", "0", "0,015", "0,03", "0,045"}},
        {"a step typed with an exponent",
         1,
         "25e-2",
         {"-1", "-0,75", "-0,5", "-0,25", "0", "0,25", "0,5", "0,75", "1"}},
        {"the step as wide as the range", 3, "3", {"-3", "0", "3"}},
        {"the step wider than the range", 1, "2", {"-1", "0", "1"}},
        {"a tiny limit", 1e-30L, "0.5", {"-1E-30", "0", "1E-30"}},
    };
    for (const Rows &c : cases) {
        // Each case holds a single graph, base 2, over -xMax to xMax.
        const ValueTable table = tableWithStep({graph(2, c.xMax)}, c.step);
        EXPECT_EQ(copiedRows(table), c.expected) << c.name;
        for (int row = 0; row < table.rowCount(); ++row) {
            // at() throws if the table has more rows than expected; in that case the EXPECT_EQ
            // above has already failed.
            std::string text = c.expected.at(std::size_t(row));
            // parseNumber reads a decimal point, while the copied text uses a comma.
            std::replace(text.begin(), text.end(), ',', '.');
            EXPECT_EQ(table.x(row), plot::parseNumber(text)) << c.name << ", row " << row;
        }
    }
}

// The rows of the step 0.01 over -3 to 3: "-3", "-2,99", ..., "2,99", "3".
std::vector<std::string> hundredths()
{
    // k counts hundredths from -300 to 300, giving 601 texts.
    std::vector<std::string> rows;
    for (int k = -300; k <= 300; ++k) {
        // Splits |k| into whole units and hundredths. For k = -291 that is whole 2 and rest 91,
        // giving "-2,91".
        const int whole = std::abs(k) / 100;
        const int rest = std::abs(k) % 100;
        std::string text = (k < 0 ? "-" : "") + std::to_string(whole);
        // A zero rest writes no fraction. A rest below 10 gets ",0" first (9 gives ",09"). A rest
        // ending in 0 drops that zero (10 gives ",1").
        if (rest != 0)
            text += (rest < 10 ? ",0" : ",") + std::to_string(rest % 10 == 0 ? rest / 10 : rest);
        rows.push_back(text);
    }
    return rows;
}

TEST(ValueTable, hasAtMost601Rows)
{
    // Spot checks of the generator itself, so that a fault in it does not pass as a table fault.
    const std::vector<std::string> all = hundredths();
    EXPECT_EQ(all.size(), 601u);
    EXPECT_EQ(all[1], "-2,99");
    EXPECT_EQ(all[290], "-0,1");
    EXPECT_EQ(all[309], "0,09");

    EXPECT_EQ(copiedRows(tableWithStep({graph(2, 3)}, "0.01")), all);

    // A limit just off the grid replaces the multiple of 3 that it falls short of.
    std::vector<std::string> offGrid = all;
    // With the limit 2.995 the end rows are the limits. The multiples ±3 lie outside and drop out,
    // so the count stays 601.
    offGrid.front() = "-2,995";
    offGrid.back() = "2,995";
    EXPECT_EQ(copiedRows(tableWithStep({graph(2, 2.995L)}, "0.01")), offGrid);

    // A step a hair above 0.01 leaves 2.99 the last multiple below 3.
    const ValueTable justAbove = tableWithStep({graph(2, 3)}, "0.0100000000000000001");
    EXPECT_EQ(justAbove.rowCount(), 601);
    EXPECT_GT(justAbove.step(), 0.01L);

    // Even limits that no input passes stop the rows at the bound.
    const ValueTable beyond = tableWithStep({graph(2, 1000)}, "0.01");
    ASSERT_EQ(beyond.rowCount(), 601);
    EXPECT_EQ(beyond.x(0), -1000);
    EXPECT_EQ(beyond.x(1), -2.99L);
    EXPECT_EQ(beyond.x(600), 1000);
}

// Over any accepted step and limit: the limits at the ends, 0 in the middle, the rows
// symmetric and increasing, no gap wider than the step, at most 601 of them.
TEST(ValueTable, rowsKeepTheirShapeForAnyStepAndLimit)
{
    // A fixed seed makes every run try the same 2000 cases.
    std::mt19937_64 random(20260318);
    std::uniform_real_distribution<double> unit(0, 1);
    fakes::EventLog log;
    fakes::MessageBox messageBox(log);
    for (int n = 0; n < 2000; ++n) {
        // Short decimals, as typed, and long ones.
        const double raw = 0.01 + (3 - 0.01) * unit(random) * unit(random);
        char step[32];
        // Odd n gives a three-decimal step as someone would type it. Even n gives 17 significant
        // digits, a step off any short decimal grid.
        std::snprintf(step, sizeof step, n % 2 ? "%.3f" : "%.17g", raw);
        // Two n in three take a limit in whole thousandths from 0.001 to 3. The rest take any
        // limit in (0, 3], since 1 - unit lies in (0, 1].
        const long double limit =
            n % 3 ? (std::round(2999 * unit(random)) + 1) / 1000 : 3 * (1 - unit(random));
        ValueTable table;
        ASSERT_TRUE(table.setStep(step, messageBox)) << step;
        table.addGraph(graph(2, limit));

        const int rows = table.rowCount();
        SCOPED_TRACE(std::string("step ") + step + ", limit " + std::to_string(double(limit)));
        ASSERT_LE(rows, 601);
        // An odd count follows from the rows being symmetric with a single 0 row in the middle.
        ASSERT_EQ(rows % 2, 1);
        EXPECT_EQ(table.x(0), -limit);
        EXPECT_EQ(table.x(rows / 2), 0);
        EXPECT_EQ(table.x(rows - 1), limit);
        for (int row = 0; row + 1 < rows; ++row) {
            ASSERT_EQ(table.x(row), -table.x(rows - 1 - row));
            ASSERT_LT(table.x(row), table.x(row + 1));
            // The gap may exceed the step only by a relative 1e-15, which allows for each row
            // being rounded to its nearest decimal.
            ASSERT_LE(table.x(row + 1) - table.x(row), table.step() * (1 + 1e-15L));
        }
    }
}

TEST(ValueTable, rowsCoverTheWidestGraphAndEmptyOutsideEachOwn)
{
    // The narrower graph first: the rows still run over the wider one's range.
    ValueTable table = tableWithStep({graph(2, 1.2L), graph(1.5L, 3)}, "");
    ASSERT_EQ(table.rowCount(), 13);
    ASSERT_EQ(table.columnCount(), 2);
    EXPECT_EQ(table.x(0), -3);
    EXPECT_EQ(table.x(12), 3);

    // Shown texts have six significant digits, with trailing zeros dropped, as "0,5" and "1,41421"
    // show.
    const std::vector<std::string> twoToX = {"",        "",  "", "", "0,5", "0,707107", "1",
                                             "1,41421", "2", "", "", "",    ""};
    const std::vector<std::string> oneAndHalfToX = {
        "0,296296", "0,362887", "0,444444", "0,544331", "0,666667", "0,816497", "1",
        "1,22474",  "1,5",      "1,83712",  "2,25",     "2,75568",  "3,375"};
    for (int row = 0; row < 13; ++row) {
        EXPECT_EQ(table.cell(row, 0).shownText(), twoToX[std::size_t(row)]) << "row " << row;
        EXPECT_EQ(table.cell(row, 1).shownText(), oneAndHalfToX[std::size_t(row)]) << "row " << row;
    }

    // clear() drops rows and columns alike. The graph added after it brings its own limits ±1.2
    // back as end rows.
    table.clear();
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_EQ(table.columnCount(), 0);
    table.addGraph(graph(2, 1.2L));
    EXPECT_EQ(copiedRows(table),
              (std::vector<std::string>{"-1,2", "-1", "-0,5", "0", "0,5", "1", "1,2"}));
}

// The table follows the picture record a draw at a time: a graph within the rows it has is a
// column more and nothing else, anything else makes it anew; either way it ends as a table
// made afresh from the record would be, with its own step.
TEST(ValueTable, followsTheRecordAColumnAtATime)
{
    using Change = ValueTable::Change;
    // One draw of the sequence: the graphs added to the record at that point and the change the
    // table must report.
    struct Step
    {
        const char *name;
        std::vector<GraphParams> drawn; // empty: "Mazání"
        Change expected;
    };
    // A graph whose range lies within the present rows only adds columns. A wider graph, an erase,
    // or an erase and a draw together remake the table.
    const Step steps[] = {
        {"nothing drawn yet", {}, Change::None},
        {"the first graph brings the rows", {graph(2, 1)}, Change::Remade},
        {"nothing new", {}, Change::None},
        {"a graph to the same limits", {graph(0.5L, 1)}, Change::ColumnsAdded},
        {"two narrower ones", {graph(3, 0.5L), graph(4, 0.25L)}, Change::ColumnsAdded},
        {"a wider one", {graph(5, 2)}, Change::Remade},
        {"Mazání", {}, Change::Remade},
        {"a draw after it", {graph(2, 1)}, Change::Remade},
        {"Mazání and a draw before the table hears of either", {}, Change::Remade},
    };
    plot::PictureRecord record;
    // Each graph gets its own colour value.
    std::int32_t color = 0;
    // Step 0.25, so that rows of one graph over -1 to 1 run in quarters and match the afresh
    // table.
    ValueTable table = tableWithStep({}, "0.25");
    for (const Step &step : steps) {
        if (step.name == std::string("Mazání"))
            record.erase();
        // Erasing and then drawing before the next follow must still count as Remade, even though
        // the record again holds one graph.
        if (step.name == std::string("Mazání and a draw before the table hears of either")) {
            record.erase();
            record.addGraph(graph(7, 1), color++, {"7", "-1", "1", "-10", "10"}, 649);
        }
        for (const GraphParams &g : step.drawn)
            record.addGraph(g, color++, {"2", "-1", "1", "-10", "10"}, 649);
        // changeToFollow reports what follow would do without doing it. After follow, a second
        // query must report None.
        EXPECT_EQ(table.changeToFollow(record), step.expected) << step.name;
        table.follow(record);
        EXPECT_EQ(table.changeToFollow(record), Change::None) << step.name;

        // A table built from scratch from the record's graphs, with the same step, is the
        // yardstick. Whichever way the table changed, it must end with the same columns in order
        // and the same rows.
        ValueTable afresh = tableWithStep({}, "0.25");
        for (const GraphParams &drawn : record.graphParams())
            afresh.addGraph(drawn);
        ASSERT_EQ(table.columnCount(), afresh.columnCount()) << step.name;
        for (int column = 0; column < table.columnCount(); ++column)
            EXPECT_EQ(table.graph(column).a, afresh.graph(column).a) << step.name;
        EXPECT_EQ(copiedRows(table), copiedRows(afresh)) << step.name;
    }
}

// One typed step: whether setStep must accept it, and the step the table must then hold.
struct StepInput
{
    const char *typed;
    bool accepted;
    long double step; // the step afterwards
};

TEST(ValueTable, acceptsStepsFrom0_01To3AndKeepsItsStepOtherwise)
{
    // Accepted steps lie from 0.01 to 3 inclusive and may use an exponent or leading spaces. A
    // trailing space, a decimal comma, an empty text, zero, a negative value and 1e5000 (beyond
    // the long double range) are all rejected.
    const StepInput cases[] = {
        {"0.01", true, 0.01L},    {"3", true, 3},
        {"0.5", true, 0.5L},      {"  1.5", true, 1.5L},
        {"1e-2", true, 0.01L},    {"3.0000", true, 3},
        {"0.009", false, 0.25L},  {"0.0099999", false, 0.25L},
        {"3.0001", false, 0.25L}, {"0,5", false, 0.25L},
        {"", false, 0.25L},       {"abc", false, 0.25L},
        {"-0.5", false, 0.25L},   {"0", false, 0.25L},
        {"0.5 ", false, 0.25L},   {"1e5000", false, 0.25L},
    };
    for (const StepInput &c : cases) {
        ValueTable table;
        fakes::EventLog log;
        fakes::MessageBox messageBox(log);
        // Each case starts from step 0.25, so a rejected step shows up as the 0.25 still being
        // held.
        ASSERT_TRUE(table.setStep("0.25", messageBox));
        table.addGraph(graph(2, 1));
        const std::vector<std::string> before = copiedRows(table);

        EXPECT_EQ(table.setStep(c.typed, messageBox), c.accepted) << '"' << c.typed << '"';
        EXPECT_EQ(table.step(), c.step) << '"' << c.typed << '"';
        if (c.accepted) {
            // This also requires the setup's setStep("0.25") to have shown no message.
            EXPECT_TRUE(log.empty()) << '"' << c.typed << '"';
        } else {
            // A rejection shows exactly one message and leaves the rows as they were.
            EXPECT_EQ(log, fakes::EventLog{"message: Chybně zadaný údaj Krok, 0.01<=Krok<=3"})
                << '"' << c.typed << '"';
            EXPECT_EQ(copiedRows(table), before) << '"' << c.typed << '"';
        }
    }
}

// One cell case: the graph, the x, and the expected kind, shown text and whether the value counts
// as inside Ymin to Ymax.
struct Value
{
    const char *name;
    GraphParams graph;
    long double x;
    TableCell::Kind kind;
    const char *shown;
    bool inside;
};

constexpr auto Number = TableCell::Kind::Number;
constexpr auto NoValue = TableCell::Kind::NoValue;
constexpr auto Empty = TableCell::Kind::Empty;

// Each case's cell: its kind, its text and whether it lies inside the y range.
void expectCells(std::span<const Value> cases)
{
    for (const Value &c : cases) {
        // valueCell computes a single cell straight from the parameters, with no table.
        const TableCell cell = plot::valueCell(c.graph, c.x);
        EXPECT_EQ(cell.kind, c.kind) << c.name;
        EXPECT_EQ(cell.shownText(), c.shown) << c.name;
        EXPECT_EQ(cell.insideYRange, c.inside) << c.name;
    }
}

TEST(ValueTable, valuesAreTheTrueOnesOfAnyMagnitude)
{
    // Magnitudes beyond the shown number form use "1·10^4000", with U+00B7 and U+2212. A value
    // that underflows is positive and tiny, so it lies inside -10 to 10. 0^-1 has no value and
    // shows an en dash. An x outside the graph's own range gives an empty cell.
    const Value cases[] = {
        {"1.5^-3", graph(1.5L, 3), -3, Number, "0,296296", true},
        {"2^3", graph(2, 3), 3, Number, "8", true},
        {"0.5^3", graph(0.5L, 3), 3, Number, "0,125", true},
        {"1.5^0.5", graph(1.5L, 3), 0.5L, Number, "1,22474", true},
        {"2^1.2 at the graph's limit", graph(2, 1.2L), 1.2L, Number, "2,2974", true},
        {"10^3 above the picture", graph(10, 3), 3, Number, "1000", false},
        {"1e-4000^-1", graph(1e-4000L, 3), -1, Number, "1\u00b710^4000", false},
        {"1e4000^3 overflows", graph(1e4000L, 3), 3, Number, "1\u00b710^12000", false},
        {"1e4000^-3 underflows", graph(1e4000L, 3), -3, Number, "1\u00b710^\u221212000", true},
        {"1e-4000^3 underflows", graph(1e-4000L, 3), 3, Number, "1\u00b710^\u221212000", true},
        {"1e-4000^2.5 underflows", graph(1e-4000L, 3), 2.5L, Number, "1\u00b710^\u221210000", true},
        {"1e4000^0.5", graph(1e4000L, 3), 0.5L, Number, "1\u00b710^2000", false},
        {"1e4000^3 under a huge Ymax", graph(1e4000L, 3, 1e4932L), 3, Number, "1\u00b710^12000",
         false},
        {"1e4000^1 under a huge Ymax", graph(1e4000L, 3, 1e4932L), 1, Number, "1\u00b710^4000",
         true},
        {"1e-4000^3 within a tiny range", graph(1e-4000L, 3, 1e-4000L), 3, Number,
         "1\u00b710^\u221212000", true},
        {"0^-1", graph(0, 3), -1, NoValue, "\u2013", false},
        {"0^0", graph(0, 3), 0, Number, "1", true},
        {"0^2", graph(0, 3), 2, Number, "0", true},
        {"1^-3", graph(1, 3), -3, Number, "1", true},
        {"1^2.5", graph(1, 3), 2.5L, Number, "1", true},
        {"x beyond the graph's range", graph(2, 1.2L), 1.5L, Empty, "", false},
        {"0^x beyond the graph's range", graph(0, 1), -1.5L, Empty, "", false},
    };
    expectCells(cases);
}

// An exact power at a limit counts inside, a little further it does not. The lower limit is
// tried on ranges that no input gives: a symmetric one puts Ymin below every value.
TEST(ValueTable, valuesAtTheYLimitsCountInside)
{
    // Ymin is above zero in the {2, -3, 3, 0.125L, 1} cases, so the lower bound is tested at
    // 0.125, which is exactly 2^-3.
    const Value cases[] = {
        {"2^3 at Ymax 8", graph(2, 3, 8), 3, Number, "8", true},
        {"3^1 at Ymax 3", graph(3, 3, 3), 1, Number, "3", true},
        {"10^3 at Ymax 1000", graph(10, 3, 1000), 3, Number, "1000", true},
        {"7^3 at Ymax 343", graph(7, 3, 343), 3, Number, "343", true},
        {"0^0 at Ymax 1", graph(0, 3, 1), 0, Number, "1", true},
        {"2^-3 at Ymin 0.125", {2, -3, 3, 0.125L, 1}, -3, Number, "0,125", true},
        {"2^3 just above Ymax", graph(2, 3, 7.99999999999999L), 3, Number, "8", false},
        {"2^-3 just below Ymin", {2, -3, 3, 0.12500000000001L, 1}, -3, Number, "0,125", false},
        {"0^0 above Ymax", graph(0, 3, 0.99999999999999L), 0, Number, "1", false},
    };
    expectCells(cases);
}

TEST(ValueTable, copiedCellsAreTheTrueValueOrTellWhatIsNot)
{
    struct Copied
    {
        const char *name;
        GraphParams graph;
        long double x;
        const char *expected;
    };
    // Copied text keeps up to 21 significant digits and ends early for an exact value such as
    // 0,125. Values a double holds use E notation. Values beyond a double's range use the ·10^
    // form instead.
    const Copied cases[] = {
        {"2^3", graph(2, 3), 3, "8"},
        {"0.5^-3", graph(0.5L, 3), -3, "8"},
        {"2^-3, exactly", graph(2, 3), -3, "0,125"},
        {"0.5^3, exactly", graph(0.5L, 3), 3, "0,125"},
        {"2^-2, exactly", graph(2, 3), -2, "0,25"},
        {"1.5^-3 = 8/27", graph(1.5L, 3), -3, "0,296296296296296296296"},
        // The base as read: 1e300 and 1.1 are the long doubles nearest them.
        {"1e300^1", graph(1e300L, 3), 1, "1,00000000000000000001E+300"},
        {"1.1^3", graph(1.1L, 3), 3, "1,33100000000000000008"},
        {"0^2", graph(0, 3), 2, "0"},
        {"0^0", graph(0, 3), 0, "1"},
        {"0^-1", graph(0, 3), -1, "\u2013"},
        {"outside the graph's range", graph(2, 1), 2, ""},
        // A spreadsheet would read these as DBL_MAX or 0: text that says the value.
        {"1e150^3", graph(1e150L, 3), 3, "1\u00b710^450"},
        {"1e-300^3", graph(1e-300L, 3), 3, "9,99999999999999999896\u00b710^\u2212901"},
        {"1e4000^3", graph(1e4000L, 3), 3, "9,9999999999999999999\u00b710^11999"},
        {"1e4000^-3", graph(1e4000L, 3), -3, "1,00000000000000000001\u00b710^\u221212000"},
        {"1e-4000^2.5", graph(1e-4000L, 3), 2.5L, "9,99999999999999999968\u00b710^\u221210001"},
    };
    for (const Copied &c : cases)
        EXPECT_EQ(plot::valueCell(c.graph, c.x).copiedText(), c.expected) << c.name;
}

// The shown and copied texts of a cell against MPFR, over bases from the extended type's
// smallest normal value to its largest, exact powers among them, and the x of many tables'
// rows: each text read back is a^x correctly rounded (a tie away from zero), and the copy is
// a number exactly where a spreadsheet's double holds it.
TEST(ValueTable, valuesAgreeWithMpfr)
{
    // Among the bases are the long double and double extremes, their neighbours and exact powers
    // of two.
    std::vector<long double> bases = {0.5L,
                                      1.5L,
                                      2,
                                      3,
                                      10,
                                      0.1L,
                                      1.1L,
                                      7.3L,
                                      0.9L,
                                      0.25L,
                                      1.25L,
                                      2.5L,
                                      4,
                                      9,
                                      1e-3L,
                                      1000,
                                      1.0000001L,
                                      0.9999999L,
                                      1e150L,
                                      1e-150L,
                                      1e300L,
                                      1e-300L,
                                      1e308L,
                                      1e-308L,
                                      1e4000L,
                                      1e-4000L,
                                      LDBL_MAX,
                                      LDBL_MIN,
                                      std::nextafter(LDBL_MIN, 1.0L),
                                      std::nextafter(LDBL_MAX, 0.0L),
                                      DBL_MAX,
                                      DBL_MIN,
                                      std::cbrt((long double)DBL_MAX),
                                      std::sqrt((long double)DBL_MIN),
                                      0x1p-8191L,
                                      0x1p8191L,
                                      0x1p-62L,
                                      0x1p16000L};
    // Powers of two and of ten across the range, exact or nearly.
    for (int e = -16382; e <= 16383; e += 1023)
        bases.push_back(std::ldexp(1.0L, e));
    // Powers of ten from 10^-4931 upward in steps of 617.
    for (int e = -4931; e <= 4932; e += 617)
        bases.push_back(std::pow(10.0L, e));
    // Any mantissa at any magnitude.
    std::mt19937_64 random(20260401);
    std::uniform_real_distribution<long double> unit(0, 1);
    // A mantissa in [1, 2) scaled by 2 to a power from -16382 to 16382.
    for (int n = 0; n < 120; ++n)
        bases.push_back(std::ldexp(1 + unit(random), int(32765 * unit(random)) - 16382));

    // The rows of the steps that show most kinds of x, and a few x off every grid.
    std::vector<long double> xs;
    // Rows of steps with limit 3; the 20 random x below then fall off every grid.
    for (const char *step : {"0.5", "0.1", "0.7", "0.015", "0.25"}) {
        const ValueTable table = tableWithStep({graph(2, 3)}, step);
        for (int row = 0; row < table.rowCount(); ++row)
            xs.push_back(table.x(row));
    }
    for (int n = 0; n < 20; ++n)
        xs.push_back(6 * unit(random) - 3);
    xs.push_back(2.995L);
    xs.push_back(1e-30L);

    std::size_t compared = 0;
    for (const long double a : bases) {
        for (const long double x : xs) {
            // Every x lies within -3 to 3, so each cell must be a Number.
            const TableCell cell = plot::valueCell(graph(a, 3), x);
            ASSERT_EQ(cell.kind, Number);
            // Six digits match the shown text and 21 match the copied one, each correctly rounded
            // by MPFR.
            const reference::Digits shown = reference::power(a, x, 6);
            const reference::Digits copied = reference::power(a, x, 21);
            // a and x are written to 21 digits from MPFR, because double(a) loses both the range
            // and the precision of a long double.
            const std::string where = "a = " + std::to_string(double(a)) + " (" +
                                      reference::toString(reference::power(a, 1, 21)) +
                                      "), x = " + reference::toString(reference::power(x, 1, 21));
            ASSERT_EQ(reference::readText(cell.shownText()), shown)
                << where << ": shown " << cell.shownText() << ", true " << toString(shown);
            ASSERT_EQ(reference::readText(cell.copiedText()), copied)
                << where << ": copied " << cell.copiedText() << ", true " << toString(copied);
            // A copy without U+00B7 is a plain number. That must happen exactly when a double can
            // hold the value.
            const bool asNumber = cell.copiedText().find("\u00b7") == std::string::npos;
            ASSERT_EQ(asNumber, reference::fitsDouble(copied))
                << where << ": copied " << cell.copiedText();
            compared += 2;
        }
    }
    // Each cell compares two texts, so there are half as many cells as values.
    std::printf("%zu values of %zu cells agree with MPFR\n", compared, compared / 2);
}

} // namespace
