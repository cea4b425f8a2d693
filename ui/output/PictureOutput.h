// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/output/PictureFormat.h"

#include "plot/picture/PictureRecord.h"

#include <QColor>
#include <QImage>
#include <QSize>

class PlotImage;
class QIODevice;
class QPagedPaintDevice;

// The picture taken out of the window: each output draws the record afresh through the canvas
// adapter the window draws through, so each shows what the window shows.

// What of the window the outputs follow.
struct PictureLook
{
    // The plotting area in device pixels, and device pixels to a pixel of the window's layout.
    QSize pixelSize{649, 441};
    qreal scale = 1;
    // The font colour the window's bitmap came with, which the labels of a first draw take.
    QColor fontColor = Qt::black;
    // The columns and rows at the area's right and bottom edges that the screen leaves out: at
    // a fractional scale the area's far edge may fall between two device pixels.
    QSize cutOff{0, 0};

    // The picture in pixels of the window's layout, as a 96-dpi screen shows it: the vector
    // outputs' own coordinates.
    QSize size() const;
    // The device pixels the screen shows, from the area's top left.
    QSize shownPixels() const { return pixelSize - cutOff; }

    static PictureLook of(const PlotImage &area);
};

// The picture as the screen shows it, pixel for pixel, in device pixels, marked to print at the
// size it has on a 96-dpi screen: the clipboard's image, and the PNG file's.
QImage pictureImage(const plot::PictureRecord &record, const PictureLook &look);

// Writes the picture to an open device:
// - PNG: pictureImage;
// - SVG: lines and text in the picture's own coordinates (its viewBox), cut at its edges (the
//   text by a clip path), with the picture's Czech description;
// - PDF: one page of the picture's size at 96 dpi, lines and text, no image.
// False when the device or the encoder refused.
bool writePicture(const plot::PictureRecord &record, const PictureLook &look, PictureFormat format,
                  QIODevice &out);

// Prints the picture as lines and text on a printer as the user has set it up: centred on the
// page, as large as its printable area allows, proportions kept. False when the printer
// refused to begin. The printer is a QPrinter (ui/output/PrintModule.h), named by its caller.
bool printPicture(const plot::PictureRecord &record, const PictureLook &look,
                  QPagedPaintDevice &printer);
