// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fakes.h"

#include "plot/drawing/Colors.h"
#include "plot/drawing/DrawCommand.h"
#include "plot/drawing/Rendering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using fakes::Call;
using fakes::Op;
using plot::Rgb;

constexpr int W = 649;
constexpr int H = 441;
constexpr int cx = 324;
constexpr int cy = 221;

struct Point
{
    int x;
    int y;
    friend bool operator==(Point, Point) = default;
    friend bool operator<(Point a, Point b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); }
};

void PrintTo(Point p, std::ostream *os)
{
    *os << '(' << p.x << ", " << p.y << ')';
}

// One draw's calls, taken apart by what they draw: the curve is what the wider pen draws,
// the axes come between the labels and the curve, the ticks after it.
struct Scene
{
    std::vector<Call> labels, axes, curve, ticks;

    explicit Scene(const std::vector<Call> &calls)
    {
        auto curveStart = std::find_if(calls.begin(), calls.end(),
                                       [](const Call &c) { return c.state.penWidth > 1; });
        auto curveEnd = std::find_if(curveStart, calls.end(),
                                     [](const Call &c) { return c.state.penWidth == 1; });
        for (auto it = calls.begin(); it != calls.end(); ++it) {
            if (it->op == Op::TextOut)
                labels.push_back(*it);
            else if (it < curveStart)
                axes.push_back(*it);
            else if (it < curveEnd)
                curve.push_back(*it);
            else
                ticks.push_back(*it);
        }
    }

    std::vector<Point> curvePoints() const
    {
        std::vector<Point> points;
        for (const Call &c : curve)
            points.push_back({c.x, c.y});
        return points;
    }
    int curveRowAt(int column) const
    {
        for (const Call &c : curve)
            if (c.x == column)
                return c.y;
        ADD_FAILURE() << "no curve point in column " << column;
        return 0;
    }
    // Each tick is a MoveTo and a LineTo: (from, to) pairs.
    std::vector<std::pair<Point, Point>> tickLines() const
    {
        std::vector<std::pair<Point, Point>> lines;
        for (std::size_t i = 0; i + 1 < ticks.size(); i += 2) {
            EXPECT_EQ(ticks[i].op, Op::MoveTo);
            EXPECT_EQ(ticks[i + 1].op, Op::LineTo);
            lines.push_back({{ticks[i].x, ticks[i].y}, {ticks[i + 1].x, ticks[i + 1].y}});
        }
        return lines;
    }
    std::vector<int> xTickColumns() const
    {
        std::vector<int> columns;
        for (auto [from, to] : tickLines())
            if (from.x == to.x)
                columns.push_back(from.x);
        return columns;
    }
    std::vector<int> yTickRows() const
    {
        std::vector<int> rows;
        for (auto [from, to] : tickLines())
            if (from.y == to.y)
                rows.push_back(from.y);
        return rows;
    }
};

struct Draw
{
    fakes::Form form;
    fakes::PlotArea area;
    std::int32_t GraphCount = 0;
    // What the command said of its last run: the colour it drew in, or none.
    std::optional<plot::DrawnInput> drawn;

    Scene run()
    {
        area.recorder.calls.clear();
        drawn = plot::drawCommand(form.fields(), form.messageBox, area, GraphCount);
        return Scene(area.recorder.calls);
    }
};

