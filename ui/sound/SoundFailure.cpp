// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/sound/SoundFailure.h"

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
    }
    return QStringLiteral("Zvuk nelze přehrát: ") + reason;
}
