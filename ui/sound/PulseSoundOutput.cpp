// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/sound/PulseSoundOutput.h"

#include "ui/sound/RetiredThreads.h"

#include <QIODevice>

#include <pulse/context.h>
#include <pulse/def.h>
#include <pulse/mainloop.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;
using Phase = SoundOutput::Phase;

// What an output and its thread share. The mutex is held only to copy these fields, never
// around a call into the client library, so the window's thread never waits for more than that.
struct Shared
{
    Shared(std::unique_ptr<QIODevice> source, const SoundStreamFormat &format)
        : source(std::move(source))
        , format(format)
    {}

    // Read by the output's thread alone; kept here so that it lives as long as the output or
    // its thread, whichever lets go last.
    const std::unique_ptr<QIODevice> source;
    const SoundStreamFormat format;

    // Read by the thread without the mutex, so that waking it to stop costs one switch.
    std::atomic<bool> stopAsked = false;
    std::mutex mutex;
    pa_mainloop *loop = nullptr; // while the thread runs it: to wake it
    Phase phase = Phase::Starting;
    std::optional<SoundFailure> failure;
    // The server's latest account of what it has played, and when that was so.
    bool timed = false;
    qint64 playedUSecs = 0;
    Clock::time_point playedAt;
    qint64 handedOverFrames = 0;
    bool allHandedOver = false;
};

// The connection and its stream, on the output's thread. It waits for the server in its main
// loop's poll and nowhere else: asked to stop, it closes whatever it has at once, answered or
// not, and ends.
class Connection
{
public:
    explicit Connection(std::shared_ptr<Shared> shared)
        : m_shared(std::move(shared))
        , m_frameBytes(2 * m_shared->format.channels)
    {}

    void run();

private:
    void connect();
    void openStream();
    void onContextState();
    void onStreamState();
    void write(std::size_t bytes);
    void publishTiming();
    void setPhase(Phase phase);
    void fail(SoundFailure failure);
    void failWith(int error) { fail(soundFailureOfPulseError(error, m_phase)); }
    void close();

    std::shared_ptr<Shared> m_shared;
    const std::size_t m_frameBytes;
    pa_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    Phase m_phase = Phase::Starting;
    bool m_over = false;
    bool m_allHandedOver = false;
    qint64 m_handedOverFrames = 0;
};

void Connection::run()
{
    m_loop = pa_mainloop_new();
    if (!m_loop) {
        fail(SoundFailure::DeviceWontOpen);
        return;
    }
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->loop = m_loop;
    }
    if (!m_shared->stopAsked)
        connect();
    while (!m_over && !m_shared->stopAsked) {
        if (pa_mainloop_iterate(m_loop, 1, nullptr) < 0)
            fail(SoundFailure::ServerSilent); // the loop itself broke down
    }
    close();
    {
        const std::lock_guard lock(m_shared->mutex);
        m_shared->loop = nullptr;
    }
    pa_mainloop_free(m_loop);
}

void Connection::connect()
{
    pa_proplist *properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Krivkomer");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "krivkomer");
    m_context = pa_context_new_with_proplist(pa_mainloop_get_api(m_loop), nullptr, properties);
    pa_proplist_free(properties);
    if (!m_context) {
        fail(SoundFailure::DeviceWontOpen);
        return;
    }
    pa_context_set_state_callback(
        m_context,
        [](pa_context *, void *self) { static_cast<Connection *>(self)->onContextState(); }, this);
    // The client library may start the user's server where the desktop leaves that to it
    // (autospawn); a start that takes long holds this thread only.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
        failWith(pa_context_errno(m_context));
}

void Connection::onContextState()
{
    switch (pa_context_get_state(m_context)) {
    case PA_CONTEXT_READY:
        openStream();
        break;
    case PA_CONTEXT_FAILED:
        failWith(pa_context_errno(m_context));
        break;
    case PA_CONTEXT_TERMINATED:
        fail(SoundFailure::ServerSilent); // by no one here: close() hears no more of it
        break;
    default:
        break;
    }
}