TEST(Rendering, startUpTextsGiveTheKnownFigures)
{
    Draw draw;
    const Scene scene = draw.run();

    EXPECT_TRUE(draw.drawn);
    EXPECT_TRUE(draw.area.visible);
    EXPECT_EQ(draw.GraphCount, 1);

    using Label = std::pair<Point, std::string>;
    std::vector<Label> labels;
    for (const Call &c : scene.labels) {
        labels.push_back({{c.x, c.y}, c.text});
        EXPECT_EQ(c.state.fontSize, 10);
        EXPECT_FALSE(c.state.fontColor) << "the first labels keep the window-text colour";
    }
    const std::vector<Label> expectedLabels = {
        {{5, 226}, "-3"},  {{635, 226}, "3"}, {{334, 425}, "-10"}, {{334, 2}, "10"},
        {{329, 226}, "0"}, {{635, 203}, "x"}, {{314, 1}, "y"}};
    EXPECT_EQ(labels, expectedLabels);

    // Both axes in single-pixel steps: the x axis to column W - 1, the y axis to row H + 1.
    std::vector<Point> axes;
    for (const Call &c : scene.axes) {
        EXPECT_EQ(c.state.penColor, plot::colors::Black);
        EXPECT_EQ(c.state.penWidth, 1);
        axes.push_back({c.x, c.y});
    }
    std::vector<Point> expectedAxes = {{0, cy}};
    for (int i = 0; i < W; ++i)
        expectedAxes.push_back({i, cy});
    expectedAxes.push_back({cx, 0});
    for (int i = 0; i <= H + 1; ++i)
        expectedAxes.push_back({cx, i});
    EXPECT_EQ(axes, expectedAxes);
    EXPECT_EQ(scene.axes[0].op, Op::MoveTo);
    EXPECT_EQ(scene.axes[W + 1].op, Op::MoveTo);

    // The curve: one point per column, a MoveTo and then LineTos.
    ASSERT_EQ(scene.curve.size(), std::size_t(W));
    EXPECT_EQ(scene.curve.front().op, Op::MoveTo);
    EXPECT_TRUE(std::all_of(scene.curve.begin() + 1, scene.curve.end(),
                            [](const Call &c) { return c.op == Op::LineTo; }));
    EXPECT_EQ(scene.curve.front().x, 0);
    EXPECT_EQ(scene.curve.front().y, 214);
    EXPECT_EQ(scene.curveRowAt(324), 199);
    EXPECT_EQ(scene.curve.back().x, 648);
    EXPECT_EQ(scene.curve.back().y, 146);

    // Ticks: the x ticks span rows cy - 3 to cy + 3 (the end not painted: rows 218 to 223).
    const std::vector<int> expectedColumns = {0, 108, 216, 324, 432, 540, 648};
    EXPECT_EQ(scene.xTickColumns(), expectedColumns);
    for (auto [from, to] : scene.tickLines()) {
        if (from.x == to.x) {
            EXPECT_EQ(from.y, 218);
            EXPECT_EQ(to.y, 224);
        } else {
            EXPECT_EQ(from.x, 321);
            EXPECT_EQ(to.x, 327);
        }
    }
    const std::vector<int> expectedRows = {442, 419, 397, 375, 353, 331, 309, 287, 265, 243, 221,
                                           199, 177, 155, 133, 111, 89,  67,  45,  23,  0};
    EXPECT_EQ(scene.yTickRows(), expectedRows);

    const fakes::CanvasState afterDraw{plot::colors::Black, 1, 10, plot::colors::Black,
                                       plot::colors::White};
    EXPECT_EQ(draw.area.recorder.state, afterDraw);
}

struct CurveCase
{
    const char *name;
    std::array<const char *, 5> texts;
    std::vector<Point> points; // (column, row) pairs the curve must pass
};

void PrintTo(const CurveCase &c, std::ostream *os)
{
    *os << c.name;
}

class CurveFigures : public testing::TestWithParam<CurveCase>
{
};

TEST_P(CurveFigures, passThroughTheKnownRows)
{
    const CurveCase &c = GetParam();
    Draw draw;
    draw.form.setTexts(c.texts[0], c.texts[1], c.texts[2], c.texts[3], c.texts[4]);
    const Scene scene = draw.run();
    for (Point p : c.points) {
        EXPECT_EQ(scene.curveRowAt(p.x), p.y) << "column " << p.x;
    }
}

std::vector<Point> everyColumnAt(int row)
{
    std::vector<Point> points;
    for (int i = 0; i < W; ++i)
        points.push_back({i, row});
    return points;
}

