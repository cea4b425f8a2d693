// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/drawing/Frame.h"
#include "plot/input/GraphParams.h"
#include "plot/sound/GraphSound.h"

#include <optional>
#include <vector>

namespace plot {

// The playback's timeline, in seconds: each graph sounds for GraphSoundSeconds, of which the
// first LeadInSeconds hold its start marker and a breath before the curve begins, so that the
// marker never hides the curve's first pitch; GapSeconds of silence lie between two graphs.
inline constexpr double GraphSoundSeconds = 2.5;
inline constexpr double LeadInSeconds = 0.2;
inline constexpr double GapSeconds = 0.5;

// The pitch of the picture's bottom row and of its top row.
inline constexpr double LowestPitch = 220;
inline constexpr double HighestPitch = 880;

// The pitch of a row of the picture (0 at the top .. H - 1 at the bottom): linear in
// semitones, so that equal distances on the picture sound as equal steps.
double pitchOfRow(int row, const Frame &frame);

// The stereo position of a column (0 .. W - 1): -1 all left to 1 all right.
double panOfColumn(int column, const Frame &frame);

// What is heard when, while the graphs of a picture are played one after another in the
// order they were drawn. Only the timeline is known up front; the sound of each graph is
// worked out when asked for, so that a picture of hundreds of graphs starts playing at once.
class SoundPlan
{
public:
    // Every graph of the list, drawn on a picture of this frame.
    SoundPlan(std::vector<GraphParams> graphs, const Frame &frame);
    // Only graph number `graph` of the list, from time 0; graphAt() still names it by its
    // place in the list. Throws std::out_of_range if the list has no such graph.
    static SoundPlan ofOneGraph(std::vector<GraphParams> graphs, const Frame &frame, int graph);

    const Frame &frame() const { return m_frame; }
    // The graphs played, by their place in the list: firstGraph() up to
    // firstGraph() + graphCount() - 1.
    int firstGraph() const { return m_first; }
    int graphCount() const { return m_count; }
    // From the first start marker to the end of the last graph; 0 when nothing is played.
    double duration() const;

    // The graph sounding at `seconds`, none in the gaps between graphs and outside the plan.
    std::optional<int> graphAt(double seconds) const;

    // The sound of a played graph, by its place in the list; worked out on each call.
    // Throws std::out_of_range for a graph that is not played.
    GraphSound graph(int graph) const;

private:
    SoundPlan(std::vector<GraphParams> graphs, const Frame &frame, int first, int count);

    std::vector<GraphParams> m_graphs;
    Frame m_frame;
    int m_first = 0;
    int m_count = 0;
};

} // namespace plot
