// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// After every modal window of the program (a dialog, a message box, the about window) the
// window it was opened from is active again, with the keyboard in the control that had it, as
// the user left it. Installed once at start-up, before the first window.
void installFocusAfterDialogs();
