// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/sound/SoundSamplesDevice.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

// A negative silenceFrames is clamped to zero, so no silence follows the plan.
SoundSamplesDevice::SoundSamplesDevice(plot::SoundPlan plan, qint64 silenceFrames, QObject *parent)
    : QIODevice(parent)
    , m_samples(std::move(plan))
    , m_silenceLeft(std::max<qint64>(silenceFrames, 0))
{
    // Unbuffered: QIODevice would otherwise render ahead of the sink into a buffer of its own.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 SoundSamplesDevice::bytesAvailable() const
{
    // Frames still to come: the plan's unrendered frames plus the silence left. For example, 1000
    // plan frames at position 400 with 100 silent frames left gives 700 frames, or 2800 bytes.
    const qint64 frames = m_samples.frameCount() - m_samples.position() + m_silenceLeft;
    return frames * BytesPerFrame + QIODevice::bytesAvailable();
}

qint64 SoundSamplesDevice::readData(char *data, qint64 maxSize)
{
    // A maxSize of 10 gives 2 frames; the 2 spare bytes are not filled.
    const qint64 wanted = maxSize / BytesPerFrame;

    const qint64 fromPlan = std::min<qint64>(wanted, m_samples.frameCount() - m_samples.position());
    if (fromPlan > 0) {
        // Two int16 samples per frame, so the chunk's byte size is exactly fromPlan *
        // BytesPerFrame.
        m_chunk.resize(std::size_t(2 * fromPlan));
        m_samples.render(m_chunk);
        std::memcpy(data, m_chunk.data(), std::size_t(fromPlan * BytesPerFrame));
    }

    // Silence only fills what the plan could not. With 100 frames wanted, 30 from the plan and 50
    // silent left, 50 silent frames follow and 320 bytes are returned.
    const qint64 silent = std::min<qint64>(wanted - fromPlan, m_silenceLeft);
    std::memset(data + fromPlan * BytesPerFrame, 0, std::size_t(silent * BytesPerFrame));
    m_silenceLeft -= silent;

    // This is 0 once the plan and the silence are both spent.
    return (fromPlan + silent) * BytesPerFrame;
}

qint64 SoundSamplesDevice::writeData(const char *, qint64)
{
    return -1;
}
