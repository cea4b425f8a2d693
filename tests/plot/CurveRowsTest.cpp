// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CurveByTheRules.h"

#include "plot/CurveRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// Every column's row is the one the rules give, clamped where it lies far off the picture.
void expectRowsByTheRules(const plot::GraphParams &p, const plot::Frame &frame)
{
    for (int i = 0; i < frame.W; ++i) {
        const auto expected = fakes::curveRowByTheRules(p, frame.W, frame.H, i);
        ASSERT_TRUE(expected) << "the rules fault in column " << i;
        const long double clamped = std::clamp<long double>(*expected, -plot::OffPictureRows,
                                                            frame.H + plot::OffPictureRows);
        ASSERT_EQ(plot::curveRow(p, frame, i), std::optional<int>(int(clamped)))
            << "column " << i << ", a = " << double(p.a) << ", Y = +-" << double(p.Ymax);
    }
}

const plot::Frame picture = plot::Frame::of(649, 441);

TEST(CurveRows, followTheRulesOnChosenInputs)
{
    const plot::GraphParams cases[] = {
        {1.5L, -3, 3, -10, 10},         // the start-up texts
        {2, -2, 2, -5, 5},              //
        {1, -3, 3, -2, 2},              // every row exactly a half: 110.5, to even
        {1, -3, 3, -442, 442},          // halves that are not exact in binary
        {0.001L, -3, 3, -1e-9L, 1e-9L}, // rows far off the picture
        {1e250L, -3, 3, -1e250L, 1e250L},
        {1e-250L, -0.5L, 0.5L, -1e-200L, 1e-200L},
        {7.3L, -1.25L, 1.25L, -0.1L, 0.1L},
        {1.5L, -3, 3, -1e-4000L, 1e-4000L},
        {1.5L, -3, 3, -1e300L, 1e300L},
        {3, -3, 3, -1e301L, 1e301L},
        {1e300L, -0.01L, 0.01L, -1e-280L, 1e-280L},
    };
    for (const auto &p : cases)
        expectRowsByTheRules(p, picture);
}

TEST(CurveRows, followTheRulesOnRandomInputs)
{
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int n = 0; n < 400; ++n) {
        const long double a = n % 4 == 0 ? 1 : std::pow(10.0L, 8 * unit(random) - 4);
        const long double xMax = 3 * unit(random) + 1e-3;
        // Ranges made of few binary digits land often on exact halves.
        const long double yMax = n % 2 ? std::ldexp(std::round(64 * unit(random)) + 1, -4)
                                       : std::pow(10.0L, 6 * unit(random) - 3);
        const plot::Frame frame = plot::Frame::of(2 + n % 700, 1 + n % 500);
        expectRowsByTheRules({a, -xMax, xMax, -yMax, yMax}, frame);
    }
}

// Where the rules would fault, the curve goes on: an overflowing a^x lies far above the
// picture, and limits whose range overflows still spread the curve over the picture.
TEST(CurveRows, goOnWhereTheRulesWouldFault)
{
    const plot::GraphParams overflow{1e4000L, -3, 3, -10, 10};
    EXPECT_EQ(plot::curveRow(overflow, picture, 648), -plot::OffPictureRows);
    EXPECT_EQ(plot::curveRow(overflow, picture, 324), 199);
    const plot::GraphParams tinyBase{1e-4000L, -3, 3, -10, 10};
    EXPECT_EQ(plot::curveRow(tinyBase, picture, 0), -plot::OffPictureRows);
    EXPECT_EQ(plot::curveRow(tinyBase, picture, 648), 221);

    const long double huge = 1e4932L;
    const plot::GraphParams wideRange{1, -3, 3, -huge, huge};
    EXPECT_EQ(plot::curveRow(wideRange, picture, 0), 221); // 1 is the middle, as for Y = +-10

    const plot::GraphParams oneColumn{2, -3, 3, -10, 10};
    EXPECT_EQ(plot::curveRow(oneColumn, plot::Frame::of(1, 441), 0), std::nullopt);
}

} // namespace
