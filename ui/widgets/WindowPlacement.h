// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Puts a top-level window, just built from its form, where the form says: at the point of its
// "screenPosition" property, and the form's size from edge to edge of its frame (Designer's
// geometry counts the client area). The frame is known only once the window manager has put
// one around the window; then the client area gives way, though never so far as to hide one of
// the controls laid out on `controls`. Without a window manager there is no frame, and the
// client area keeps the whole size.
void placeAsDescribed(QWidget &window, const QWidget &controls);

// Where a window whose frame measures `outerSize` goes beside the window framed by `mainFrame`,
// on a screen that leaves `available` to windows: to its right where there is room, else to its
// left, else against the screen's right edge over it; level with its top as far as the screen
// allows. The point is the top left corner of the frame, as QWidget::move() takes it.
QPoint positionBeside(const QRect &mainFrame, QSize outerSize, const QRect &available);
