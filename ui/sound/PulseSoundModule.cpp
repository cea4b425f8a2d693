// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the sound module exports: the one way in (SoundModule.h).

#include "ui/sound/PulseSoundOutput.h"
#include "ui/sound/SoundModule.h"

#include <QIODevice>

#include <type_traits>

extern "C" Q_DECL_EXPORT SoundOutput *krivkomerStartSoundOutput(QIODevice *source,
                                                                const SoundStreamFormat &format)
{
    return startPulseSoundOutput(std::unique_ptr<QIODevice>(source), format).release();
}

static_assert(std::is_same_v<decltype(krivkomerStartSoundOutput), StartSoundModuleOutput>);
