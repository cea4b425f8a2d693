// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Puts a top-level window, just built from its form, where the form says: at the point of its
// "screenPosition" property, and the form's size from edge to edge of its frame (Designer's
// geometry counts the client area). The frame is known only once the window manager has put
// one around the window; then the client area gives way, though never so far as to hide one of
// the controls laid out on `controls`. Without a window manager there is no frame, and the
// client area keeps the whole size.
void placeAsDescribed(QWidget &window, const QWidget &controls);
