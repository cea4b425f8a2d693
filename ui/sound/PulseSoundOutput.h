// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/sound/SoundOutput.h"

// The sound output through libpulse's own asynchronous interface, which reaches PulseAudio and
// PipeWire alike, rather than through Qt Multimedia: Qt 6.4's PulseAudio backend shares one
// connection among the whole process, waits for the server on the thread that asks it
// something, with no deadline but the client library's 30 s or none at all, and never connects
// again once a try to reconnect has found no server (SoundQtMultimediaTest shows it).
//
// Here each playback has a connection of its own, made on a thread of its own around a main
// loop of its own: a server that hangs holds only that thread, which lets go of the connection
// as soon as the playback is dropped, and the next playback connects afresh.
//
// This is the sound module's code (SoundModule.h): the program reaches it only through the
// module, which it loads at the first playback.

// startSoundOutput() as the module does it.
std::unique_ptr<SoundOutput> startPulseSoundOutput(std::unique_ptr<QIODevice> source,
                                                   const SoundStreamFormat &format);

// What an error of the client library (PA_ERR_...) means for a playback that was starting (the
// connection or the stream being set up) or playing.
SoundFailure soundFailureOfPulseError(int error, SoundOutput::Phase phase);
