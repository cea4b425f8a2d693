// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

class QLineEdit;

// Entry fields whose read-only flag locks them as the desktop locks a field, whoever sets it:
// - Qt's own styles draw a read-only field exactly like an editable one, so the limits that
//   New input locks would look as if they took typing. A locked field wears the colour of the
//   window around it, and its usual white again once it is open.
// - A read-only QLineEdit refuses the keyboard, but Qt still lets an assistive tool (a screen
//   reader, a test driver over the accessibility bus) set, insert or delete its text. The
//   limits must reach the next draw exactly as the axes on the picture show them, so any
//   change to a locked field's text is put back at once.
void lockWhileReadOnly(std::span<QLineEdit *const> fields);