void Connection::openStream()
{
    const SoundStreamFormat &format = m_shared->format;
    const pa_sample_spec samples{PA_SAMPLE_S16NE, std::uint32_t(format.sampleRate),
                                 std::uint8_t(format.channels)};
    // The name the desktop's sound settings show beside the program's.
    m_stream = pa_stream_new(m_context, "Zvuk grafů", &samples, nullptr);
    if (!m_stream) {
        failWith(pa_context_errno(m_context));
        return;
    }
    pa_stream_set_state_callback(
        m_stream, [](pa_stream *, void *self) { static_cast<Connection *>(self)->onStreamState(); },
        this);
    pa_stream_set_write_callback(
        m_stream,
        [](pa_stream *, std::size_t bytes, void *self) {
            static_cast<Connection *>(self)->write(bytes);
        },
        this);
    pa_stream_set_latency_update_callback(
        m_stream, [](pa_stream *, void *self) { static_cast<Connection *>(self)->publishTiming(); },
        this);

    // The server keeps what is asked of it, the rest as it chooses; it plays once that much
    // is in, which the first request of the server fills at once.
    pa_buffer_attr buffer;
    buffer.maxlength = std::uint32_t(-1);
    buffer.tlength = std::uint32_t(format.bufferFrames * qint64(m_frameBytes));
    buffer.prebuf = std::uint32_t(-1);
    buffer.minreq = std::uint32_t(-1);
    buffer.fragsize = std::uint32_t(-1);
    const auto flags = pa_stream_flags_t(PA_STREAM_AUTO_TIMING_UPDATE | PA_STREAM_ADJUST_LATENCY);
    if (pa_stream_connect_playback(m_stream, nullptr, &buffer, flags, nullptr, nullptr) < 0)
        failWith(pa_context_errno(m_context));
}

void Connection::onStreamState()
{
    switch (pa_stream_get_state(m_stream)) {
    case PA_STREAM_READY:
        setPhase(Phase::Playing);
        break;
    case PA_STREAM_FAILED:
        failWith(pa_context_errno(m_context));
        break;
    case PA_STREAM_TERMINATED:
        fail(SoundFailure::ServerSilent);
        break;
    default:
        break;
    }
}

// As much as the server asks for, straight from the source into the server's memory.
void Connection::write(std::size_t bytes)
{
    while (!m_over && !m_allHandedOver && bytes >= m_frameBytes) {
        void *data = nullptr;
        std::size_t size = bytes;
        if (pa_stream_begin_write(m_stream, &data, &size) < 0 || !data) {
            fail(SoundFailure::TransferFailed);
            return;
        }
        size = std::min(size, bytes) / m_frameBytes * m_frameBytes;
        const qint64 read =
            size > 0 ? m_shared->source->read(static_cast<char *>(data), qint64(size)) : 0;
        if (read <= 0) {
            pa_stream_cancel_write(m_stream);
            m_allHandedOver = size > 0;
            // Played even where the whole of it is less than the server waits for to start.
            if (pa_operation *trigger =
                    m_allHandedOver ? pa_stream_trigger(m_stream, nullptr, nullptr) : nullptr)
                pa_operation_unref(trigger);
            break;
        }
        if (pa_stream_write(m_stream, data, std::size_t(read), nullptr, 0, PA_SEEK_RELATIVE) < 0) {
            fail(SoundFailure::TransferFailed);
            return;
        }
        bytes -= std::size_t(read);
        m_handedOverFrames += read / qint64(m_frameBytes);
    }
    const std::lock_guard lock(m_shared->mutex);
    m_shared->handedOverFrames = m_handedOverFrames;
    m_shared->allHandedOver = m_allHandedOver;
}

// The server's account of what it has played, as the client library last had it. The main
// thread carries it on by its own clock until the next one.
void Connection::publishTiming()
{
    pa_usec_t played = 0;
    if (pa_stream_get_time(m_stream, &played) < 0)
        return;
    const Clock::time_point now = Clock::now();
    const std::lock_guard lock(m_shared->mutex);
    m_shared->timed = true;
    m_shared->playedUSecs = qint64(played);
    m_shared->playedAt = now;
}

