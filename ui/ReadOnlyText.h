// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>

class QLineEdit;

// A read-only QLineEdit refuses the keyboard, but Qt still lets an assistive tool (a screen
// reader, a test driver over the accessibility bus) set, insert or delete its text. The limits
// that New input locks must reach the next draw exactly as the axes on the picture show them,
// so while one of these fields is read-only, any change to its text is put back at once.
void keepTextWhileReadOnly(std::initializer_list<QLineEdit *> fields);
