// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/sound/SoundSamples.h"

#include <QIODevice>

#include <cstdint>
#include <vector>

// The sound of a plan as a stream of bytes for an audio sink that pulls them: 16-bit stereo
// frames in the machine's byte order, rendered only as the sink asks for them, so that a plan
// of hundreds of graphs costs no more up front than one of a single graph.
//
// After the plan come `silenceFrames` of silence: a sink that is closed as soon as the plan's
// last frame has been heard then cuts only silence, never the end of the last graph.
//
// Read-only and sequential; open from the start.
class SoundSamplesDevice : public QIODevice
{
    Q_OBJECT

public:
    static constexpr int BytesPerFrame = 2 * sizeof(std::int16_t);

    SoundSamplesDevice(plot::SoundPlan plan, qint64 silenceFrames, QObject *parent = nullptr);

    const plot::SoundPlan &plan() const { return m_samples.plan(); }
    // Frames of the plan itself, the silence after it left out.
    qint64 planFrames() const { return m_samples.frameCount(); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    // Whole frames only: a request for less than one frame gets nothing.
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    plot::SoundSamples m_samples;
    qint64 m_silenceLeft;
    std::vector<std::int16_t> m_chunk;
};
