// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QSize>
#include <QString>

class QWidget;

// What our window descriptions say that Designer's format cannot hold: fonts by pixel height,
// a face where MS Sans Serif is missing, and an outer size that counts the frame.

// Lets "MS Sans Serif" find a narrow face of similar build where it is missing, as it is
// everywhere but Windows. Call before the first window is built from its description.
void useStandInsForMsSansSerif();

// Designer's font element knows only point sizes, and the layouts were drawn in pixel heights,
// which on a scaled screen grow with the positions.
void setPixelHeight(QWidget *widget, int pixels);

// The font narrowed just enough for `text` to keep within `room` pixels: the layouts were
// measured in MS Sans Serif, and the faces that stand in for it run wider. The first guesses
// are measured at `measuredAt` pixels, best a size of this face that is in use anyway.
QFont narrowedToFit(QFont font, const QString &text, int room, int measuredAt);

// Puts a top-level window, just built from its form, where the form says: at the point of its
// "screenPosition" property, and the form's size from edge to edge of its frame (Designer's
// geometry counts the client area). The frame is known only once the window manager has put
// one around the window; then the client area gives way, though never so far as to hide one of
// the controls laid out on `controls`. Without a window manager there is no frame, and the
// client area keeps the whole size.
void placeAsDescribed(QWidget &window, const QWidget &controls);
