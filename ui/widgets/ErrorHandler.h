// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <exception>
#include <utility>

// The general error handler: a fault that escapes a command is shown in an error box and
// the event loop goes on; whatever the command had changed before the fault stays changed.

// The text as the box shows it: a full stop is added when the last character comes after
// "." in character order (a letter or a digit, say), and not after ".", "!", ")" or a space.
QString faultMessage(const QString &text);

// The error box: the message, an error icon, one "OK" button, the application title as its
// caption, in the middle of the screen. Returns when the user dismisses it.
void showFault(const QString &text);
void showFault(const std::exception &fault);
void showUnknownFault();

// Runs one command of a window. Every slot goes through here, so that a fault is caught in
// our own frames: Qt is built without exceptions, and one must never unwind through it.
template<typename Command>
void runCommand(Command &&command) noexcept
{
    try {
        std::forward<Command>(command)();
    } catch (const std::exception &fault) {
        showFault(fault);
    } catch (...) {
        showUnknownFault();
    }
}
