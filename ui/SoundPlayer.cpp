// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundPlayer.h"

#include "SoundFailure.h"
#include "SoundSamplesDevice.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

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

// A server whose playback stands still this long while it has samples to come has stopped
// answering.
constexpr qint64 StallMs = 3000;
// A tick this late means the program itself was held up (a long draw, a suspended machine),
// which is no fault of the server's: its time starts anew.
constexpr qint64 LateTickMs = 500;

QAudioFormat sampleFormat()
{
    QAudioFormat format;
    format.setSampleRate(SampleRate);
    format.setChannelCount(2);
    format.setChannelConfig(QAudioFormat::ChannelConfigStereo);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// Silences a sink and lets it go. It is destroyed later, from the event loop: Qt's PulseAudio
// sink processes events while it is destroyed, which must not happen inside a call of ours.
void discard(std::unique_ptr<QAudioSink> sink)
{
    sink->disconnect();
    sink->stop();
    sink.release()->deleteLater();
}

} // namespace

SoundPlayer::SoundPlayer(QObject *parent)
    : QObject(parent)
{
    m_clock.setInterval(TickMs);
    m_clock.setTimerType(Qt::PreciseTimer);
    connect(&m_clock, &QTimer::timeout, this, &SoundPlayer::poll);
}

SoundPlayer::~SoundPlayer()
{
    // No event loop may come to a deleteLater() now. m_sink is empty while the sink is
    // destroyed, so the events it processes then find nothing playing.
    m_clock.stop();
    if (m_sink)
        m_sink->stop();
    m_sink.reset();
}

bool SoundPlayer::play(plot::SoundPlan plan)
{
    stop();
    if (plan.graphCount() == 0)
        return false;

    QElapsedTimer lookup;
    lookup.start();
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) {
        // Qt connects to the server at the first look for a device, and waits for one that
        // takes the connection but never answers until the client library gives up on it.
        fail(lookup.elapsed() > StallMs ? SoundFailure::ServerSilent : SoundFailure::NoDevice);
        return false;
    }
    const QAudioFormat format = sampleFormat();
    if (!output.isFormatSupported(format)) {
        fail(SoundFailure::FormatRefused);
        return false;
    }

    auto sink = std::make_unique<QAudioSink>(output, format);
    auto *source = new SoundSamplesDevice(std::move(plan), TrailingSilenceFrames, sink.get());
    sink->setBufferSize(BufferFrames * SoundSamplesDevice::BytesPerFrame);
    sink->start(source);
    std::optional<SoundFailure> failure = soundFailureOf(sink->error());
    if (!failure && sink->state() == QAudio::StoppedState)
        failure = SoundFailure::DeviceWontOpen;
    if (failure) {
        discard(std::move(sink));
        fail(*failure);
        return false;
    }
    // The backend may report its state from a thread of its own: queued, it arrives here.
    connect(sink.get(), &QAudioSink::stateChanged, this, &SoundPlayer::onSinkStateChanged,
            Qt::QueuedConnection);

    m_sink = std::move(sink);
    m_source = source;
    m_endUSecs = m_source->planFrames() * 1'000'000 / SampleRate;
    m_sinceStart.start();
    m_lastTickMs = 0;
    m_progressMs = 0;
    m_lastProcessedUSecs = -1;
    m_clock.start();
    poll();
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
    if (!m_sink)
        return;
    const qint64 heard = m_sink->processedUSecs();
    setGraph(m_source->plan().graphAt(double(heard) / 1e6));
    if (heard >= m_endUSecs) {
        stop();
        return;
    }

    const qint64 now = m_sinceStart.elapsed();
    if (now - m_lastTickMs > LateTickMs)
        m_progressMs = now;
    m_lastTickMs = now;
    if (heard != m_lastProcessedUSecs) {
        m_lastProcessedUSecs = heard;
        m_progressMs = now;
    } else if (now - m_progressMs > StallMs) {
        // Every sample has been handed over, the silence after them too: the sound is out,
        // whatever the server says of it.
        if (m_source->atEnd())
            stop();
        else
            fail(SoundFailure::ServerSilent);
    }
}

void SoundPlayer::onSinkStateChanged()
{
    if (!m_sink)
        return;
    if (const std::optional<SoundFailure> failure = soundFailureOf(m_sink->error()))
        fail(*failure);
    else if (m_sink->state() == QAudio::StoppedState)
        fail(SoundFailure::ServerSilent); // stopped by no one here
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
    if (m_sink)
        discard(std::move(m_sink));
}

void SoundPlayer::fail(SoundFailure failure)
{
    stop();
    emit failed(soundFailureText(failure));
}
