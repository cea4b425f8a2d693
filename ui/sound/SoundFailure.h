// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Why the graphs cannot be heard, as far as the program can tell.
enum class SoundFailure {
    NoDevice,       // no sound server, or one without an output
    FormatRefused,  // the output takes no 16-bit stereo at 48 kHz
    DeviceWontOpen, // the output is there but refuses a stream
    ServerSilent,   // the sound server went away or stopped answering
    TransferFailed, // the samples could not be handed to the server
};

// What the user is told: "Zvuk nelze přehrát: " and the reason in Czech, with no full stop, as
// the program's other messages have none.
QString soundFailureText(SoundFailure failure);
