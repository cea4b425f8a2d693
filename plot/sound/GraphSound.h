// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

namespace plot {

// What one column of a graph sounds like: the curve's point on the picture is a tone, a point
// above or below the picture a soft noise, and no point at all silence.
enum class ColumnSound { Tone, Noise, Silence };

struct SoundColumn
{
    ColumnSound sound = ColumnSound::Silence;
    double pitch = 0; // Hz where the column is a tone, 0 otherwise
    double pan = 0;   // -1 all left, 0 the middle, 1 all right
};

// The short sounds that help to find one's way: where a graph begins, and where it crosses the
// y axis (x = 0, where every graph passes y = 1).
enum class MarkerSound { GraphStart, AxisCrossing };

struct SoundMarker
{
    MarkerSound sound = MarkerSound::GraphStart;
    double time = 0; // seconds on the playback's clock
};

// The sound of one graph. Times are seconds on the playback's clock: the start marker at
// start, a short breath, then column i from sweepStart + i * columnDuration for one
// columnDuration, until end.
struct GraphSound
{
    int graph = 0; // its place in the picture's list of graphs
    double start = 0;
    double sweepStart = 0;
    double columnDuration = 0;
    double end = 0;
    std::vector<SoundColumn> columns; // one for each column of the picture, left to right
    std::vector<SoundMarker> markers; // in order of time
};

} // namespace plot