INSTANTIATE_TEST_SUITE_P(
    Bases, CurveFigures,
    testing::Values(CurveCase{"two",
                              {"2", "-2", "2", "-5", "5"},
                              {{0, 210}, {162, 199}, {324, 177}, {486, 133}, {648, 44}}},
                    CurveCase{"oneIsFlat", {"1", "-3", "3", "-10", "10"}, everyColumnAt(199)},
                    CurveCase{"oneOnNarrowY", {"1", "-3", "3", "-2", "2"}, everyColumnAt(110)},
                    // Above Ymax the rows go off the top: clipped later, still passed on.
                    CurveCase{
                        "tenLeavesThePicture", {"10", "-3", "3", "-10", "10"}, {{648, -21879}}}),
    [](const testing::TestParamInfo<CurveCase> &info) { return std::string(info.param.name); });

TEST(Rendering, halfUnitXRangeHasOneTickOnTheAxis)
{
    Draw draw;
    draw.form.setTexts("1.5", "-0.5", "0.5", "-10", "10");
    EXPECT_EQ(draw.run().xTickColumns(), std::vector<int>{cx});
}

TEST(Rendering, frameFollowsTheAreaSize)
{
    Draw draw;
    draw.area.areaWidth = 300;
    draw.area.areaHeight = 200;
    const Scene scene = draw.run();
    EXPECT_EQ(scene.axes.front().y, 101); // (200 + 2) / 2
    EXPECT_EQ(scene.axes.at(300 + 1).x, 150);
    EXPECT_EQ(scene.curve.size(), std::size_t(300));
    EXPECT_EQ(scene.labels.at(1).x, 300 - 14);
    EXPECT_EQ(scene.labels.at(2).y, 200 - 16);
}

struct ScaledCase
{
    const char *name;
    double scale;
    int width, height;
    std::vector<std::pair<Point, std::string>> labels;
    int tickHalfLength, curvePenWidth;
};

void PrintTo(const ScaledCase &c, std::ostream *os)
{
    *os << c.name;
}

class ScaledScreen : public testing::TestWithParam<ScaledCase>
{
};

// On a screen scaled s times the canvas has s times the pixels and the labels' text is s times
// larger: their offsets, the ticks and the curve's pen grow with it, rounded; the axes stay one
// canvas pixel wide.
TEST_P(ScaledScreen, growsTheRoomForTheLabelsTheTicksAndTheCurve)
{
    const ScaledCase &c = GetParam();
    Draw draw;
    draw.area.areaWidth = c.width;
    draw.area.areaHeight = c.height;
    draw.area.areaScale = c.scale;
    const Scene scene = draw.run();

    std::vector<std::pair<Point, std::string>> labels;
    for (const Call &call : scene.labels)
        labels.push_back({{call.x, call.y}, call.text});
    EXPECT_EQ(labels, c.labels);

    const int cxScaled = c.width / 2;
    const int cyScaled = (c.height + 2) / 2;
    for (auto [from, to] : scene.tickLines()) {
        if (from.x == to.x) {
            EXPECT_EQ(from.y, cyScaled - c.tickHalfLength);
            EXPECT_EQ(to.y, cyScaled + c.tickHalfLength);
        } else {
            EXPECT_EQ(from.x, cxScaled - c.tickHalfLength);
            EXPECT_EQ(to.x, cxScaled + c.tickHalfLength);
        }
    }
    ASSERT_EQ(scene.curve.size(), std::size_t(c.width));
    EXPECT_EQ(scene.curve.front().state.penWidth, c.curvePenWidth);
    for (const Call &call : scene.axes)
        ASSERT_EQ(call.state.penWidth, 1);
    EXPECT_EQ(draw.area.recorder.state.penWidth, 1);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledScreen,
                         testing::Values(ScaledCase{"one",
                                                    1,
                                                    649,
                                                    441,
                                                    {{{5, 226}, "-3"},
                                                     {{635, 226}, "3"},
                                                     {{334, 425}, "-10"},
                                                     {{334, 2}, "10"},
                                                     {{329, 226}, "0"},
                                                     {{635, 203}, "x"},
                                                     {{314, 1}, "y"}},
                                                    3,
                                                    2},
                                         ScaledCase{"oneAndAHalf",
                                                    1.5,
                                                    974,
                                                    662,
                                                    {{{8, 340}, "-3"},
                                                     {{953, 340}, "3"},
                                                     {{502, 638}, "-10"},
                                                     {{502, 3}, "10"},
                                                     {{495, 340}, "0"},
                                                     {{953, 305}, "x"},
                                                     {{472, 2}, "y"}},
                                                    5,
                                                    3},
                                         ScaledCase{"two",
                                                    2,
                                                    1298,
                                                    882,
                                                    {{{10, 452}, "-3"},
                                                     {{1270, 452}, "3"},
                                                     {{669, 850}, "-10"},
                                                     {{669, 4}, "10"},
                                                     {{659, 452}, "0"},
                                                     {{1270, 406}, "x"},
                                                     {{629, 2}, "y"}},
                                                    6,
                                                    4}),
                         [](const testing::TestParamInfo<ScaledCase> &info) {
                             return std::string(info.param.name);
                         });

