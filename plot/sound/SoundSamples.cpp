// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/sound/SoundSamples.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace plot {
namespace {

constexpr double Pi = std::numbers::pi;
constexpr double FullScale = 32767;

// Levels as shares of full scale. The tone and the noise never sound at once, and a click is
// the only thing heard over them: one ear gets at most 0.35 + 0.2 * sqrt(1/2) < 0.5.
constexpr double ToneLevel = 0.35;
constexpr double NoiseLevel = 0.2;
constexpr double ClickLevel = 0.2;
constexpr double StartLevel = 0.35;

// Long enough that a sound begins and ends without a click, short enough not to blur a
// column's pitch.
constexpr double FadeFrames = 0.005 * SoundSamples::SampleRate;

// The click: one raised-cosine bump, 1 ms wide. It rises no faster than the highest tone
// does, yet is short enough to be heard as a tick.
constexpr int ClickFrames = SoundSamples::SampleRate / 1000;

// The start marker: 80 ms of E6, a fifth above the highest pitch of a curve, so that it is
// never taken for one; it rises in 5 ms and dies away over the rest.
constexpr int StartFrames = 80 * SoundSamples::SampleRate / 1000;
constexpr int StartRiseFrames = 5 * SoundSamples::SampleRate / 1000;
constexpr double StartPitch = 1320;

// The noise: random values every 12 frames (4 kHz) joined by straight lines. It sounds as a
// soft rush, and no step from one frame to the next exceeds 2 * NoiseLevel / 12, below that
// of the highest tone.
constexpr int NoiseStepFrames = 12;
constexpr std::uint64_t NoiseSeed = 0x4b7269766b6f6d72; // "Krivkomr"

// A ramp from 0 to 1 over `length`, smooth at both ends.
double smoothRamp(double position, double length)
{
    if (position >= length)
        return 1;
    const double s = std::sin(Pi / 2 * position / length);
    return s * s;
}

std::int64_t toFrames(double seconds)
{
    return std::llround(seconds * SoundSamples::SampleRate);
}

std::int16_t toSample(double level)
{
    return std::int16_t(std::lround(level * FullScale));
}

} // namespace

SoundSamples::SoundSamples(SoundPlan plan)
    : m_plan(std::move(plan))
    , m_frameCount(toFrames(m_plan.duration()))
{
    if (m_plan.graphCount() > 0)
        startGraph(m_plan.firstGraph());
}

std::size_t SoundSamples::render(std::span<std::int16_t> out)
{
    const auto frames = std::size_t(
        std::min<std::int64_t>(std::int64_t(out.size() / 2), m_frameCount - m_position));
    for (std::size_t i = 0; i < frames; ++i) {
        const Stereo s = nextFrame();
        out[2 * i] = toSample(s.left);
        out[2 * i + 1] = toSample(s.right);
    }
    return frames;
}

std::vector<std::int16_t> SoundSamples::renderAll(SoundPlan plan)
{
    SoundSamples samples(std::move(plan));
    std::vector<std::int16_t> out(std::size_t(2 * samples.frameCount()));
    samples.render(out);
    return out;
}

void SoundSamples::startGraph(int graph)
{
    m_sound = m_plan.graph(graph);
    const GraphSound &sound = *m_sound;
    // Every frame of a graph is counted from its start, so that it sounds the same wherever
    // it falls on the playback's clock.
    m_startFrame = toFrames(sound.start);
    m_sweepFrame = toFrames(sound.sweepStart - sound.start);
    m_endFrame = toFrames(sound.end - sound.start);

    const int width = int(sound.columns.size());
    m_runStart.assign(std::size_t(width), 0);
    m_runEnd.assign(std::size_t(width), width);
    m_logPitch.assign(std::size_t(width), 0);
    for (int c = 0; c < width; ++c) {
        const bool continues = c > 0 && sound.columns[c].sound == sound.columns[c - 1].sound;
        m_runStart[c] = continues ? m_runStart[c - 1] : c;
        if (sound.columns[c].sound == ColumnSound::Tone)
            m_logPitch[c] = std::log2(sound.columns[c].pitch);
    }
    for (int c = width - 2; c >= 0; --c) {
        if (sound.columns[c].sound == sound.columns[c + 1].sound)
            m_runEnd[c] = m_runEnd[c + 1];
        else
            m_runEnd[c] = c + 1;
    }

    m_markerFrames.clear();
    for (const SoundMarker &marker : sound.markers)
        m_markerFrames.push_back({marker.sound, toFrames(marker.time - sound.start)});

    m_phase = 0;
    m_random = NoiseSeed;
    m_noiseFrom = 0;
    m_noiseTo = 0;
    m_noiseStep = NoiseStepFrames;
}

