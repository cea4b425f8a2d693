// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/sound/SoundPlan.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <vector>

namespace plot {

// Readable failures for the tables below.
void PrintTo(ColumnSound sound, std::ostream *os)
{
    // Indexed by the enumerator's value, so this order has to follow ColumnSound's own order, and
    // only these three sounds can be printed.
    const char *names[] = {"Tone", "Noise", "Silence"};
    *os << names[int(sound)];
}

} // namespace plot

namespace {

using plot::ColumnSound;
using plot::Frame;
using plot::GraphParams;
using plot::MarkerSound;
using plot::SoundPlan;

// The same 649 by 441 picture and start-up texts the rendering tests draw: base 1.5, X from -3 to
// 3 and Y from -10 to 10, in the order base, Xmin, Xmax, Ymin, Ymax.
const Frame picture = Frame::of(649, 441);
const GraphParams startUp{1.5L, -3, 3, -10, 10};

// Builds a plan of this one graph and returns its sound, so each test sees a graph that starts at
// time 0 with index 0.
plot::GraphSound soundOf(const GraphParams &params, const Frame &frame = picture)
{
    return SoundPlan({params}, frame).graph(0);
}

// A run of columns that sound alike: first and last column, both included.
struct ColumnRun
{
    ColumnSound sound;
    int first;
    int last;
    bool operator==(const ColumnRun &) const = default;
};

void PrintTo(const ColumnRun &run, std::ostream *os)
{
    *os << "{";
    plot::PrintTo(run.sound, os);
    *os << ", " << run.first << ", " << run.last << "}";
}

// Merges neighbouring columns of equal sound into runs. For example, Tone, Tone, Noise gives
// {Tone, 0, 1} and {Noise, 2, 2}. No columns gives no runs.
std::vector<ColumnRun> runsOf(const plot::GraphSound &sound)
{
    std::vector<ColumnRun> runs;
    for (int c = 0; c < int(sound.columns.size()); ++c) {
        if (!runs.empty() && runs.back().sound == sound.columns[c].sound)
            runs.back().last = c;
        else
            runs.push_back({sound.columns[c].sound, c, c});
    }
    return runs;
}

// The rows span two octaves, 220 Hz at the bottom row to 880 Hz at the top. On 441 rows, row r
// sounds 220 * 4^((440 - r) / 440), so row 110 gives 220 * 4^0.75 = 622.25. A picture one row high
// has no span and sits on the middle pitch.
TEST(SoundPlan, pitchRisesInEqualStepsFromBottomToTop)
{
    const struct
    {
        const char *what;
        Frame frame;
        int row;
        double pitch;
    } cases[] = {
        {"bottom row", picture, 440, 220},
        {"middle row", picture, 220, 440},
        {"top row", picture, 0, 880},
        {"three quarters up: an octave and a half", picture, 110, 622.2539674},
        {"the start-up curve's row at x = 0", picture, 199, 470.0968682},
        {"a smaller picture's bottom row", Frame::of(100, 101), 100, 220},
        {"its middle row", Frame::of(100, 101), 50, 440},
        {"its top row", Frame::of(100, 101), 0, 880},
        {"twice the size: bottom row", Frame::of(1298, 882, 2), 881, 220},
        {"twice the size: top row", Frame::of(1298, 882, 2), 0, 880},
        {"a picture one row high", Frame::of(649, 1), 0, 440},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(plot::pitchOfRow(c.row, c.frame), c.pitch, 1e-6) << c.what;
}

TEST(SoundPlan, flatCurveIsOneSteadyTone)
{
    // a = 1 lies on one row: Round((1 - (1 + Y) / 2Y) * 442).
    const struct
    {
        long double yMax;
        double pitch;
    } cases[] = {
        {1, 880},          // row 0
        {221, 440},        // row 220
        {2, 622.2539674},  // row 110.5, to even
        {10, 470.0968682}, // row 198.9
    };
    // ASSERT stops at the first column that breaks the steady tone, rather than reporting up to
    // 649 failures per case.
    for (const auto &c : cases) {
        const plot::GraphSound sound = soundOf({1, -3, 3, -c.yMax, c.yMax});
        ASSERT_EQ(sound.columns.size(), 649u);
        for (int column = 0; column < 649; ++column) {
            ASSERT_EQ(sound.columns[column].sound, ColumnSound::Tone) << column;
            ASSERT_NEAR(sound.columns[column].pitch, c.pitch, 1e-6)
                << "Y = +-" << double(c.yMax) << ", column " << column;
        }
    }
}

TEST(SoundPlan, pitchFollowsTheCurve)
{
    // 1.5^x on the start-up limits: rows 214, 211, 199, 159 and 146.
    const plot::GraphSound sound = soundOf(startUp);
    const struct
    {
        int column;
        double pitch;
    } cases[] = {{0, 448.3968835},
                 {100, 452.6552272},
                 {324, 470.0968682},
                 {600, 533.2367642},
                 {648, 555.5309000}};
    for (const auto &c : cases)
        EXPECT_NEAR(sound.columns[c.column].pitch, c.pitch, 1e-6) << "column " << c.column;
}

// The pan goes linearly from -1 at the first column to 1 at the last: -1 + 2 * column / (width -
// 1). For example, 162 / 648 gives -0.5.
TEST(SoundPlan, panRunsFromLeftToRight)
{
    const plot::GraphSound sound = soundOf(startUp);
    const struct
    {
        int column;
        double pan;
    } cases[] = {{0, -1}, {162, -0.5}, {324, 0}, {486, 0.5}, {648, 1}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(sound.columns[c.column].pan, c.pan) << "column " << c.column;

    const Frame narrow = Frame::of(5, 441);
    const double narrowPans[] = {-1, -0.5, 0, 0.5, 1};
    for (int column = 0; column < 5; ++column)
        EXPECT_DOUBLE_EQ(plot::panOfColumn(column, narrow), narrowPans[column]);
    // With one column the width - 1 divisor is zero, and the column is put in the middle instead.
    EXPECT_EQ(plot::panOfColumn(0, Frame::of(1, 441)), 0) << "one column is the middle";
}

TEST(SoundPlan, startUpPictureTimeline)
{
    const plot::GraphSound sound = soundOf(startUp);
    EXPECT_EQ(sound.graph, 0);
    EXPECT_DOUBLE_EQ(sound.start, 0);
    // The graph's first 0.2 s come before the sweep, leaving room for the GraphStart marker at the
    // graph's start.
    EXPECT_DOUBLE_EQ(sound.sweepStart, 0.2);
    EXPECT_DOUBLE_EQ(sound.end, 2.5);
    EXPECT_NEAR(sound.columnDuration, 0.0035439137, 1e-10); // 2.3 s over 649 columns
    ASSERT_EQ(sound.markers.size(), 2u);
    EXPECT_EQ(sound.markers[0].sound, MarkerSound::GraphStart);
    EXPECT_DOUBLE_EQ(sound.markers[0].time, 0);
    // The middle of column 324 of 649 is the middle of the sweep: 0.2 + 2.3 / 2.
    EXPECT_EQ(sound.markers[1].sound, MarkerSound::AxisCrossing);
    EXPECT_NEAR(sound.markers[1].time, 1.35, 1e-12);
}

// The crossing falls at sweepStart + (axisColumn + 0.5) / width * 2.3. With 649 columns the axis
// is column 324, and 324.5 / 649 = 0.5 gives 1.35. With 101 columns it is column 50, and with 3
// columns it is column 1, both again half way.
TEST(SoundPlan, axisCrossingIsInTheMiddleOfTheAxisColumn)
{
    const struct
    {
        const char *what;
        Frame frame;
        double time;
    } cases[] = {
        {"the picture", picture, 1.35},
        {"an odd width", Frame::of(101, 441), 1.35},
        // Column 649 of 1298 is half a column right of the middle: 0.2 + 649.5 / 1298 * 2.3.
        {"twice the size", Frame::of(1298, 882, 2), 1.3508860},
        {"three columns", Frame::of(3, 441), 1.35},
    };
    for (const auto &c : cases) {
        const plot::GraphSound sound = soundOf(startUp, c.frame);
        ASSERT_EQ(sound.markers.size(), 2u);
        EXPECT_EQ(sound.markers[1].sound, MarkerSound::AxisCrossing);
        EXPECT_NEAR(sound.markers[1].time, c.time, 1e-7) << c.what;
    }
}

TEST(SoundPlan, curveAboveThePictureIsNoise)
{
    // 2^x passes y = 5 + 5 / 442 (row -0.5) between columns 575 (5.0074, row -0.33, so 0)
    // and 576 (5.0397, row -1.75).
    const plot::GraphSound sound = soundOf({2, -3, 3, -5, 5});
    const std::vector<ColumnRun> expected{{ColumnSound::Tone, 0, 575},
                                          {ColumnSound::Noise, 576, 648}};
    EXPECT_EQ(runsOf(sound), expected);
    // The last tone column lies on row 0, so it sounds the top pitch. Noise columns carry no
    // pitch, so they read 0.
    EXPECT_DOUBLE_EQ(sound.columns[575].pitch, 880);
    EXPECT_EQ(sound.columns[576].pitch, 0);

    // Y = +-0.5 puts every point of 1^x above the picture.
    const std::vector<ColumnRun> allAbove{{ColumnSound::Noise, 0, 648}};
    EXPECT_EQ(runsOf(soundOf({1, -3, 3, -0.5L, 0.5L})), allAbove);
}

TEST(SoundPlan, noPointIsSilence)
{
    // 0^x has no point left of the axis, 0^0 = 1 on it (row 199) and 0 beyond (row 221).
    const plot::GraphSound sound = soundOf({0, -3, 3, -10, 10});
    const std::vector<ColumnRun> expected{{ColumnSound::Silence, 0, 323},
                                          {ColumnSound::Tone, 324, 648}};
    EXPECT_EQ(runsOf(sound), expected);
    EXPECT_NEAR(sound.columns[324].pitch, 470.0968682, 1e-6);
    // Row 221 lies one row below the middle row 220, so it sounds just under 440 Hz.
    EXPECT_NEAR(sound.columns[325].pitch, 438.6158872, 1e-6);
    EXPECT_NEAR(sound.columns[648].pitch, 438.6158872, 1e-6);
    // And a picture one column wide has no scale to put any point on.
    const std::vector<ColumnRun> oneColumn{{ColumnSound::Silence, 0, 0}};
    // Even the start-up curve, which is finite everywhere, gets only silence here.
    EXPECT_EQ(runsOf(soundOf(startUp, Frame::of(1, 441))), oneColumn);
}

// Each graph lasts 2.5 s and the next one starts 3 s after it, leaving a 0.5 s gap. Three graphs
// therefore end at 2 * 3 + 2.5 = 8.5 s.
TEST(SoundPlan, graphsFollowOneAnotherHalfASecondApart)
{
    const SoundPlan plan({startUp, {2, -3, 3, -10, 10}, {0.5L, -3, 3, -10, 10}}, picture);
    EXPECT_EQ(plan.firstGraph(), 0);
    EXPECT_EQ(plan.graphCount(), 3);
    EXPECT_DOUBLE_EQ(plan.duration(), 8.5);

    const struct
    {
        int graph;
        double start, crossing, end;
    } timeline[] = {{0, 0, 1.35, 2.5}, {1, 3, 4.35, 5.5}, {2, 6, 7.35, 8.5}};
    for (const auto &t : timeline) {
        const plot::GraphSound sound = plan.graph(t.graph);
        EXPECT_EQ(sound.graph, t.graph);
        EXPECT_DOUBLE_EQ(sound.start, t.start) << "graph " << t.graph;
        EXPECT_DOUBLE_EQ(sound.end, t.end) << "graph " << t.graph;
        ASSERT_EQ(sound.markers.size(), 2u);
        EXPECT_EQ(sound.markers[0].sound, MarkerSound::GraphStart);
        EXPECT_DOUBLE_EQ(sound.markers[0].time, t.start) << "graph " << t.graph;
        EXPECT_NEAR(sound.markers[1].time, t.crossing, 1e-12) << "graph " << t.graph;
    }

    // graphAt includes each graph's start and excludes its end. It gives no graph in the gaps,
    // before 0 and after the last end.
    const struct
    {
        double seconds;
        std::optional<int> graph;
    } playing[] = {
        {-0.1, std::nullopt},
        {0, 0},
        {1.35, 0},
        {2.49, 0},
        {2.5, std::nullopt},
        {2.99, std::nullopt},
        {3, 1},
        {5.49, 1},
        {5.5, std::nullopt},
        {6, 2},
        {8.49, 2},
        {8.5, std::nullopt},
        {100, std::nullopt},
    };
    for (const auto &p : playing)
        EXPECT_EQ(plan.graphAt(p.seconds), p.graph) << "at " << p.seconds << " s";
}

// ofOneGraph plays the chosen graph alone from time 0 but keeps its index in the list. Its columns
// match that graph's columns in the full plan.
TEST(SoundPlan, oneGraphAloneKeepsItsPlaceInTheList)
{
    const std::vector<GraphParams> graphs{startUp, {2, -3, 3, -5, 5}, {0.5L, -3, 3, -10, 10}};
    const SoundPlan alone = SoundPlan::ofOneGraph(graphs, picture, 1);
    EXPECT_EQ(alone.firstGraph(), 1);
    EXPECT_EQ(alone.graphCount(), 1);
    EXPECT_DOUBLE_EQ(alone.duration(), 2.5);
    EXPECT_EQ(alone.graphAt(0), 1);
    EXPECT_EQ(alone.graphAt(2.49), 1);
    EXPECT_EQ(alone.graphAt(2.5), std::nullopt);

    const plot::GraphSound sound = alone.graph(1);
    EXPECT_EQ(sound.graph, 1);
    EXPECT_DOUBLE_EQ(sound.start, 0);
    EXPECT_NEAR(sound.markers[1].time, 1.35, 1e-12);
    EXPECT_EQ(runsOf(sound), runsOf(SoundPlan(graphs, picture).graph(1)));

    // Only the chosen index can be asked for. Other indices, and choosing an index past the list,
    // throw std::out_of_range.
    EXPECT_THROW(alone.graph(0), std::out_of_range);
    EXPECT_THROW(alone.graph(2), std::out_of_range);
    EXPECT_THROW(SoundPlan::ofOneGraph(graphs, picture, 3), std::out_of_range);
}

TEST(SoundPlan, timelineOfManyGraphsNeedsNoneWorkedOut)
{
    // An empty plan has zero duration and no graph at any time.
    const SoundPlan empty({}, picture);
    EXPECT_EQ(empty.graphCount(), 0);
    EXPECT_EQ(empty.duration(), 0);
    EXPECT_EQ(empty.graphAt(0), std::nullopt);

    // Graph n starts at 3 * n, so graph 99,999 starts at 299,997. Graph 99,998 runs from 299,994
    // to 299,996.5, which puts 299,996.4 inside it and 299,996.9 in the gap after it.
    const SoundPlan many(std::vector<GraphParams>(100'000, startUp), picture);
    EXPECT_DOUBLE_EQ(many.duration(), 299'999.5); // 99,999 periods of 3 s, then one graph
    EXPECT_EQ(many.graphAt(299'996.4), 99'998);
    EXPECT_EQ(many.graphAt(299'997.6), 99'999);
    EXPECT_EQ(many.graphAt(299'996.9), std::nullopt);
    EXPECT_DOUBLE_EQ(many.graph(99'999).start, 299'997);
}

} // namespace
