// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QPainter;

// What the plotting area shows over its picture on the screen alone (the base explorer's
// preview): painted over the bitmap at each paint, never into it, so that neither the picture
// nor anything made from its record holds it.
class PlotImageOverlay
{
public:
    virtual ~PlotImageOverlay() = default;
    // The painter counts the bitmap's own pixels, the coordinates of the canvas.
    virtual void paint(QPainter &painter) const = 0;
};
