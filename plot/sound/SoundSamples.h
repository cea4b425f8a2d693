// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/sound/GraphSound.h"
#include "plot/sound/SoundPlan.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace plot {

// Turns a sound plan into stereo samples, left and right interleaved, at SampleRate frames a
// second, a chunk at a time as an audio device asks for them.
//
// A tone column is a sine whose phase runs on from column to column while its pitch glides
// from one column's pitch to the next, so that a curve sounds as one sliding tone, not as a
// staircase of notes; a noise column is a soft rushing sound; a silent column is exact zeros.
// Tone and noise fade in and out wherever they begin or end, the graph's own start and end
// included, as a sound cut off sharply clicks. The axis crossing is a click, the graph's start
// a short high blip; both sound in the middle.
//
// The peak stays at or below half of full scale, whatever sounds at the same time. The headroom
// is for whatever the system mixes in beside it, a screen reader's speech above all, and for a
// resampler's overshoot where the device runs at another rate.
//
// The noise comes from a generator seeded alike for every graph, and each graph starts from
// the same state: the samples are the same on every run, and a graph played alone sounds
// exactly as it does among the others.
class SoundSamples
{
public:
    static constexpr int SampleRate = 48000;

    explicit SoundSamples(SoundPlan plan);

    const SoundPlan &plan() const { return m_plan; }
    // Frames of the whole plan, and those already rendered.
    std::int64_t frameCount() const { return m_frameCount; }
    std::int64_t position() const { return m_position; }

    // Renders the next frames into `out` (left, right, left, ...: out.size() / 2 frames at
    // most) and returns how many frames it wrote: fewer than asked only at the end of the plan,
    // and then the rest of `out` is left as it was.
    std::size_t render(std::span<std::int16_t> out);

    // The whole plan in one go.
    static std::vector<std::int16_t> renderAll(SoundPlan plan);

private:
    struct Stereo
    {
        double left = 0;
        double right = 0;
    };

    void startGraph(int graph);
    Stereo nextFrame();
    double markers(std::int64_t frame) const;
    Stereo sweep(std::int64_t frame);
    double noise();

    SoundPlan m_plan;
    std::int64_t m_frameCount = 0;
    std::int64_t m_position = 0;

    // The graph being played, frames counted from its start.
    std::optional<GraphSound> m_sound;
    std::int64_t m_startFrame = 0; // on the playback's clock
    std::int64_t m_sweepFrame = 0;
    std::int64_t m_endFrame = 0;
    std::vector<int> m_runStart; // for each column, the first column of its run of one sound
    std::vector<int> m_runEnd;   // and the column after that run
    std::vector<double> m_logPitch;
    struct MarkerFrame
    {
        MarkerSound sound;
        std::int64_t frame;
    };
    std::vector<MarkerFrame> m_markerFrames;

    double m_phase = 0; // of the tone, in cycles
    std::uint64_t m_random = 0;
    double m_noiseFrom = 0;
    double m_noiseTo = 0;
    int m_noiseStep = 0;
};

} // namespace plot