TEST(Rendering, labelsShowTheTextsAsTyped)
{
    Draw draw;
    draw.form.setTexts("1.5", "  -3.0", "3", "-1e1", "+10");
    std::vector<std::string> texts;
    for (const Call &c : draw.run().labels)
        texts.push_back(c.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"  -3.0", "3", "-1e1", "+10", "0", "x", "y"}));
}

// The sequence with its red, green and blue values and the names a screen reader is told.
TEST(Rendering, eachDrawTakesTheNextColorThenBlackForEver)
{
    const std::vector<std::pair<Rgb, std::string_view>> expected = {
        {{0, 0, 0}, "černá"},         {{255, 0, 0}, "červená"},
        {{0, 128, 0}, "zelená"},      {{0, 0, 255}, "modrá"},
        {{255, 255, 0}, "žlutá"},     {{128, 128, 128}, "šedá"},
        {{128, 0, 128}, "fialová"},   {{128, 0, 0}, "tmavě červená"},
        {{255, 0, 255}, "purpurová"}, {{0, 0, 0}, "černá"},
        {{0, 0, 0}, "černá"}};
    Draw draw;
    for (std::size_t n = 0; n < expected.size(); ++n) {
        const Scene scene = draw.run();
        EXPECT_EQ(draw.GraphCount, std::int32_t(n + 1));
        ASSERT_TRUE(draw.drawn);
        EXPECT_EQ(draw.drawn->color().rgb, expected[n].first) << "draw " << n + 1;
        EXPECT_EQ(draw.drawn->color().czechName, expected[n].second) << "draw " << n + 1;
        for (const auto *part : {&scene.axes, &scene.curve, &scene.ticks}) {
            for (const Call &c : *part) {
                ASSERT_EQ(c.state.penColor, expected[n].first) << "draw " << n + 1;
            }
        }
        // From the second draw on, the labels are black.
        if (n > 0) {
            EXPECT_EQ(scene.labels.front().state.fontColor, plot::colors::Black);
        }
    }
}

TEST(Rendering, rejectedInputDrawsNothingAndKeepsTheCount)
{
    Draw draw;
    draw.form.setTexts("1.5", "-3", "2", "-10", "10");
    draw.run();
    EXPECT_FALSE(draw.drawn);
    EXPECT_TRUE(draw.area.recorder.calls.empty());
    EXPECT_FALSE(draw.area.visible);
    EXPECT_EQ(draw.GraphCount, 0);
}

// The count stops at its largest value, so only the command's answer tells that it drew.
TEST(Rendering, drawAtTheLargestCountSaysItDrew)
{
    Draw draw;
    draw.GraphCount = std::numeric_limits<std::int32_t>::max();
    const Scene scene = draw.run();
    EXPECT_TRUE(draw.drawn);
    EXPECT_FALSE(scene.curve.empty());
    EXPECT_EQ(draw.GraphCount, std::numeric_limits<std::int32_t>::max());
}

