// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/sound/SoundPlan.h"

#include "plot/drawing/CurveRows.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace plot {
namespace {

// From one graph's start to the next one's.
constexpr double GraphPeriod = GraphSoundSeconds + GapSeconds;

// Sorts a column by the curve's row there: no row is silence, a row outside 0..H-1 lies above or
// below the picture and is noise, anything else is a tone.
ColumnSound soundOfRow(std::optional<int> row, const Frame &frame)
{
    if (!row)
        return ColumnSound::Silence;
    if (*row < 0 || *row > frame.H - 1)
        return ColumnSound::Noise;
    return ColumnSound::Tone;
}

} // namespace

double pitchOfRow(int row, const Frame &frame)
{
    // 220 to 880 Hz spans 2 octaves; upward runs from 0 at the bottom row to 1 at the top, so with
    // H = 101, row 50 gives 0.5 and 220 * 2^1 = 440 Hz.
    const double octaves = std::log2(HighestPitch / LowestPitch);
    // A picture one row high has only its middle.
    const double upward = frame.H > 1 ? double(frame.H - 1 - row) / (frame.H - 1) : 0.5;
    return LowestPitch * std::exp2(octaves * upward);
}

double panOfColumn(int column, const Frame &frame)
{
    if (frame.W < 2)
        return 0;
    // With W = 5, column 2 gives -1 + 4/4 = 0, the middle.
    return -1 + 2.0 * column / (frame.W - 1);
}

SoundPlan::SoundPlan(std::vector<GraphParams> graphs, const Frame &frame)
    : SoundPlan(std::move(graphs), frame, 0, 0)
{
    // The list has been moved into m_graphs by now, so its size is read from there rather than
    // from the argument.
    m_count = int(m_graphs.size());
}

SoundPlan SoundPlan::ofOneGraph(std::vector<GraphParams> graphs, const Frame &frame, int graph)
{
    if (graph < 0 || graph >= int(graphs.size()))
        throw std::out_of_range("SoundPlan::ofOneGraph: no such graph");
    return SoundPlan(std::move(graphs), frame, graph, 1);
}

SoundPlan::SoundPlan(std::vector<GraphParams> graphs, const Frame &frame, int first, int count)
    : m_graphs(std::move(graphs))
    , m_frame(frame)
    , m_first(first)
    , m_count(count)
{}

double SoundPlan::duration() const
{
    if (m_count == 0)
        return 0;
    return (m_count - 1) * GraphPeriod + GraphSoundSeconds;
}

std::optional<int> SoundPlan::graphAt(double seconds) const
{
    // The negated test also turns away NaN.
    if (!(seconds >= 0))
        return std::nullopt;
    // Graphs start every 3 s: at 7.8 s the order is 2 and 1.8 s into that graph, so it sounds; at
    // 5.6 s the remainder of 2.6 s falls in the gap.
    const double order = std::floor(seconds / GraphPeriod);
    if (order >= m_count)
        return std::nullopt;
    if (seconds - order * GraphPeriod >= GraphSoundSeconds)
        return std::nullopt;
    return m_first + int(order);
}

GraphSound SoundPlan::graph(int graph) const
{
    if (graph < m_first || graph >= m_first + m_count)
        throw std::out_of_range("SoundPlan::graph: the graph is not played");
    const GraphParams &params = m_graphs[graph];

    GraphSound sound;
    sound.graph = graph;
    // Counted from the first played graph, so a graph played alone starts at 0.
    sound.start = (graph - m_first) * GraphPeriod;
    sound.sweepStart = sound.start + LeadInSeconds;
    sound.end = sound.start + GraphSoundSeconds;
    // The 2.3 s of sweep are shared evenly among the columns; a width of 0 gives no columns and a
    // duration of 0 instead of a division by zero.
    sound.columnDuration = m_frame.W > 0 ? (GraphSoundSeconds - LeadInSeconds) / m_frame.W : 0;

    // The max keeps a negative width from becoming a huge reserve.
    sound.columns.reserve(std::max(m_frame.W, 0));
    for (int column = 0; column < m_frame.W; ++column) {
        const std::optional<int> row = curveRow(params, m_frame, column);
        SoundColumn &c = sound.columns.emplace_back();
        c.sound = soundOfRow(row, m_frame);
        c.pan = panOfColumn(column, m_frame);
        if (c.sound == ColumnSound::Tone)
            c.pitch = pitchOfRow(*row, m_frame);
    }

    // The click sounds in the middle of the y axis's column.
    sound.markers = {
        {MarkerSound::GraphStart, sound.start},
        {MarkerSound::AxisCrossing, sound.sweepStart + (m_frame.cx + 0.5) * sound.columnDuration},
    };
    return sound;
}

} // namespace plot
