// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/sound/SoundFailure.h"

#include "plot/sound/SoundSamples.h"

// The refused format is named as the user's sound settings name it, so it has to be the one the
// samples are made in.
static_assert(plot::SoundSamples::SampleRate == 48000, "the text below names another rate");

QString soundFailureText(SoundFailure failure)
{
    QString reason;
    switch (failure) {
    case SoundFailure::NoDevice:
        reason = QStringLiteral("žádné zvukové zařízení");
        break;
    case SoundFailure::FormatRefused:
        reason = QStringLiteral("zvukové zařízení nepodporuje 16bitový stereofonní zvuk 48 kHz");
        break;
    case SoundFailure::DeviceWontOpen:
        reason = QStringLiteral("zvukové zařízení nelze otevřít");
        break;
    case SoundFailure::ServerSilent:
        reason = QStringLiteral("zvukový server neodpovídá");
        break;
    case SoundFailure::TransferFailed:
        reason = QStringLiteral("chyba při přenosu zvuku do zařízení");
        break;
    case SoundFailure::ModuleMissing:
        reason = QStringLiteral("zvukový modul programu nelze načíst");
        break;
    }
    return QStringLiteral("Zvuk nelze přehrát: ") + reason;
}
