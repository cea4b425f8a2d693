// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>

class QLineEdit;

// Entry fields that look locked while they are read-only, whoever sets the flag: Qt's own styles
// draw a read-only field exactly like an editable one, so the limits that New input locks would
// look as if they took typing. A locked field wears the colour of the window around it, and its
// usual white again once it is open. (Its text is kept from the keyboard by Qt, and from
// assistive tools by AccessibleLineEdit.)
void lockWhileReadOnly(std::span<QLineEdit *const> fields);
