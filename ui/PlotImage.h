#pragma once

#include "ImageCanvas.h"
#include "plot/PlotArea.h"

#include <QImage>
#include <QWidget>

#include <optional>

// The plotting area `obrazek`: shows its bitmap and nothing else. The bitmap comes into
// being at its first use; until then, and while hidden, the window shows through.
// Its size for the plot is counted in device pixels, so that on a scaled screen the frame
// grows with the window and a one-pixel line stays one crisp screen pixel wide.
class PlotImage : public QWidget, public plot::PlotArea
{
    Q_OBJECT

public:
    explicit PlotImage(QWidget *parent = nullptr);

    // The current size in device pixels (these hide QWidget's logical width and height).
    int width() const override;
    int height() const override;
    void setVisible(bool visible) override;
    // The bitmap, white and at the area's current size on first use; every hand-out
    // schedules a repaint, so the screen shows a draw as soon as its command returns.
    plot::Canvas &canvas() override;

    // Repaints at once rather than at the next turn of the event loop.
    void Refresh();

    // The picture drawn so far; null before the bitmap's first use.
    QImage image() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize sizeInPixels() const;

    std::optional<ImageCanvas> m_canvas;
};
