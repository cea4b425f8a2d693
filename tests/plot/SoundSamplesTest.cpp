// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/sound/SoundSamples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using plot::Frame;
using plot::GraphParams;
using plot::SoundPlan;
using plot::SoundSamples;

using Samples = std::vector<std::int16_t>;

const Frame picture = Frame::of(649, 441);
const GraphParams startUp{1.5L, -3, 3, -10, 10};

enum Channel { Left = 0, Right = 1 };

Samples render(const std::vector<GraphParams> &graphs, const Frame &frame = picture)
{
    return SoundSamples::renderAll(SoundPlan(graphs, frame));
}

int sample(const Samples &s, std::int64_t frame, Channel channel)
{
    return s[std::size_t(2 * frame + channel)];
}

// The sweep of a graph on the picture: from frame 9,600 (0.2 s), 110,400 / 649 frames a
// column.
std::int64_t columnStart(double column)
{
    return 9600 + std::int64_t(std::ceil(column * 110400 / 649));
}

// The pitch of a stretch, from the times at which it crosses zero (found between frames by a
// straight line): half a cycle from one crossing to the next.
double pitchByZeroCrossings(const Samples &s, Channel channel, std::int64_t from, std::int64_t to)
{
    int crossings = 0;
    double first = 0;
    double last = 0;
    for (std::int64_t n = from + 1; n < to; ++n) {
        const double a = sample(s, n - 1, channel);
        const double b = sample(s, n, channel);
        if ((a < 0) != (b < 0)) {
            const double at = double(n - 1) + a / (a - b);
            if (crossings++ == 0)
                first = at;
            last = at;
        }
    }
    if (crossings < 3)
        return 0;
    return (crossings - 1) / 2.0 / ((last - first) / SoundSamples::SampleRate);
}

double rms(const Samples &s, Channel channel, std::int64_t from, std::int64_t to)
{
    double sum = 0;
    for (std::int64_t n = from; n < to; ++n)
        sum += double(sample(s, n, channel)) * sample(s, n, channel);
    return std::sqrt(sum / double(to - from));
}

TEST(SoundSamples, steadyToneHasItsPitch)
{
    // Flat curves (a = 1), measured from 0.3 s to 1.2 s: well inside the sweep and before the
    // click at 1.35 s.
    const struct
    {
        long double yMax;
        double pitch;
    } cases[] = {{1, 880}, {221, 440}, {2, 622.254}, {10, 470.097}};
    for (const auto &c : cases) {
        const Samples s = render({{1, -3, 3, -c.yMax, c.yMax}});
        for (Channel channel : {Left, Right})
            EXPECT_NEAR(pitchByZeroCrossings(s, channel, 14'400, 57'600), c.pitch, c.pitch / 100)
                << "Y = +-" << double(c.yMax) << ", channel " << channel;
    }
}

TEST(SoundSamples, pitchFollowsACurvingGraph)
{
    // 1.5^x on the start-up limits, measured over ten columns around each one.
    const Samples s = render({startUp});
    const struct
    {
        int column;
        double pitch;
    } cases[] = {{100, 452.655}, {324, 470.097}, {600, 533.237}};
    for (const auto &c : cases)
        EXPECT_NEAR(
            pitchByZeroCrossings(s, Left, columnStart(c.column - 5.0), columnStart(c.column + 6.0)),
            c.pitch, c.pitch / 100)
            << "column " << c.column;
}

