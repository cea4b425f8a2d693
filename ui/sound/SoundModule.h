// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/sound/SoundOutput.h"

// The sound output's code is a module of its own (PulseSoundOutput, with libpulse and the
// libraries that it brings: libsndfile, FLAC, Vorbis, Opus and more), loaded at the first
// playback: most starts of the program never play a sound, and every start would pay for
// loading them. The program's startSoundOutput() loads it (ui/widgets/ProgramModule.h) away
// from the calling thread.
//
// Program and module come from one build, and this is all they share: the module exports one
// function, by this name, which takes `source` and starts playing it as startSoundOutput()
// does; the output it returns is the caller's.
using StartSoundModuleOutput = SoundOutput *(QIODevice *source, const SoundStreamFormat &format);
inline constexpr char StartSoundModuleOutputName[] = "krivkomerStartSoundOutput";
