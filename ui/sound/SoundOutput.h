// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/sound/SoundFailure.h"

#include <QtGlobal>

#include <memory>
#include <optional>

class QIODevice;

// The samples an output plays: 16-bit signed, channels interleaved, in the machine's byte order.
struct SoundStreamFormat
{
    int sampleRate = 48000;
    int channels = 2;
    // How much the server is asked to keep buffered ahead of what is heard.
    qint64 bufferFrames = 0;
};

// One playback at the desktop's sound server, as the window's thread sees it. The output
// speaks to the server on a thread of its own: no call here waits for the server, whatever
// the server does, and letting the output go silences it at once, the connection being
// closed behind it. What becomes of the playback is read from status(); what to make of a
// server that takes too long is the caller's decision.
//
// This is all the player knows of the sound system, so that the output can be swapped for
// another one or loaded only when it is first needed.
class SoundOutput
{
public:
    enum class Phase {
        Starting, // connecting, or asking the server for a stream
        Playing,  // the server has the stream and takes the samples as it needs them
        Failed,   // the playback cannot go on; Status::failure says why
    };

    struct Status
    {
        Phase phase = Phase::Starting;
        std::optional<SoundFailure> failure; // with Phase::Failed
        // What has been heard by now of the source, by the server's own account of what it
        // has played; it never goes back, and never runs ahead of what the server was given.
        qint64 heardUSecs = 0;
        // The source's last sample has been handed to the server.
        bool allHandedOver = false;
    };

    virtual ~SoundOutput() = default;

    virtual Status status() = 0;
};

// Starts playing `source` through the desktop's default output, from the source's start, and
// returns at once: the connection and the stream come later, or fail, on the output's own
// thread, which from now on is the only one to read the source. The source stays alive as long
// as the output does. The first call also loads the sound module (SoundModule.h), away from the
// calling thread; the output is starting until then.
std::unique_ptr<SoundOutput> startSoundOutput(std::unique_ptr<QIODevice> source,
                                              const SoundStreamFormat &format);