SoundSamples::Stereo SoundSamples::nextFrame()
{
    const std::int64_t now = m_position++;
    if (m_sound && now >= m_startFrame + m_endFrame) {
        // Work out the next graph now, in the gap, rather than all of them up front.
        const int next = m_sound->graph + 1;
        m_sound.reset();
        if (next < m_plan.firstGraph() + m_plan.graphCount())
            startGraph(next);
    }
    if (!m_sound || now < m_startFrame)
        return {};

    const std::int64_t frame = now - m_startFrame;
    Stereo s = sweep(frame);
    // Markers sound in the middle, at equal power.
    const double marker = markers(frame) * std::numbers::sqrt2 / 2;
    s.left += marker;
    s.right += marker;
    return s;
}

double SoundSamples::markers(std::int64_t frame) const
{
    double sum = 0;
    for (const MarkerFrame &marker : m_markerFrames) {
        const std::int64_t since = frame - marker.frame;
        if (marker.sound == MarkerSound::AxisCrossing) {
            if (std::abs(since) < ClickFrames / 2) {
                const double c = std::cos(Pi * double(since) / ClickFrames);
                sum += ClickLevel * c * c;
            }
        } else if (since >= 0 && since < StartFrames) {
            const double envelope = since < StartRiseFrames
                                        ? smoothRamp(double(since), StartRiseFrames)
                                        : 1 - smoothRamp(double(since - StartRiseFrames),
                                                         StartFrames - StartRiseFrames);
            const double cycles = StartPitch * double(since) / SampleRate;
            sum += StartLevel * envelope * std::sin(2 * Pi * cycles);
        }
    }
    return sum;
}

SoundSamples::Stereo SoundSamples::sweep(std::int64_t frame)
{
    const std::vector<SoundColumn> &columns = m_sound->columns;
    const int width = int(columns.size());
    if (frame < m_sweepFrame || width == 0)
        return {};

    // Where the sweep is, in columns: column i spans [i, i + 1).
    const double framesPerColumn = double(m_endFrame - m_sweepFrame) / width;
    const double u = double(frame - m_sweepFrame) / framesPerColumn;
    const int column = std::min(int(u), width - 1);
    const SoundColumn &here = columns[column];

    // Pitch (in semitones) and pan run straight from one column's middle to the next one's.
    const double fromMiddle = u - (column + 0.5);
    const int neighbour = fromMiddle >= 0 ? column + 1 : column - 1;
    const bool hasNeighbour = neighbour >= 0 && neighbour < width;
    const double share = std::abs(fromMiddle);
    double pan = here.pan;
    if (hasNeighbour)
        pan += share * (columns[neighbour].pan - here.pan);

    // The noise runs on through every column, so that its course does not hang on the curve.
    const double noiseValue = noise();
    if (here.sound == ColumnSound::Silence)
        return {};

    // In and out of every run of one sound.
    const double intoRun = (u - m_runStart[column]) * framesPerColumn;
    const double leftOfRun = (m_runEnd[column] - u) * framesPerColumn;
    const double envelope = smoothRamp(std::min(intoRun, leftOfRun), FadeFrames);

    double value;
    if (here.sound == ColumnSound::Tone) {
        double logPitch = m_logPitch[column];
        if (hasNeighbour && columns[neighbour].sound == ColumnSound::Tone)
            logPitch += share * (m_logPitch[neighbour] - logPitch);
        value = ToneLevel * envelope * std::sin(2 * Pi * m_phase);
        m_phase += std::exp2(logPitch) / SampleRate;
        m_phase -= std::floor(m_phase);
    } else {
        value = NoiseLevel * envelope * noiseValue;
    }

    // Equal power across the stereo field.
    const double angle = (pan + 1) * Pi / 4;
    return {value * std::cos(angle), value * std::sin(angle)};
}

double SoundSamples::noise()
{
    if (m_noiseStep == NoiseStepFrames) {
        // xorshift64*: small, fast and the same everywhere.
        m_random ^= m_random >> 12;
        m_random ^= m_random << 25;
        m_random ^= m_random >> 27;
        const std::uint64_t bits = m_random * 0x2545F4914F6CDD1DULL;
        m_noiseFrom = m_noiseTo;
        m_noiseTo = std::ldexp(double(bits >> 11), -52) - 1; // in [-1, 1)
        m_noiseStep = 0;
    }
    const double value = m_noiseFrom + (m_noiseTo - m_noiseFrom) * m_noiseStep / NoiseStepFrames;
    ++m_noiseStep;
    return value;
}

} // namespace plot
