// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fakes.h"

#include "plot/explore/BaseScale.h"
#include "plot/input/Validation.h"
#include "plot/numbers/NumberSyntax.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using plot::BaseScale;
using plot::ExploredBase;
using plot::SliderKey;

// Default scale shared read-only by the tests below: positions 0 to 1000, 500 to a decade, from
// 0.1 through 1 at position 500 up to 10.
const BaseScale scale;

// Expected values go through the program's own number syntax, so a case compares against the long
// double that text reads as, not against a double literal; the text must parse, because the result
// is dereferenced unchecked.
long double read(const char *text)
{
    return *plot::parseNumber(text);
}

TEST(BaseScale, spansTwoDecadesWithOneInTheMiddle)
{
    EXPECT_EQ(scale.lastPosition(), 1000);
    EXPECT_EQ(scale.positionOfOne(), 500);
}

// 10^(k/500) to 6 significant digits, as the number syntax reads the text.
TEST(BaseScale, valueAtAPositionIsItsSixDigitText)
{
    // Position k lies k - 500 steps from 1, so its value is 10^((k - 500)/500): 650 gives 10^0.3 =
    // 1.99526, and 250 gives 10^-0.5 = 0.316228.
    const struct
    {
        int position;
        const char *text;
    } cases[] = {
        {0, "0.1"},        {1, "0.100462"},  {50, "0.125893"}, {250, "0.316228"},
        {499, "0.995405"}, {500, "1"},       {501, "1.00462"}, {550, "1.25893"},
        {650, "1.99526"},  {750, "3.16228"}, {999, "9.95405"}, {1000, "10"},
    };
    for (const auto &c : cases) {
        const ExploredBase base = scale.at(c.position);
        EXPECT_EQ(base.text, c.text) << c.position;
        // The value must be exactly what its own text reads as, so the number shown and the number
        // drawn are the same.
        EXPECT_EQ(base.a, read(c.text)) << c.position;
        EXPECT_EQ(base.position, c.position);
    }
}

TEST(BaseScale, positionsBeyondTheEndsAreTheEnds)
{
    // Any int, down to INT_MIN and up to INT_MAX, is clamped to the nearer end.
    EXPECT_EQ(scale.at(-1), scale.at(0));
    EXPECT_EQ(scale.at(std::numeric_limits<int>::min()), scale.at(0));
    EXPECT_EQ(scale.at(1001), scale.at(1000));
    EXPECT_EQ(scale.at(std::numeric_limits<int>::max()), scale.at(1000));
}

// Over the whole slider: every position has a value of its own that reads back from its text,
// every step is the same factor to within what 6 digits round off, and the position of each
// value is its own.
TEST(BaseScale, everyPositionIsOneEqualStepFromTheNext)
{
    // With 500 positions a decade, one step is 0.002 decade, a factor of about 1.0046.
    const double step = 1.0 / BaseScale::PositionsPerDecade; // in decades
    // Each value is within half a unit of its sixth digit, 5e-6 of itself at most: each end of
    // a step may be off by that much.
    const double offBy = 2 * std::log10(1 + 5e-6) / step;
    for (int p = 0; p <= scale.lastPosition(); ++p) {
        const ExploredBase base = scale.at(p);
        // ASSERT rather than EXPECT stops the 1001-position loop at the first bad position instead
        // of reporting every later one.
        ASSERT_EQ(plot::parseNumber(base.text), base.a) << p;
        // Each grid value must lead back to its own position, so on the grid, placing the slider
        // undoes reading its value.
        ASSERT_EQ(scale.nearestPosition(base.a), p);
        ASSERT_LE(base.text.size(), 8u) << base.text; // "0." and six digits at most
        if (p > 0) {
            // The logarithms are taken in long double and only their difference is converted to
            // double.
            const double rise = double(log10l(base.a) - log10l(scale.at(p - 1).a));
            ASSERT_NEAR(rise / step, 1, offBy) << p;
        }
    }
}

