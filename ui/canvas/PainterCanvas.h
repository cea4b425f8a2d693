// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/drawing/Canvas.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QPolygon>
#include <QSize>
#include <QTransform>

class QPaintDevice;

// The canvas operations drawn by a QPainter onto any paint device: the window's bitmap, a copy
// of it, an SVG or PDF file, a printer's page. Every output of the picture goes through here,
// so each shows what the window shows.
class PainterCanvas : public plot::Canvas
{
public:
    enum class Surface {
        // The device's own pixels, one to a canvas pixel, as the window shows them: a
        // cosmetic one-pixel pen that stays one crisp pixel; the device clips at its edges.
        Bitmap,
        // No pixels: a canvas pixel is the unit square below and right of its coordinates, and
        // the picture is mapped onto the device by a transform. Lines are geometry of the
        // pen's width in canvas pixels, which grows with the picture (a cosmetic pen would be a
        // hairline on paper), cut at the picture's edges by hand; labels are text, whole
        // characters only.
        Vector,
    };

    // The picture is `pictureSize` canvas pixels; text is sized for `textScale` canvas pixels
    // to a pixel of the window's layout. Starts with pen black, width 1, solid; brush white;
    // font "MS Sans Serif" in `fontColor`. A Vector surface is painted white when it begins.
    PainterCanvas(QPaintDevice &device, Surface surface, QSize pictureSize, QColor fontColor,
                  qreal textScale = 1.0, const QTransform &toDevice = {});
    ~PainterCanvas() override;

    // Starts painting, as the first operation would; false where the device refuses, as a
    // printer or a file that cannot be opened does. A Vector device begins only once.
    bool begin();
    // Draws what is pending and lets the device go: a file or a print job is complete only
    // then. A Bitmap canvas begins again at the next operation.
    void end();

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, std::string_view text) override;
    void FillRect(const plot::Rect &rect) override;

    void setPenColor(plot::Rgb color) override;
    void setPenWidth(int width) override;
    void setFontSize(int points) override;
    void setFontColor(plot::Rgb color) override;
    void setBrushColor(plot::Rgb color) override;

private:
    QPainter &painter();
    void drawPendingSteps();
    void drawBitmapText(int x, int y, const QString &text);
    void drawVectorText(int x, int y, const QString &text);
    QRect pictureRect() const { return {QPoint(), m_pictureSize}; }

    QPaintDevice &m_device;
    const Surface m_surface;
    const QSize m_pictureSize;
    const QTransform m_toDevice;
    bool m_begun = false;
    // Open from the first operation until end(): a painter keeps writing into the pixels it
    // began on, which a copy of a bitmap handed out meanwhile would share.
    QPainter m_painter;
    QPen m_pen;
    QFont m_font;
    QColor m_fontColor;
    QColor m_brushColor;
    qreal m_textScale; // text is sized for it, the lines keep to the canvas pixels
    QPoint m_position;
    // Steps not drawn yet: one polyline, drawn before anything else is.
    QPolygon m_pendingSteps;
};
