// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/canvas/ImageCanvas.h"

#include <QImage>
#include <QWidget>

#include <optional>

class PlotImageOverlay;

// The plotting area `obrazek`: owns the picture and shows it, nothing else. The bitmap comes
// into being at its first use; until then, and while hidden, the window shows through.
// The bitmap counts device pixels, so that on a scaled screen the picture grows with the
// window and a one-pixel line stays one crisp screen pixel wide.
class PlotImage : public QWidget
{
    Q_OBJECT

public:
    explicit PlotImage(QWidget *parent = nullptr);

    // The area's current size in device pixels: the size of a bitmap made now.
    QSize sizeInPixels() const;
    // How much of that the screen shows, from the top left: at a fractional scale, a column or
    // a row less where the area's far edge falls between two device pixels.
    QSize shownSizeInPixels() const;
    // The bitmap, white and at the area's current size on first use. Every hand-out schedules
    // a repaint, so the screen shows a draw as soon as its command returns.
    ImageCanvas &canvas();
    // Repaints at once rather than at the next turn of the event loop.
    void Refresh();

    // The picture drawn so far; null before the bitmap's first use.
    QImage image();
    // The font colour the bitmap came with, which the labels of a first draw take: the window's
    // text colour when the bitmap came into being, or, before that, as it is now.
    QColor canvasFontColor() const;

    // Shown over the picture until set to none; the overlay outlives its setting. Repaints at
    // the next turn of the event loop, as update() does whenever the overlay changes.
    void setOverlay(const PlotImageOverlay *overlay);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor windowTextColor() const;

    std::optional<ImageCanvas> m_canvas;
    QColor m_canvasFontColor;
    const PlotImageOverlay *m_overlay = nullptr;
};