// The sixth digit is decided by the exact 10^(k/500), not by powl's last bit: no position's
// value lies within 10^-9 of a unit in the sixth digit of a rounding tie.
TEST(BaseScale, noPositionIsNearARoundingTie)
{
    // The digits of 10^(n + k/500) are those of 10^(k/500), so one decade's 500 mantissas cover
    // every decade.
    for (int k = 0; k < BaseScale::PositionsPerDecade; ++k) {
        const long double mantissa = powl(10, k / (long double)BaseScale::PositionsPerDecade);
        // A mantissa lies in [1, 10), so times 100000 its sixth significant digit is the units
        // digit: k = 1 gives 100462.x, and x must stay more than 1e-9 away from .5.
        const long double units = mantissa * 100000; // the sixth digit is the units' place
        const long double fraction = units - floorl(units);
        ASSERT_GT(fabsl(fraction - 0.5L), 1e-9L) << k;
    }
}

TEST(BaseScale, coarseStepsAreTenthsOfADecade)
{
    // Ten coarse steps each way from 1, 50 positions each, must land on the ends exactly, with no
    // error built up along the way.
    ExploredBase up = scale.at(scale.positionOfOne());
    ExploredBase down = up;
    for (int i = 0; i < 10; ++i) {
        up = scale.afterKey(up, SliderKey::CoarseUp);
        down = scale.afterKey(down, SliderKey::CoarseDown);
    }
    // Exact equality: the right end is exactly 10, not a power's approximation of it.
    EXPECT_EQ(up.a, 10);
    EXPECT_EQ(down.a, read("0.1"));
}

TEST(BaseScale, otherDecadesKeepOneAndTheEndsExact)
{
    // The constructor takes decade exponents, giving 500 * (highest - lowest) positions with 1 at
    // -500 * lowest; for example, -2..2 gives 2000 positions with 1 at 1000.
    const struct
    {
        int lowest;
        int highest;
        int last;
        int one;
        const char *left;
        const char *right;
    } cases[] = {
        {-2, 2, 2000, 1000, "0.01", "100"},
        {0, 1, 500, 0, "1", "10"},
        {-1, 0, 500, 500, "0.1", "1"},
        {-10, 10, 10000, 5000, "1e-10", "1e+10"},
    };
    for (const auto &c : cases) {
        const BaseScale other(c.lowest, c.highest);
        EXPECT_EQ(other.lastPosition(), c.last) << c.lowest << ".." << c.highest;
        EXPECT_EQ(other.positionOfOne(), c.one);
        EXPECT_EQ(other.at(other.positionOfOne()).a, 1);
        // Ends far from 1 switch to exponent text, as "1e-10" and "1e+10" do for -10..10, and
        // still read back exactly.
        EXPECT_EQ(other.at(0).text, c.left);
        EXPECT_EQ(other.at(0).a, read(c.left));
        EXPECT_EQ(other.at(c.last).text, c.right);
        EXPECT_EQ(other.at(c.last).a, read(c.right));
    }
}

// The exponents must satisfy -10 <= lowest <= 0 <= highest <= 10 with lowest < highest; -11 or 11,
// the empty range 0..0 and a reversed range all throw invalid_argument.
TEST(BaseScale, decadesMustEncloseOne)
{
    const struct
    {
        int lowest;
        int highest;
    } cases[] = {{1, 2}, {-2, -1}, {0, 0}, {1, -1}, {-11, 1}, {-1, 11}};
    for (const auto &c : cases)
        EXPECT_THROW(BaseScale(c.lowest, c.highest), std::invalid_argument)
            << c.lowest << ".." << c.highest;
}

TEST(BaseScale, nearestPositionOnTheLogarithmicScale)
{
    // Expected positions are 500 + round(500 * log10 a), clamped to 0..1000. Zero, negative zero
    // and the smallest subnormal all clamp to the left end, and the largest long double clamps to
    // the right end.
    const struct
    {
        const char *what;
        long double a;
        int position;
    } cases[] = {
        {"zero", 0, 0},
        {"negative zero", -0.0L, 0},
        {"the smallest subnormal", std::numeric_limits<long double>::denorm_min(), 0},
        {"below the left end", 0.05L, 0},
        {"the left end", read("0.1"), 0},
        {"1.1: 500 log 1.1 = 20.7", read("1.1"), 521},
        {"1.25: 500 log 1.25 = 48.5", read("1.25"), 548},
        {"2: 500 log 2 = 150.5", 2, 651},
        {"just below the half-way to the next position", powl(10, 1.4999L / 500), 501},
        {"just above it", powl(10, 1.5001L / 500), 502},
        {"the right end", 10, 1000},
        {"beyond the right end", 50, 1000},
        {"the type's largest", std::numeric_limits<long double>::max(), 1000},
    };
    for (const auto &c : cases)
        EXPECT_EQ(scale.nearestPosition(c.a), c.position) << c.what;
}

