// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/drawing/Colors.h"
#include "plot/drawing/PlotArea.h"
#include "plot/input/GraphParams.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plot {

// The four limits of a draw: their texts as its labels show them, and their names for
// listening.
struct DrawnLimits
{
    // Xmin, Xmax, Ymin, Ymax as typed, each cut to the characters that can reach the picture.
    std::array<std::string, 4> labels;
    // Each limit for listening, as spokenNumber names it.
    std::array<std::string, 4> spoken;
    friend bool operator==(const DrawnLimits &, const DrawnLimits &) = default;
};

// One graph on the picture, as it was drawn.
struct DrawnGraph
{
    GraphParams params;
    // The GraphCount that picked its colour.
    std::int32_t colorIndex = 0;
    // The base as typedNumber shows it, in the value table's header.
    std::string shownA;
    // The base for listening, as spokenNumber names it.
    std::string spokenA;
    // Shared with the graph before it when both were drawn to the same limits.
    std::shared_ptr<const DrawnLimits> limits;

    GraphColor color() const { return graphColorAndName(colorIndex); }
    // The same draw kept: limits shared, not merely equal, as a copy of the record shares them.
    friend bool operator==(const DrawnGraph &, const DrawnGraph &) = default;
};

// The picture as the draws since start-up made it, each erase in its place: what every output
// of the picture is drawn from afresh, and what its description and value table tell. It keeps
// the graphs since the last erase, and whether a draw came before them. Bounded: a label keeps
// only what can reach the picture, and graphs drawn to the same limits, as New input leaves
// them, share one copy.
class PictureRecord
{
public:
    // A draw that went through: its numbers, GraphCount before it, the texts of the five fields
    // (a, Xmin, Xmax, Ymin, Ymax) as the draw read them, and the plotting area's width in
    // pixels then, which bounds how much of a label can reach the picture.
    void addGraph(const GraphParams &params, std::int32_t colorIndex,
                  const std::array<std::string_view, 5> &texts, int areaWidth);
    void erase();

    // The graphs since the last erase, in the order drawn.
    const std::vector<DrawnGraph> &graphs() const { return m_graphs; }
    // Their numbers alone, in the same order: what the sound plays.
    std::vector<GraphParams> graphParams() const;
    bool isEmpty() const { return m_graphs.empty(); }
    // Whether a draw came before the graphs kept: only the very first draw writes its labels in
    // the colour the canvas came with, every later one in black.
    bool drawnBefore() const { return m_drawnBefore; }

private:
    std::vector<DrawnGraph> m_graphs;
    bool m_drawnBefore = false;
};

// Draws the record onto an area whose canvas is new and white, its font in the colour the
// window's canvas came with: the picture the window shows, pixel for pixel, where the area
// has the window's size and scale.
void replayPicture(const PictureRecord &record, PlotArea &area);

} // namespace plot