// Base zero: 0^x is infinite left of the y axis, 1 on it and 0 beyond. Nothing is drawn for
// the infinite half, not even a line down from the top edge, and the draw completes.
TEST(Rendering, baseZeroDrawsOnlyWhereTheValueIsFinite)
{
    Draw draw;
    draw.form.setTexts("0", "-3", "3", "-10", "10");
    const Scene scene = draw.run();

    ASSERT_FALSE(scene.curve.empty());
    EXPECT_EQ(scene.curve.front().op, Op::MoveTo);
    EXPECT_EQ(Point(scene.curve.front().x, scene.curve.front().y), Point(cx, 199));
    for (auto it = scene.curve.begin() + 1; it != scene.curve.end(); ++it) {
        EXPECT_EQ(it->op, Op::LineTo);
        EXPECT_EQ(it->y, cy);
    }
    EXPECT_EQ(scene.curve.back().x, W - 1);
    EXPECT_EQ(scene.xTickColumns().size(), std::size_t(7));
    EXPECT_EQ(draw.area.recorder.state.penWidth, 1);
    EXPECT_EQ(draw.GraphCount, 1);
}

struct ExtremeCase
{
    const char *name;
    std::array<const char *, 5> texts;
    std::set<int> curveRows; // every row the curve takes
};

void PrintTo(const ExtremeCase &c, std::ostream *os)
{
    *os << c.name;
}

class ExtremeInput : public testing::TestWithParam<ExtremeCase>
{
};

// Accepted input at the ends of the extended range: no fault, no wrapped coordinate, an
// unbroken curve whose off-picture points sit at the clamp, and a complete draw.
TEST_P(ExtremeInput, drawsCompletelyWithinTheClamp)
{
    const ExtremeCase &c = GetParam();
    Draw draw;
    draw.form.setTexts(c.texts[0], c.texts[1], c.texts[2], c.texts[3], c.texts[4]);
    const Scene scene = draw.run();

    for (const Call &call : draw.area.recorder.calls) {
        EXPECT_GE(call.y, -plot::OffPictureRows);
        EXPECT_LE(call.y, H + plot::OffPictureRows);
        EXPECT_GE(call.x, -3);
        EXPECT_LE(call.x, W + 3);
    }
    ASSERT_EQ(scene.curve.size(), std::size_t(W));
    EXPECT_TRUE(std::all_of(scene.curve.begin() + 1, scene.curve.end(),
                            [](const Call &call) { return call.op == Op::LineTo; }));
    std::set<int> rows;
    for (const Call &call : scene.curve)
        rows.insert(call.y);
    EXPECT_EQ(rows, c.curveRows);
    EXPECT_EQ(draw.area.recorder.state.penWidth, 1);
}

const int above = -plot::OffPictureRows;

INSTANTIATE_TEST_SUITE_P(
    Limits, ExtremeInput,
    testing::Values(
        // a^x overflows for x > 0 and underflows to 0 (the x axis) for x < 0
        ExtremeCase{"hugeBase", {"1e4000", "-3", "3", "-10", "10"}, {cy, 199, above}},
        ExtremeCase{"tinyBase", {"1e-4000", "-3", "3", "-10", "10"}, {above, 199, cy}},
        // every value is far above a tiny Y range
        ExtremeCase{"tinyYRange", {"1.5", "-3", "3", "-1e-4000", "1e-4000"}, {above}},
        // a Y range whose width overflows the type: the curve still sits on the x axis
        ExtremeCase{"yRangeBeyondTheType", {"1.5", "-3", "3", "-1e4932", "1e4932"}, {cy}},
        // both the value and the width of the range overflow: still far above, not a gap
        ExtremeCase{"hugeBaseOverRangeBeyondTheType",
                    {"1e4000", "-3", "3", "-1e4932", "1e4932"},
                    {cy, above}},
        ExtremeCase{"wideYRange", {"1e4000", "-3", "3", "-1e300", "1e300"}, {cy, above}}),
    [](const testing::TestParamInfo<ExtremeCase> &info) { return std::string(info.param.name); });