// A typed base keeps its value and its text; the slider only shows where it lies.
TEST(BaseScale, typedBaseIsKeptAsTyped)
{
    // A kept text stays verbatim, leading spaces included, and the position is only the nearest
    // one: 1.0000001 sits at 500 but is not replaced by 1. A minus, a comma, a trailing space,
    // empty text, letters or 1e5000 give no base.
    const struct
    {
        const char *text;
        std::optional<ExploredBase> base;
    } cases[] = {
        {"1.25", ExploredBase{read("1.25"), "1.25", 548}},
        {"  2", ExploredBase{2, "  2", 651}},
        {"1.0000001", ExploredBase{read("1.0000001"), "1.0000001", 500}},
        {"0", ExploredBase{0, "0", 0}},
        {"-0", ExploredBase{-0.0L, "-0", 0}},
        {"50", ExploredBase{50, "50", 1000}},
        {"1e4000", ExploredBase{read("1e4000"), "1e4000", 1000}},
        {"1e-4000", ExploredBase{read("1e-4000"), "1e-4000", 0}},
        {"-0.5", std::nullopt},
        {"1,5", std::nullopt},
        {"1.5 ", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1e5000", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(scale.typed(c.text), c.base) << '"' << c.text << '"';
}

// A typed base is taken exactly when the draw would take it in field a.
TEST(BaseScale, typedBaseIsWhatTheDrawTakes)
{
    for (const char *text : {"1.5", "0", "-0", ".", "e3", "+2", "-1", "-1e-5000", "1e4932",
                             "1e4933", "1.5e", " ", "", "0x10", "1 5"}) {
        // Field a holds the text and the other four fields hold the start-up limits, so only a
        // decides whether validation passes.
        fakes::Form form;
        form.setTexts(text, "-3", "3", "-10", "10");
        const auto drawn = plot::validateInput(form.fields(), form.messageBox);
        const auto typed = scale.typed(text);
        // Both must accept and refuse the same texts, including those near the range of long
        // double, and agree on the value taken.
        ASSERT_EQ(typed.has_value(), drawn.has_value()) << '"' << text << '"';
        if (typed) {
            EXPECT_EQ(typed->a, drawn->params.a) << '"' << text << '"';
        }
    }
}

TEST(BaseScale, keysMoveTheBase)
{
    const ExploredBase fifty = *scale.typed("50");
    const ExploredBase zero = *scale.typed("0");
    const ExploredBase oneOne = *scale.typed("1.1"); // at 521, whose value is 1.10154
    const struct
    {
        const char *what;
        ExploredBase from;
        SliderKey key;
        ExploredBase to;
    } cases[] = {
        {"fine up from 1", scale.at(500), SliderKey::FineUp, scale.at(501)},
        {"fine down from 1", scale.at(500), SliderKey::FineDown, scale.at(499)},
        {"coarse up from 1", scale.at(500), SliderKey::CoarseUp, scale.at(550)},
        {"coarse down from 1", scale.at(500), SliderKey::CoarseDown, scale.at(450)},
        {"coarse up lands on a tenth", scale.at(523), SliderKey::CoarseUp, scale.at(550)},
        {"coarse down lands on a tenth", scale.at(523), SliderKey::CoarseDown, scale.at(500)},
        {"coarse up stops at the end", scale.at(999), SliderKey::CoarseUp, scale.at(1000)},
        {"coarse down stops at the end", scale.at(1), SliderKey::CoarseDown, scale.at(0)},
        {"fine down at the left end", scale.at(0), SliderKey::FineDown, scale.at(0)},
        {"coarse down at the left end", scale.at(0), SliderKey::CoarseDown, scale.at(0)},
        {"fine up at the right end", scale.at(1000), SliderKey::FineUp, scale.at(1000)},
        {"coarse up at the right end", scale.at(1000), SliderKey::CoarseUp, scale.at(1000)},
        {"Home", scale.at(623), SliderKey::LeftEnd, scale.at(0)},
        {"End", scale.at(623), SliderKey::RightEnd, scale.at(1000)},
        {"to 1", scale.at(623), SliderKey::One, scale.at(500)},
        {"typed 1.1, fine up", oneOne, SliderKey::FineUp, scale.at(522)},
        {"typed 1.1, fine down", oneOne, SliderKey::FineDown, scale.at(520)},
        {"typed 1.1, coarse up", oneOne, SliderKey::CoarseUp, scale.at(550)},
        {"typed 50 stays on fine up", fifty, SliderKey::FineUp, fifty},
        {"typed 50 stays on coarse up", fifty, SliderKey::CoarseUp, fifty},
        {"typed 50, fine down", fifty, SliderKey::FineDown, scale.at(999)},
        {"typed 50, End is the end's value", fifty, SliderKey::RightEnd, scale.at(1000)},
        {"typed 0 stays on fine down", zero, SliderKey::FineDown, zero},
        {"typed 0, fine up", zero, SliderKey::FineUp, scale.at(1)},
        {"typed 0, Home is the end's value", zero, SliderKey::LeftEnd, scale.at(0)},
    };
    // Fine keys move one position from the base's position, and coarse keys move to the next
    // multiple of 50 in their direction, both clamped to the ends. A base already at an end is
    // returned unchanged on a step outward, while Home and End always give the end's grid value.
    for (const auto &c : cases)
        EXPECT_EQ(scale.afterKey(c.from, c.key), c.to) << c.what;
}

// Whatever was typed, a step up never lowers the base and a step down never raises it.
TEST(BaseScale, stepsFromATypedBaseGoTheirWay)
{
    for (int i = -3000; i <= 3000; i += 7) {
        // Exponents step by 7/1999 decade from about -1.5 to 1.5, off the 1/500 grid and past both
        // ends, so the bases fall between positions and beyond 0.1 and 10.
        const long double a = powl(10, i / 1999.0L);
        const ExploredBase base{a, "typed", scale.nearestPosition(a)};
        for (SliderKey up : {SliderKey::FineUp, SliderKey::CoarseUp}) {
            const ExploredBase after = scale.afterKey(base, up);
            // An unchanged base is allowed only at the end the key points to; everywhere else, the
            // value must move strictly in the key's direction.
            ASSERT_TRUE(after == base ? base.position == 1000 : after.a > a) << double(a);
        }
        for (SliderKey down : {SliderKey::FineDown, SliderKey::CoarseDown}) {
            const ExploredBase after = scale.afterKey(base, down);
            ASSERT_TRUE(after == base ? base.position == 0 : after.a < a) << double(a);
        }
    }
}

// The sweep climbs 250 positions a second for 4 s, falls back in 4 s and then repeats. At 3.999 s
// it gives 999.75, rounded to 1000; negative, infinite and NaN times all give position 0.
TEST(BaseScale, sweepGoesRightAndBackInEightSeconds)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double seconds;
        int position;
    } cases[] = {
        {0, 0},     {1, 250}, {2, 500}, {3.999, 1000}, {4, 1000}, {5, 750}, {6, 500},
        {7.999, 0}, {8, 0},   {9, 250}, {-1, 0},       {-inf, 0}, {inf, 0}, {std::nan(""), 0},
    };
    EXPECT_EQ(scale.sweepDuration(), 8);
    for (const auto &c : cases)
        EXPECT_EQ(scale.sweepPosition(c.seconds), c.position) << c.seconds;
}

TEST(BaseScale, sweepRisesThenFallsTheSameWay)
{
    int previous = 0;
    for (int ms = 0; ms <= 4000; ms += 4) { // whole positions: no halves to round
        const int position = scale.sweepPosition(ms / 1000.0);
        // During the first four seconds, the position never falls.
        ASSERT_GE(position, previous) << ms;
        // Times t and 8 - t must give the same position, so the fall mirrors the rise.
        ASSERT_EQ(scale.sweepPosition((8000 - ms) / 1000.0), position) << ms;
        previous = position;
    }
}

} // namespace
