// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPolygon>
#include <QPolygonF>
#include <QRectF>

// A run of pen steps as geometry for a device without pixels: what the bitmap paints, with each
// pixel taken as the unit square below and right of its coordinates, and cut at the picture's
// edges as a clip path would cut it. Qt's SVG generator drops clip paths, and a curve's step to
// a row four million rows away must not reach the file.
struct VectorStroke
{
    // Stretches whose stroke lies wholly inside the picture: to be drawn with the pen.
    QList<QPolygonF> lines;
    // What lies inside the picture of the steps that reach its edge: to be filled in the pen's
    // colour, with no outline.
    QList<QPolygonF> areas;
};

// The pen's width in pixels; its ends flat (one-pixel lines, which leave out their last pixel)
// or round (the curve's wider pen). Steps that continue one another in a straight line are
// joined into one, so an axis drawn a pixel at a time becomes a single line.
VectorStroke vectorStroke(const QPolygon &points, int penWidth, bool roundEnds,
                          const QRectF &picture);