// The rows 0 to H - 1 that a tick lands on when every integer k from Trunc(Ymin) to
// Trunc(Ymax) gets one, with the product k * (H + 1) taken without wrapping.
std::set<int> tickRowsOfEveryInteger(long double yMin, long double yMax)
{
    std::set<int> rows;
    for (auto k = static_cast<long long>(truncl(yMin)); k <= static_cast<long long>(truncl(yMax));
         ++k) {
        const long double d = truncl(static_cast<long double>(k * (H + 1)) / (yMax - yMin));
        const long double row = cy - d;
        if (row >= 0 && row < H)
            rows.insert(static_cast<int>(row));
    }
    return rows;
}

std::set<int> allRows()
{
    std::set<int> rows;
    for (int r = 0; r < H; ++r)
        rows.insert(r);
    return rows;
}

struct TickCase
{
    const char *name;
    const char *yMin;
    const char *yMax;
};

void PrintTo(const TickCase &c, std::ostream *os)
{
    *os << c.name;
}

class YTicks : public testing::TestWithParam<TickCase>
{
};

TEST_P(YTicks, paintWhatEveryIntegerWouldAtABoundedCost)
{
    const TickCase &c = GetParam();
    Draw draw;
    draw.form.setTexts("1.5", "-3", "3", c.yMin, c.yMax);
    const Scene scene = draw.run();

    const long double yMax = std::strtold(c.yMax, nullptr);
    std::set<int> visible;
    for (int row : scene.yTickRows())
        if (row >= 0 && row < H)
            visible.insert(row);
    // Beyond a few million integers, counting them one by one is too slow for a test; there
    // every row between the lowest and the highest tick is reached.
    const std::set<int> expected = yMax <= 2e6 ? tickRowsOfEveryInteger(-yMax, yMax) : allRows();
    EXPECT_EQ(visible, expected);

    // Two calls a tick, at most one tick a row (plus the literal ones of a narrow range).
    EXPECT_LE(scene.ticks.size(), std::size_t(2 * (2 * (H + 1) + 1) + 2 * 7));
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, YTicks,
    testing::Values(TickCase{"narrow", "-10", "10"}, TickCase{"fraction", "-0.5", "0.5"},
                    TickCase{"justTwoPerRow", "-442", "442"}, TickCase{"denser", "-443", "443"},
                    TickCase{"thousand", "-1000", "1000"},
                    TickCase{"uneven", "-12345.6", "12345.6"}, TickCase{"million", "-1e6", "1e6"},
                    TickCase{"past32BitProducts", "-4e9", "4e9"},
                    TickCase{"huge", "-1e300", "1e300"},
                    TickCase{"beyondTheType", "-1e4932", "1e4932"}),
    [](const testing::TestParamInfo<TickCase> &info) { return std::string(info.param.name); });

TEST(Rendering, denseTicksDrawEachRowOnce)
{
    Draw draw;
    draw.form.setTexts("1.5", "-3", "3", "-1e300", "1e300");
    const std::vector<int> rows = draw.run().yTickRows();
    EXPECT_EQ(std::set<int>(rows.begin(), rows.end()).size(), rows.size());
    EXPECT_TRUE(std::is_sorted(rows.rbegin(), rows.rend())) << "drawn upward, as k grows";
}

// A fault part-way leaves the pen and font as a completed draw does, so the next draw's axes
// are not drawn with the curve's wide pen.
TEST(Rendering, drawCutShortLeavesThePenAsACompletedDraw)
{
    Draw draw;
    draw.GraphCount = 1;
    draw.area.recorder.beforeCall = [](const Call &c) {
        if (c.state.penWidth == 2 && c.x == 100)
            throw std::runtime_error("canvas failed");
    };
    EXPECT_THROW(draw.run(), std::runtime_error);

    const fakes::CanvasState afterDraw{plot::colors::Red, 1, 10, plot::colors::Black,
                                       plot::colors::White};
    EXPECT_EQ(draw.area.recorder.state, afterDraw);
    EXPECT_EQ(draw.GraphCount, 2);
}

} // namespace
