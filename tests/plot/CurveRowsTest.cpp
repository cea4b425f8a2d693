#include "plot/CurveRows.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Whatever the shortcut, each column's row is exactly the one the extended evaluation gives.
void expectRowsByTheRules(const plot::GraphParams &p, const plot::Frame &frame)
{
    const plot::CurveRows rows(p, frame);
    for (int i = 0; i < frame.W; ++i)
        ASSERT_EQ(rows.at(i), rows.byTheRules(i))
            << "column " << i << ", a = " << double(p.a) << ", Y = +-" << double(p.Ymax);
}

const plot::Frame picture = plot::Frame::of(649, 441);

TEST(CurveRows, equalTheExtendedEvaluationOnChosenInputs)
{
    const plot::GraphParams cases[] = {
        {1.5L, -3, 3, -10, 10},         // the start-up texts
        {2, -2, 2, -5, 5},              //
        {1, -3, 3, -2, 2},              // every row exactly a half: 110.5
        {1, -3, 3, -442, 442},          // halves that are not exact in binary
        {0.001L, -3, 3, -1e-9L, 1e-9L}, // rows far off the picture
        {1e250L, -3, 3, -1e250L, 1e250L},
        {1e-250L, -0.5L, 0.5L, -1e-200L, 1e-200L},
        {7.3L, -1.25L, 1.25L, -0.1L, 0.1L},
        {0, -3, 3, -10, 10},               // no shortcut for 0^x
        {1e4000L, -3, 3, -1e300L, 1e300L}, // the worst accepted inputs
        {1e4000L, -3, 3, -10, 10},
        {1e-4000L, -3, 3, -10, 10},
        {1.5L, -3, 3, -1e-4000L, 1e-4000L},
        {1.5L, -3, 3, -1e300L, 1e300L},
        {3, -3, 3, -1e301L, 1e301L},
        {1e300L, -0.01L, 0.01L, -1e-280L, 1e-280L},
    };
    for (const auto &p : cases)
        expectRowsByTheRules(p, picture);
}

TEST(CurveRows, equalTheExtendedEvaluationOnRandomInputs)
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

} // namespace
