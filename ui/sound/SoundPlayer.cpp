// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/sound/SoundPlayer.h"

#include "ui/sound/SoundOutput.h"
#include "ui/sound/SoundSamplesDevice.h"

#include <utility>

namespace {

constexpr int SampleRate = plot::SoundSamples::SampleRate;

// The buffering asked of the server for the stream. Left to itself it keeps less, and a
// program held up for a moment by a busy machine then leaves a gap in the sound. More costs
// nothing at the start, where the first chunks are rendered at once, nor at a stop, which drops
// whatever is buffered.
constexpr qint64 BufferFrames = SampleRate / 2;

// Silence played after the plan (see SoundSamplesDevice). The server's estimate of what has
// been heard trails what it has taken in by no more than the buffering, so the estimate
// reaches the plan's end before the silence runs out.
constexpr qint64 TrailingSilenceFrames = BufferFrames;

// How often the player looks at what has been heard: often enough for the table's mark and
// for the end, which wait for it.
constexpr int TickMs = 20;

// A server that has not taken the stream this long after play() does not answer: the window
// can show it within 2 s of the key, its message box's own showing included. A server that
// answers at all takes a stream in milliseconds.
constexpr qint64 StartMs = 1500;
// A server whose playback stands still this long while it has samples to come has stopped
// answering.
constexpr qint64 StallMs = 3000;
// A tick this late means the program itself was held up (a long draw, a suspended machine),
// which is no fault of the server's: its time starts anew.
constexpr qint64 LateTickMs = 500;

} // namespace

SoundPlayer::SoundPlayer(QObject *parent)
    : QObject(parent)
{
    m_clock.setInterval(TickMs);
    m_clock.setTimerType(Qt::PreciseTimer);
    connect(&m_clock, &QTimer::timeout, this, &SoundPlayer::poll);
}

// The output silences itself as it goes, and waits for nothing.
SoundPlayer::~SoundPlayer() = default;

bool SoundPlayer::play(plot::SoundPlan plan)
{
    stop();
    if (plan.graphCount() == 0)
        return false;

    auto source = std::make_unique<SoundSamplesDevice>(std::move(plan), TrailingSilenceFrames);
    m_source = source.get();
    m_endUSecs = m_source->planFrames() * 1'000'000 / SampleRate;
    m_output = startSoundOutput(std::move(source), {SampleRate, 2, BufferFrames});
    m_sinceStart.start();
    m_lastTickMs = 0;
    m_progressMs = 0;
    m_lastHeardUSecs = -1;
    m_started = false;
    // What the output has to say comes at the first tick, never within this call: the window
    // learns that it plays before it can learn that it has stopped.
    m_clock.start();
    return true;
}

void SoundPlayer::stop()
{
    if (!isPlaying())
        return;
    release();
    setGraph(std::nullopt);
    emit finished();
}

void SoundPlayer::poll()
{
    if (!m_output)
        return;
    const SoundOutput::Status status = m_output->status();
    if (status.phase == SoundOutput::Phase::Failed) {
        fail(status.failure.value_or(SoundFailure::ServerSilent));
        return;
    }

    const qint64 now = m_sinceStart.elapsed();
    if (now - m_lastTickMs > LateTickMs)
        m_progressMs = now;
    m_lastTickMs = now;
    if (status.phase == SoundOutput::Phase::Starting) {
        if (now - m_progressMs > StartMs)
            fail(SoundFailure::ServerSilent);
        return;
    }
    if (!m_started) {
        m_started = true;
        m_progressMs = now;
    }

    const qint64 heard = status.heardUSecs;
    setGraph(m_source->plan().graphAt(double(heard) / 1e6));
    if (heard >= m_endUSecs) {
        stop();
        return;
    }
    if (heard != m_lastHeardUSecs) {
        m_lastHeardUSecs = heard;
        m_progressMs = now;
    } else if (now - m_progressMs > StallMs) {
        // Every sample has been handed over, the silence after them too: the sound is out,
        // whatever the server says of it.
        if (status.allHandedOver)
            stop();
        else
            fail(SoundFailure::ServerSilent);
    }
}

void SoundPlayer::setGraph(std::optional<int> graph)
{
    if (graph == m_graph)
        return;
    m_graph = graph;
    emit playingGraph(graph);
}

void SoundPlayer::release()
{
    m_clock.stop();
    m_source = nullptr;
    m_output.reset();
}

void SoundPlayer::fail(SoundFailure failure)
{
    stop();
    emit failed(soundFailureText(failure));
}