void Connection::setPhase(Phase phase)
{
    m_phase = phase;
    const std::lock_guard lock(m_shared->mutex);
    m_shared->phase = phase;
}

void Connection::fail(SoundFailure failure)
{
    if (m_over)
        return;
    m_over = true;
    m_phase = Phase::Failed;
    const std::lock_guard lock(m_shared->mutex);
    m_shared->phase = Phase::Failed;
    m_shared->failure = failure;
}

// Nothing waits for the server here: the stream goes with the connection, which the server
// drops, and its sound with it, as soon as it sees the connection closed.
void Connection::close()
{
    m_over = true;
    if (m_stream) {
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_set_latency_update_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    }
    if (m_context) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
}

class PulseSoundOutput : public SoundOutput
{
public:
    PulseSoundOutput(std::unique_ptr<QIODevice> source, const SoundStreamFormat &format)
        : m_shared(std::make_shared<Shared>(std::move(source), format))
    {
        // From now on only the connection's thread reads it.
        m_shared->source->moveToThread(nullptr);
        RetiredThreads::instance(); // made before any thread, so it outlasts them all
        std::promise<void> ended;
        m_ended = ended.get_future();
        try {
            m_thread = std::thread([shared = m_shared, ended = std::move(ended)]() mutable {
                Connection(std::move(shared)).run();
                ended.set_value_at_thread_exit();
            });
        } catch (const std::system_error &) {
            m_shared->phase = Phase::Failed;
            m_shared->failure = SoundFailure::DeviceWontOpen;
        }
    }

    ~PulseSoundOutput() override
    {
        m_shared->stopAsked = true;
        {
            const std::lock_guard lock(m_shared->mutex);
            if (m_shared->loop)
                pa_mainloop_wakeup(m_shared->loop);
        }
        if (m_thread.joinable())
            RetiredThreads::instance().add(std::move(m_thread), std::move(m_ended));
    }

    Status status() override
    {
        Status status;
        bool timed = false;
        qint64 played = 0;
        Clock::time_point playedAt;
        qint64 handedOver = 0;
        {
            const std::lock_guard lock(m_shared->mutex);
            status.phase = m_shared->phase;
            status.failure = m_shared->failure;
            status.allHandedOver = m_shared->allHandedOver;
            timed = m_shared->timed;
            played = m_shared->playedUSecs;
            playedAt = m_shared->playedAt;
            handedOver = m_shared->handedOverFrames;
        }
        qint64 heard = 0;
        if (timed) {
            const auto since =
                std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - playedAt);
            heard = played + std::max<qint64>(since.count(), 0);
        }
        heard = std::min(heard, handedOver * 1'000'000 / m_shared->format.sampleRate);
        m_heardUSecs = std::max(m_heardUSecs, heard);
        status.heardUSecs = m_heardUSecs;
        return status;
    }

private:
    std::shared_ptr<Shared> m_shared;
    std::thread m_thread;
    std::future<void> m_ended;
    qint64 m_heardUSecs = 0;
};

} // namespace

SoundFailure soundFailureOfPulseError(int error, SoundOutput::Phase phase)
{
    switch (error) {
    case PA_ERR_CONNECTIONREFUSED: // no server where the client library looked
    case PA_ERR_INVALIDSERVER:
    case PA_ERR_NOENTITY: // a server without an output
        return SoundFailure::NoDevice;
    case PA_ERR_NOTSUPPORTED:
        return SoundFailure::FormatRefused;
    case PA_ERR_TIMEOUT:
    case PA_ERR_CONNECTIONTERMINATED:
    case PA_ERR_KILLED:
        return SoundFailure::ServerSilent;
    default:
        return phase == SoundOutput::Phase::Playing ? SoundFailure::TransferFailed
                                                    : SoundFailure::DeviceWontOpen;
    }
}

std::unique_ptr<SoundOutput> startPulseSoundOutput(std::unique_ptr<QIODevice> source,
                                                   const SoundStreamFormat &format)
{
    return std::make_unique<PulseSoundOutput>(std::move(source), format);
}
