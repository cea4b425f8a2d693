// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>

class QLineEdit;

// Qt's own styles draw a read-only field exactly like an editable one, so the limits that
// New input locks would look as if they took typing. These fields show the colour of the
// window around them while they are read-only, as a locked field does on the desktop, and
// their usual white again once they are editable.
void showReadOnlyInWindowColour(std::initializer_list<QLineEdit *> fields);
