// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundFailure.h"

// Builds the message from a fixed prefix and one reason per failure kind: ServerSilent, for
// instance, gives "Zvuk nelze přehrát: zvukový server neodpovídá". A value outside the named cases
// leaves the reason empty, and only the prefix is returned.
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

// Maps a sink error to a failure kind, or to nothing while the sound can go on.
std::optional<SoundFailure> soundFailureOf(QAudio::Error error)
{
    switch (error) {
    case QAudio::NoError:
    case QAudio::UnderrunError:
        // An underrun only means the sink briefly ran short of samples, so it is no failure.
        return std::nullopt;
    case QAudio::OpenError:
        return SoundFailure::DeviceWontOpen;
    case QAudio::IOError:
        return SoundFailure::TransferFailed;
    case QAudio::FatalError:
        // Qt's PulseAudio backend says this when it has no connection to the server, or loses it.
        return SoundFailure::ServerSilent;
    }
    // Reached only by a value the switch does not name, which still counts as a failure rather
    // than as playing on.
    return SoundFailure::ServerSilent;
}
