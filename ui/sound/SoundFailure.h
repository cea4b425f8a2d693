// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Why the graphs cannot be heard, as far as the program can tell.
enum class SoundFailure {
    NoDevice,       // no sound server, or one without an output
    FormatRefused,  // the output takes none of the samples the program makes
    DeviceWontOpen, // the output is there but refuses a stream
    ServerSilent,   // the sound server went away or stopped answering
    TransferFailed, // the samples could not be handed to the server
    ModuleMissing,  // the program's sound module, or a library it needs, could not be loaded
};

// What the user is told, in Czech: that the sound cannot be played, and why, in words the user
// can act on. No full stop, as the program's other messages have none.
QString soundFailureText(SoundFailure failure);
