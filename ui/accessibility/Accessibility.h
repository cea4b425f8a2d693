// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How our own widgets present themselves to assistive tools (screen readers) where Qt's own
// presentation falls short. Installed once at start-up, before the first window.
void installAccessibility();
