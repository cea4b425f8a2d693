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

// The canvas operations drawn by a QPainter, as far as every device shares them: the state of
// the pen, brush and font, the current position, and the runs of steps gathered into
// polylines. Every output of the picture goes through here, so each shows what the window
// shows; two kinds of device differ only in how a run of steps and a label reach them, the
// seam below: the window's bitmap (ImageCanvas) and a device without pixels (VectorCanvas: an
// SVG or PDF file, a printer's page).
class PainterCanvas : public plot::Canvas
{
public:
    ~PainterCanvas() override;

    // Starts painting, as the first operation would; false where the device refuses, as a
    // printer or a file that cannot be opened does.
    bool begin();
    // Draws what is pending and lets the device go: a file or a print job is complete only
    // then.
    void end();

    void MoveTo(int x, int y) final;
    void LineTo(int x, int y) final;
    void TextOut(int x, int y, std::string_view text) final;
    void FillRect(const plot::Rect &rect) final;

    void setPenColor(plot::Rgb color) final;
    void setPenWidth(int width) final;
    void setFontSize(int points) final;
    void setFontColor(plot::Rgb color) final;
    void setBrushColor(plot::Rgb color) final;

    // The face the labels are measured in, as the window's font names it.
    static QFont windowFace();

protected:
    // The picture is `pictureSize` canvas pixels; text is sized for `textScale` canvas pixels to
    // a pixel of the window's layout. Starts with pen black, width 1, solid, cosmetic as asked;
    // brush white; labels in `font` and `fontColor`.
    PainterCanvas(QSize pictureSize, const QFont &font, QColor fontColor, qreal textScale,
                  bool cosmeticPen);

    // The device's side. Begins `painter` on the device; false where it refuses.
    virtual bool beginPainting(QPainter &painter) = 0;
    // Draws one run of steps, each starting where the last one left off, in the pen.
    virtual void drawSteps(QPainter &painter, const QPolygon &steps) = 0;
    // Writes a label with its top left at (x, y) on a box of the brush colour, as far as it
    // reaches the picture; returns its advance in canvas pixels. Draws the pending steps before
    // it paints, and leaves the painter with the pen.
    virtual qint64 drawText(int x, int y, const QString &text) = 0;

    QPainter &painter();
    void drawPendingSteps();
    const QPen &pen() const { return m_pen; }
    const QFont &font() const { return m_font; }
    QColor fontColor() const { return m_fontColor; }
    QColor brushColor() const { return m_brushColor; }
    QRect pictureRect() const { return {QPoint(), m_pictureSize}; }

private:
    const QSize m_pictureSize;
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
