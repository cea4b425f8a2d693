// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/drawing/CurveRows.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

const plot::Frame picture = plot::Frame::of(649, 441);
constexpr int Far = plot::OffPictureRows;

struct RowCase
{
    const char *what;
    plot::GraphParams params;
    int column;
    std::optional<int> row;
};

void PrintTo(const RowCase &c, std::ostream *os)
{
    *os << c.what;
}

class CurveRow : public testing::TestWithParam<RowCase>
{
};

// Rows worked out by hand from x := i * (Xmax - Xmin) / 648 + Xmin, y := a^x and
// row := Round((1 - (y - Ymin) / (Ymax - Ymin)) * 442), halves to even; rows far off the
// picture are clamped, and there is no row where the curve has no point.
TEST_P(CurveRow, isTheOneWorkedOutByHand)
{
    const RowCase &c = GetParam();
    EXPECT_EQ(plot::curveRow(c.params, picture, c.column), c.row);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, CurveRow,
    testing::Values(
        // The start-up texts: 1.5^x over X -3..3, Y -10..10.
        RowCase{"start-up, first column", {1.5L, -3, 3, -10, 10}, 0, 214},
        RowCase{"start-up, x = -2: 211.18", {1.5L, -3, 3, -10, 10}, 108, 211},
        RowCase{"start-up, the y axis", {1.5L, -3, 3, -10, 10}, 324, 199},
        RowCase{"start-up, x = 2: 171.275", {1.5L, -3, 3, -10, 10}, 540, 171},
        RowCase{"start-up, last column", {1.5L, -3, 3, -10, 10}, 648, 146},
        // 2^x over X -2..2, Y -5..5: rows 210, 199, 177, 133 and 44.
        RowCase{"2^x, x = -2", {2, -2, 2, -5, 5}, 0, 210},
        RowCase{"2^x, x = -1", {2, -2, 2, -5, 5}, 162, 199},
        RowCase{"2^x, x = 0", {2, -2, 2, -5, 5}, 324, 177},
        RowCase{"2^x, x = 1: 132.6", {2, -2, 2, -5, 5}, 486, 133},
        RowCase{"2^x, x = 2", {2, -2, 2, -5, 5}, 648, 44},
        RowCase{"1^x is flat", {1, -3, 3, -10, 10}, 17, 199},
        // Exact halves go to the even neighbour.
        RowCase{"110.5 to even", {1, -3, 3, -2, 2}, 500, 110},
        RowCase{"220.5 to even", {1, -3, 3, -442, 442}, 5, 220},
        RowCase{"above the picture, not clamped yet: -1989",
                {7.3L, -1.25L, 1.25L, -0.1L, 0.1L},
                324,
                -1989},
        // 0^x: no point left of the axis, 1 on it, 0 beyond.
        RowCase{"0^x left of the axis", {0, -3, 3, -10, 10}, 323, std::nullopt},
        RowCase{"0^0 = 1", {0, -3, 3, -10, 10}, 324, 199},
        RowCase{"0^x right of the axis", {0, -3, 3, -10, 10}, 325, 221},
        // Where the rules would fault, the curve goes on.
        RowCase{"1e4000^3 overflows: far above", {1e4000L, -3, 3, -10, 10}, 648, -Far},
        RowCase{"1e4000^0 = 1", {1e4000L, -3, 3, -10, 10}, 324, 199},
        RowCase{"1e-4000^-3 overflows: far above", {1e-4000L, -3, 3, -10, 10}, 0, -Far},
        RowCase{"1e-4000^3 underflows to 0", {1e-4000L, -3, 3, -10, 10}, 648, 221},
        RowCase{"Y range beyond the type: 1 in the middle", {1, -3, 3, -1e4932L, 1e4932L}, 0, 221},
        RowCase{"1000^3 with Y +-1e-9: far above", {0.001L, -3, 3, -1e-9L, 1e-9L}, 0, -Far},
        RowCase{"0.001^3 with Y +-1e-12: (1 - 500.5) * 442",
                {0.001L, -3, 3, -1e-12L, 1e-12L},
                648,
                -220779},
        RowCase{"1e300^-3 with Y +-1e-280: next to nothing, the x axis",
                {1e300L, -3, 3, -1e-280L, 1e-280L},
                0,
                221}),
    [](const testing::TestParamInfo<RowCase> &info) { return std::to_string(info.index); });

// A one-pixel-wide area has no horizontal scale, so no row at all.
TEST(CurveRows, oneColumnHasNoScale)
{
    const plot::GraphParams params{2, -3, 3, -10, 10};
    EXPECT_EQ(plot::curveRow(params, plot::Frame::of(1, 441), 0), std::nullopt);
}

} // namespace