TEST(SoundSamples, pitchGlidesFromColumnToColumn)
{
    // 2^x on a picture three columns wide, 36,800 frames (0.77 s) each: rows 218, 199 and 44,
    // 442.781, 470.097 and 766.084 Hz in the columns' middles. In between, the pitch moves
    // evenly in semitones: a quarter of the way from 470.097 towards 442.781 is
    // 470.097 * (442.781 / 470.097)^0.25. Measured over 20 ms, in the louder ear.
    const Samples s = render({{2, -3, 3, -10, 10}}, Frame::of(3, 441));
    const struct
    {
        const char *what;
        std::int64_t frame;
        Channel channel;
        double pitch;
    } cases[] = {
        {"middle of column 0", 28'000, Left, 442.781},
        {"a quarter back from the middle of column 1", 55'600, Left, 463.114},
        {"a quarter on from the middle of column 1", 74'000, Right, 531.141},
        {"a quarter back from the middle of column 2", 92'400, Right, 678.038},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(pitchByZeroCrossings(s, c.channel, c.frame - 480, c.frame + 480), c.pitch,
                    c.pitch / 200)
            << c.what;
}

TEST(SoundSamples, leftAndRightFollowX)
{
    // Equal power: the right ear gets tan((pan + 1) * 45 degrees) times the left one's level.
    // Three columns around each, on a 440 Hz flat curve.
    const Samples s = render({{1, -3, 3, -221, 221}});
    const struct
    {
        const char *what;
        double fromColumn;
        double rightOverLeft;
        double tolerance;
    } cases[] = {
        {"left end", 0, 0, 0.01},
        {"a quarter in (pan -0.5)", 161, 0.41421, 0.005},
        {"middle", 323, 1, 0.01},
        {"three quarters in (pan 0.5)", 485, 2.41421, 0.03},
    };
    for (const auto &c : cases) {
        const std::int64_t from = columnStart(c.fromColumn);
        const std::int64_t to = columnStart(c.fromColumn + 3);
        ASSERT_GT(rms(s, Left, from, to), 1000) << c.what;
        EXPECT_NEAR(rms(s, Right, from, to) / rms(s, Left, from, to), c.rightOverLeft, c.tolerance)
            << c.what;
    }
    // The right end, the other way round.
    const std::int64_t from = columnStart(646);
    const std::int64_t to = columnStart(649);
    ASSERT_GT(rms(s, Right, from, to), 1000);
    EXPECT_LT(rms(s, Left, from, to) / rms(s, Right, from, to), 0.01);
}

// The largest step between two consecutive samples: a sine of amplitude A and frequency f
// moves at most A * 2 pi f / 48,000 a frame. The whole half of full scale that the sound may
// use, as a tone at the highest pitch (880 Hz), gives 16,383.5 * 0.115192 = 1887.2; a 5 ms
// fade of the tone adds at most 0.35 * 32,767 * pi / 480 = 75.1 (the steepest point of a
// sine-squared ramp), and rounding to whole samples 1.
constexpr int LargestStep = 1963;

struct Extremes
{
    int step = 0;
    int peak = 0;
};

Extremes extremesOf(const Samples &s)
{
    Extremes e;
    for (std::size_t i = 0; i < s.size(); ++i) {
        e.peak = std::max(e.peak, std::abs(int(s[i])));
        if (i >= 2)
            e.step = std::max(e.step, std::abs(s[i] - s[i - 2]));
    }
    return e;
}

TEST(SoundSamples, noStepBeyondTheHighestToneAndNoPeakBeyondHalfScale)
{
    const struct
    {
        const char *what;
        GraphParams graph;
        Frame frame;
    } cases[] = {
        {"start-up 1.5^x", startUp, picture},
        {"2^x", {2, -3, 3, -10, 10}, picture},
        {"0.5^x", {0.5L, -3, 3, -10, 10}, picture},
        {"tone into noise (2^x, Y +-5)", {2, -3, 3, -5, 5}, picture},
        {"all noise", {1, -3, 3, -0.5L, 0.5L}, picture},
        {"silence into tone (0^x)", {0, -3, 3, -10, 10}, picture},
        {"steep: the whole picture in a few columns", {1e4L, -3, 3, -10, 10}, picture},
        {"steep and leaving the picture", {1e4L, -3, 3, -1e6L, 1e6L}, picture},
        {"the highest pitch", {1, -3, 3, -1, 1}, picture},
        {"the highest pitch, a narrow picture", {1, -3, 3, -1, 1}, Frame::of(4, 441)},
        {"twice the size", startUp, Frame::of(1298, 882, 2)},
    };
    for (const auto &c : cases) {
        const Extremes e = extremesOf(render({c.graph}, c.frame));
        EXPECT_LE(e.step, LargestStep) << c.what;
        EXPECT_LE(e.peak, 16'384) << c.what;
    }
    // The bound is near what the tone really does: 0.35 * 32,767 * 0.115192 = 1321 at the
    // left end, where the left ear has all of it.
    const Extremes highest = extremesOf(render({{1, -3, 3, -1, 1}}));
    EXPECT_GE(highest.step, 1300);
    EXPECT_GE(highest.peak, 11'400); // 0.35 * 32,767 = 11,468
}

TEST(SoundSamples, renderingInChunksGivesTheSameSamples)
{
    const std::vector<GraphParams> graphs{startUp, {2, -3, 3, -5, 5}, {0, -3, 3, -10, 10}};
    const Samples whole = render(graphs);
    ASSERT_EQ(whole.size(), 2u * 408'000); // 8.5 s

    SoundSamples samples(SoundPlan(graphs, picture));
    EXPECT_EQ(samples.frameCount(), 408'000);
    Samples chunked;
    const std::size_t chunkFrames[] = {1, 7, 480, 4096, 1000, 3, 44'100};
    for (std::size_t i = 0;; ++i) {
        Samples chunk(2 * chunkFrames[i % std::size(chunkFrames)], -1);
        const std::size_t frames = samples.render(chunk);
        chunked.insert(chunked.end(), chunk.begin(), chunk.begin() + 2 * frames);
        EXPECT_EQ(samples.position(), std::int64_t(chunked.size() / 2));
        if (frames < chunk.size() / 2) {
            // At the end the rest of the buffer is left alone, and nothing more comes.
            EXPECT_TRUE(std::all_of(chunk.begin() + 2 * frames, chunk.end(),
                                    [](std::int16_t v) { return v == -1; }));
            EXPECT_EQ(samples.render(chunk), 0u);
            break;
        }
    }
    EXPECT_TRUE(chunked == whole);
}

TEST(SoundSamples, silenceIsExactlyZero)
{
    // 0^x and then 1.5^x: the breath after the start marker, the columns left of the axis
    // where 0^x has no point, and the gap between the graphs.
    const Samples s = render({{0, -3, 3, -10, 10}, startUp});
    const struct
    {
        const char *what;
        std::int64_t from, to;
    } stretches[] = {
        {"after the start marker", 3840, 9600},
        {"no point left of the axis", 9600, columnStart(324)},
        {"between the graphs", 120'000, 144'000},
        {"after the second start marker", 144'000 + 3840, 144'000 + 9600},
    };
    for (const auto &st : stretches) {
        for (std::int64_t n = st.from; n < st.to; ++n) {
            ASSERT_EQ(sample(s, n, Left), 0) << st.what << ", frame " << n;
            ASSERT_EQ(sample(s, n, Right), 0) << st.what << ", frame " << n;
        }
    }
    // The tone begins right after the silence (it reaches its level within 5 ms).
    EXPECT_GT(rms(s, Left, columnStart(326), columnStart(330)), 3000);
}

TEST(SoundSamples, startMarkerIsAShortHighBlipInTheMiddle)
{
    const Samples s = render({startUp});
    EXPECT_NEAR(pitchByZeroCrossings(s, Left, 0, 3840), 1320, 13.2);
    EXPECT_GT(rms(s, Left, 0, 3840), 2000);
    for (std::int64_t n = 0; n < 3840; ++n)
        ASSERT_EQ(sample(s, n, Left), sample(s, n, Right)) << "frame " << n;
}

TEST(SoundSamples, axisCrossingIsAOneMillisecondClick)
{
    // A steady 880 Hz tone repeats every 600 frames (11 cycles), and the sum of both ears
    // hardly changes with the pan near the middle: what is left after taking away the
    // samples 600 frames earlier is the click, 0.2 of full scale at its top, in each ear
    // sqrt(1/2) of it, sqrt(2) * 0.2 * 32,767 = 9268 in the sum, centred on 1.35 s.
    const Samples s = render({{1, -3, 3, -1, 1}});
    const auto clickAt = [&](std::int64_t n) {
        const auto both = [&](std::int64_t m) {
            return sample(s, m, Left) + sample(s, m, Right);
        };
        return both(n) - both(n - 600);
    };
    const struct
    {
        int offset;
        double click;
    } shape[] = {{-24, 0}, {-12, 4634}, {-6, 7911}, {0, 9268}, {6, 7911}, {12, 4634}, {23, 40}};
    for (const auto &p : shape)
        EXPECT_NEAR(clickAt(64'800 + p.offset), p.click, 4) << "offset " << p.offset;
    // Elsewhere nothing, as far as the click does not lie 600 frames back.
    for (std::int64_t n = 64'000; n < 64'800 + 600 - 24; ++n) {
        if (std::abs(n - 64'800) >= 24) {
            ASSERT_LE(std::abs(clickAt(n)), 4) << "frame " << n;
        }
    }
}

TEST(SoundSamples, noiseIsSoft)
{
    // Random values in +-0.2 of full scale every 12 frames, joined by straight lines: a mean
    // square of (1/3) * (650 + 506) / 1728 of 0.2 * 32,767 squared, 3095 as a root, shared
    // by the ears at equal power. Measured away from the fades and the click.
    const Samples s = render({{1, -3, 3, -0.5L, 0.5L}});
    const std::int64_t from = columnStart(60);
    const std::int64_t to = columnStart(300);
    const double left = rms(s, Left, from, to);
    const double right = rms(s, Right, from, to);
    EXPECT_NEAR(std::sqrt(left * left + right * right), 3095, 3095 * 0.05);
}

TEST(SoundSamples, oneGraphAloneSoundsAsItDoesAmongTheOthers)
{
    const std::vector<GraphParams> graphs{startUp, {2, -3, 3, -5, 5}, {0.5L, -3, 3, -10, 10}};
    const Samples all = render(graphs);
    const Samples alone = SoundSamples::renderAll(SoundPlan::ofOneGraph(graphs, picture, 1));
    ASSERT_EQ(alone.size(), 2u * 120'000);
    EXPECT_TRUE(std::equal(alone.begin(), alone.end(), all.begin() + 2 * 144'000));
}

} // namespace
