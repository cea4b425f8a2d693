// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/canvas/PainterCanvas.h"

#include <QColor>
#include <QSize>
#include <QTransform>

class QPaintDevice;

// The canvas on a device without pixels: an SVG or PDF file, a printer's page. A canvas pixel
// is the unit square below and right of its coordinates, one to a pixel of the window's layout,
// and the picture is mapped onto the device by a transform. Lines are geometry of the pen's
// width in canvas pixels, which grows with the picture (a cosmetic pen would be a hairline on
// paper), cut at the picture's edges by hand; labels are text, whole characters only, cut at
// the picture's edges mid-character as the window's bitmap cuts them.
class VectorCanvas : public PainterCanvas
{
public:
    // The picture is `pictureSize` canvas pixels, drawn through `toDevice`; pen black, width 1,
    // solid; brush white; the labels' face in `fontColor`. The device is painted white when the
    // canvas begins, which it does only once: a file or a print job is complete at end().
    VectorCanvas(QPaintDevice &device, QSize pictureSize, QColor fontColor,
                 const QTransform &toDevice = {});
    ~VectorCanvas() override;

private:
    bool beginPainting(QPainter &painter) override;
    void drawSteps(QPainter &painter, const QPolygon &steps) override;
    qint64 drawText(int x, int y, const QString &text) override;

    QPaintDevice &m_device;
    const QTransform m_toDevice;
    bool m_begun = false;
};
