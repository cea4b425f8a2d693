// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the window "Zkoumat základ", whose frame measures `outerSize`, goes on a screen that
// leaves `available` to windows: beside the main window framed by `mainFrame`, to its right,
// else to its left, level with its top as far as the screen allows; else below it, else above
// it, level with its left edge. Where the screen has no room for any of these, over the main
// window but clear of its `picture`: to the picture's right, left, below or above it; and where
// even that cannot be, in the screen's corner that hides least of the picture. The preview is
// drawn over the picture, so the window never covers it where the screen allows. All in the
// screen's coordinates; the point is the top left corner of the frame, as QWidget::move()
// takes it.
QPoint explorerPosition(const QRect &mainFrame, const QRect &picture, QSize outerSize,
                        const QRect &available);
