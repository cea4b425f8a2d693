// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fakes.h"

#include "plot/drawing/Rendering.h"
#include "plot/explore/BaseScale.h"
#include "plot/explore/PreviewCurve.h"
#include "plot/numbers/NumberSyntax.h"
#include "plot/sound/SoundPlan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace plot {

void PrintTo(const DashRun &run, std::ostream *os)
{
    *os << '[' << run.first << ", " << run.last << ']';
}

} // namespace plot

namespace {

using fakes::Op;
using plot::DashRun;
using plot::Frame;
using plot::GraphParams;
using plot::PreviewCurve;

const Frame picture = Frame::of(649, 441);

GraphParams params(long double a, long double xMax = 3, long double yMax = 10)
{
    return {a, -xMax, xMax, -yMax, yMax};
}

long double read(const char *text)
{
    return *plot::parseNumber(text);
}

struct Stroke
{
    Op op;
    int x;
    int y;
    friend bool operator==(const Stroke &, const Stroke &) = default;
};

void PrintTo(const Stroke &s, std::ostream *os)
{
    *os << (s.op == Op::MoveTo ? "MoveTo(" : "LineTo(") << s.x << ", " << s.y << ')';
}

// The curve a draw paints: the calls made with the curve's wider pen.
struct DrawnCurve
{
    std::vector<Stroke> strokes;
    int penWidth = 0;
};

DrawnCurve drawnCurve(const GraphParams &p, const Frame &frame)
{
    fakes::PlotArea area;
    area.areaWidth = frame.W;
    area.areaHeight = frame.H;
    area.areaScale = frame.scale;
    std::int32_t GraphCount = 0;
    renderGraph(p, {"-3", "3", "-10", "10"}, area, GraphCount);
    DrawnCurve curve;
    const int axesPen = area.recorder.calls.front().state.penWidth;
    for (const fakes::Call &call : area.recorder.calls) {
        if (call.state.penWidth == axesPen || call.op == Op::TextOut)
            continue;
        curve.strokes.push_back({call.op, call.x, call.y});
        curve.penWidth = call.state.penWidth;
    }
    return curve;
}

// The preview's rows as a polyline: a point where a column has a row, a new start after a gap.
std::vector<Stroke> strokesOf(const PreviewCurve &preview)
{
    std::vector<Stroke> strokes;
    bool penDown = false;
    for (int column = 0; column < int(preview.rows.size()); ++column) {
        const auto &row = preview.rows[column];
        if (row)
            strokes.push_back({penDown ? Op::LineTo : Op::MoveTo, column, *row});
        penDown = row.has_value();
    }
    return strokes;
}

// "Nakreslit" puts the solid curve exactly under the dashed one: the same points, the same pen.
TEST(PreviewCurve, rowsAreTheOnesADrawPaints)
{
    const plot::BaseScale scale;
    const struct
    {
        const char *what;
        GraphParams params;
        Frame frame;
    } cases[] = {
        {"start-up", params(1.5L), picture},
        {"the slider's left end", params(scale.at(0).a), picture},
        {"just below 1", params(scale.at(499).a), picture},
        {"just above 1", params(scale.at(501).a), picture},
        {"the slider's right end", params(scale.at(1000).a), picture},
        {"a = 0: no point left of the axis", params(0), picture},
        {"a = 1e4000: far above", params(read("1e4000")), picture},
        {"a = 1e-4000", params(read("1e-4000")), picture},
        {"Y beyond the type's range", params(1, 3, read("1e4932")), picture},
        {"narrow limits", params(7.3L, 1.25L, 0.1L), picture},
        {"twice the pixels", params(scale.at(650).a), Frame::of(1298, 882, 2)},
        {"one and a half", params(0.3L), Frame::of(974, 662, 1.5)},
        {"a small area", params(2), Frame::of(100, 60)},
        {"one column", params(2), Frame::of(1, 441)},
    };
    for (const auto &c : cases) {
        const PreviewCurve preview = plot::previewCurve(c.params, c.frame);
        const DrawnCurve drawn = drawnCurve(c.params, c.frame);
        ASSERT_EQ(preview.rows.size(), std::size_t(c.frame.W)) << c.what;
        EXPECT_EQ(strokesOf(preview), drawn.strokes) << c.what;
        if (!drawn.strokes.empty()) {
            EXPECT_EQ(preview.penWidth, drawn.penWidth) << c.what;
        }
    }
}

// A flat curve, pieces one pixel long: from the y axis's column (324) a dash of 4 pieces each
// way, then gaps of 6 and dashes of 8, mirrored on the left.
TEST(PreviewCurve, flatCurveIsDashedEvenlyFromTheAxis)
{
    const PreviewCurve preview = plot::previewCurve(params(1), picture);
    const std::vector<DashRun> nearTheAxis = {
        {292, 300}, {306, 314}, {320, 328}, {334, 342}, {348, 356}};
    auto first = preview.dashes.begin();
    while (first != preview.dashes.end() && first->first < 292)
        ++first;
    ASSERT_GE(preview.dashes.end() - first, 5);
    EXPECT_EQ(std::vector<DashRun>(first, first + 5), nearTheAxis);
    // Every 14 columns from there to the edges: 0 .. 6, then 12 .. 20, ..., 628 .. 636, 642 .. 648.
    EXPECT_EQ(preview.dashes.front(), (DashRun{0, 6}));
    EXPECT_EQ(preview.dashes.back(), (DashRun{642, 648}));
    EXPECT_EQ(preview.dashes.size(), 47u);
}

TEST(PreviewCurve, dashesGrowWithTheScreensScale)
{
    // Frame::of(1298, 882, 2): the axis at column 649, dashes of 16 and gaps of 12.
    const PreviewCurve preview = plot::previewCurve(params(1), Frame::of(1298, 882, 2));
    std::vector<DashRun> nearTheAxis;
    for (const DashRun &run : preview.dashes)
        if (run.last >= 600 && run.first <= 700)
            nearTheAxis.push_back(run);
    EXPECT_EQ(nearTheAxis,
              (std::vector<DashRun>{{585, 601}, {613, 629}, {641, 657}, {669, 685}, {697, 713}}));
}

double pieceLength(const PreviewCurve &preview, int piece)
{
    return std::hypot(1.0, double(*preview.rows[piece + 1] - *preview.rows[piece]));
}

// For every base of the slider and beyond, at 100 % and 200 %: the dashes run through the
// curve's own points; what a gap leaves out fits into a gap's length; a dash ends no sooner
// than a dash's length unless the curve's end or its axis stops it; the axis's column is drawn.
TEST(PreviewCurve, dashesLieOnTheCurve)
{
    const plot::BaseScale scale;
    std::vector<long double> bases;
    for (int p = 0; p <= scale.lastPosition(); p += 3)
        bases.push_back(scale.at(p).a);
    for (const char *text : {"0", "30", "1e4000", "0.001", "1e-4000"})
        bases.push_back(read(text));
    for (const Frame &frame : {picture, Frame::of(1298, 882, 2)}) {
        const double dash = frame.scaled(plot::PreviewDashLength);
        const double gap = frame.scaled(plot::PreviewGapLength);
        for (long double a : bases) {
            const PreviewCurve preview = plot::previewCurve(params(a), frame);
            const std::string what = "a = " + std::to_string(double(a));
            std::vector<bool> drawn(frame.W - 1, false);
            for (const DashRun &run : preview.dashes) {
                ASSERT_LT(run.first, run.last) << what;
                for (int column = run.first; column <= run.last; ++column)
                    ASSERT_TRUE(preview.rows[column]) << what << ", column " << column;
                for (int piece = run.first; piece < run.last; ++piece) {
                    ASSERT_FALSE(drawn[piece]) << what << ": runs overlap at " << piece;
                    drawn[piece] = true;
                }
            }
            // Gaps and dashes, walking away from the axis on either side.
            for (const int direction : {1, -1}) {
                double left = 0; // the length of the current gap
                double dashed = dash / 2;
                for (int piece = direction > 0 ? frame.cx : frame.cx - 1;
                     piece >= 0 && piece < frame.W - 1; piece += direction) {
                    if (!preview.rows[piece] || !preview.rows[piece + 1])
                        continue;
                    const double length = pieceLength(preview, piece);
                    if (drawn[piece]) {
                        left = 0;
                        dashed += length;
                        continue;
                    }
                    ASSERT_LE(left + length, gap) << what << ": a gap too long at " << piece;
                    if (left == 0) {
                        ASSERT_GE(dashed, dash) << what << ": a dash too short at " << piece;
                        dashed = 0;
                    }
                    left += length;
                }
            }
            if (preview.rows[frame.cx] && preview.rows[frame.cx + 1]) {
                ASSERT_TRUE(drawn[frame.cx]) << what;
            }
        }
    }
}

// Where a curve leaves the picture steeply, the piece across the edge is longer than a gap: it
// is drawn, so the dashed curve reaches the edge as the solid one does.
TEST(PreviewCurve, steepPieceOutOfThePictureIsDrawn)
{
    for (long double a : {read("1e4000"), read("1e-4000"), 1000.0L, read("0.001")}) {
        const PreviewCurve preview = plot::previewCurve(params(a), picture);
        int crossing = -1;
        for (int piece = 0; piece + 1 < picture.W; ++piece)
            if ((*preview.rows[piece] < 0) != (*preview.rows[piece + 1] < 0))
                crossing = piece;
        ASSERT_GE(crossing, 0) << double(a);
        ASSERT_GT(pieceLength(preview, crossing), plot::PreviewGapLength) << double(a);
        bool drawn = false;
        for (const DashRun &run : preview.dashes)
            drawn = drawn || (run.first <= crossing && crossing < run.last);
        EXPECT_TRUE(drawn) << double(a);
    }
}

// "Přehrát" sounds as "Přehrát grafy" would sound the graph that "Nakreslit" draws, played on
// its own.
TEST(PreviewCurve, soundIsTheDrawnGraphs)
{
    const plot::BaseScale scale;
    for (const Frame &frame : {picture, Frame::of(1298, 882, 2)}) {
        for (long double a : {scale.at(0).a, scale.at(650).a, 1.0L, 0.0L, read("1e4000")}) {
            const GraphParams drawn = params(a);
            const PreviewCurve preview = plot::previewCurve(drawn, frame);
            const plot::SoundPlan plan = plot::previewSound(preview);
            const plot::SoundPlan played =
                plot::SoundPlan::ofOneGraph({params(2), params(0.5L), drawn}, frame, 2);
            ASSERT_EQ(plan.graphCount(), 1);
            EXPECT_EQ(plan.duration(), played.duration());
            const plot::GraphSound mine = plan.graph(plan.firstGraph());
            const plot::GraphSound theirs = played.graph(2);
            EXPECT_EQ(mine.start, theirs.start);
            EXPECT_EQ(mine.columnDuration, theirs.columnDuration);
            ASSERT_EQ(mine.markers.size(), theirs.markers.size());
            for (std::size_t m = 0; m < mine.markers.size(); ++m) {
                EXPECT_EQ(mine.markers[m].sound, theirs.markers[m].sound);
                EXPECT_EQ(mine.markers[m].time, theirs.markers[m].time);
            }
            ASSERT_EQ(mine.columns.size(), theirs.columns.size());
            for (std::size_t c = 0; c < mine.columns.size(); ++c) {
                ASSERT_EQ(mine.columns[c].sound, theirs.columns[c].sound) << c;
                ASSERT_EQ(mine.columns[c].pitch, theirs.columns[c].pitch) << c;
                ASSERT_EQ(mine.columns[c].pan, theirs.columns[c].pan) << c;
                // A tone for each row on the picture, at that row's pitch.
                const auto &row = preview.rows[c];
                const bool on = row && *row >= 0 && *row <= frame.H - 1;
                ASSERT_EQ(mine.columns[c].sound == plot::ColumnSound::Tone, on) << c;
                if (on) {
                    ASSERT_EQ(mine.columns[c].pitch, plot::pitchOfRow(*row, frame)) << c;
                }
            }
        }
    }
}

} // namespace
