// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/output/PictureOutput.h"

#include "ui/canvas/ImageCanvas.h"
#include "ui/canvas/PlotImage.h"
#include "ui/canvas/VectorCanvas.h"

#include "plot/drawing/PlotArea.h"
#include "plot/picture/PictureDescription.h"

#include <QBuffer>
#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>

namespace {

constexpr int ScreenDpi = 96;
constexpr qreal MetresPerInch = 0.0254;

// The window's heading, which names the picture in a file's title.
QString heading()
{
    return QStringLiteral("Graf exponenciální funkce y=a^x");
}

// A plotting area of the window's size and scale with a canvas of its own, which the record
// is drawn on afresh.
class OutputArea : public plot::PlotArea
{
public:
    OutputArea(plot::Canvas &canvas, QSize size, qreal scale)
        : m_canvas(canvas)
        , m_size(size)
        , m_scale(scale)
    {}

    int width() const override { return m_size.width(); }
    int height() const override { return m_size.height(); }
    double scale() const override { return m_scale; }
    void setVisible(bool) override {}
    plot::Canvas &canvas() override { return m_canvas; }

private:
    plot::Canvas &m_canvas;
    QSize m_size;
    qreal m_scale;
};

// Lines and text in the picture's own coordinates, one to a pixel of the window's layout.
bool drawAsVectors(const plot::PictureRecord &record, const PictureLook &look, QPaintDevice &device,
                   const QTransform &toDevice)
{
    VectorCanvas canvas(device, look.size(), look.fontColor, toDevice);
    if (!canvas.begin())
        return false;
    OutputArea area(canvas, look.size(), 1);
    plot::replayPicture(record, area);
    canvas.end();
    return true;
}

bool writePng(const plot::PictureRecord &record, const PictureLook &look, QIODevice &out)
{
    return pictureImage(record, look).save(&out, "PNG");
}

// Qt 6.4's generator writes no clip, which the labels need where they cross the picture's edge:
// the picture's rectangle goes into the definitions, which it leaves empty, as a clip path
// around everything drawn. A viewer clips at the file's own viewport too, but not where the
// file is placed in a larger frame.
QByteArray clippedToThePicture(QByteArray svg, QSize size)
{
    const QByteArray definitionsEnd = "</defs>";
    const qsizetype definitions = svg.indexOf(definitionsEnd);
    const qsizetype end = svg.lastIndexOf("</svg>");
    if (definitions < 0 || end < definitions)
        return svg;
    svg.insert(end, "</g>\n");
    svg.insert(definitions + definitionsEnd.size(), "\n<g clip-path=\"url(#picture)\">");
    svg.insert(definitions, QStringLiteral("<clipPath id=\"picture\"><rect width=\"%1\" "
                                           "height=\"%2\"/></clipPath>\n")
                                .arg(size.width())
                                .arg(size.height())
                                .toUtf8());
    return svg;
}

bool writeSvg(const plot::PictureRecord &record, const PictureLook &look, QIODevice &out)
{
    QBuffer generated;
    generated.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&generated);
    svg.setSize(look.size());
    svg.setViewBox(QRect(QPoint(), look.size()));
    svg.setResolution(ScreenDpi);
    svg.setTitle(heading());
    // Qt 6.4 writes the description into the file as it gets it, markup and all.
    svg.setDescription(QString::fromStdString(plot::describePicture(record)).toHtmlEscaped());
    if (!drawAsVectors(record, look, svg, {}))
        return false;
    const QByteArray bytes = clippedToThePicture(generated.data(), look.size());
    return out.write(bytes) == bytes.size();
}

bool writePdf(const plot::PictureRecord &record, const PictureLook &look, QIODevice &out)
{
    QPdfWriter pdf(&out);
    pdf.setResolution(ScreenDpi);
    // The page is the picture's size at ScreenDpi, so that a viewer at 100 % shows it as the
    // window does. PDF counts a page in whole points, which rounds it by less than half
    // a point, too little to see; the picture itself keeps its size.
    const QPageSize page(QSizeF(look.size()) / ScreenDpi, QPageSize::Inch, QString(),
                         QPageSize::ExactMatch);
    pdf.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF()));
    pdf.setTitle(heading());
    pdf.setCreator(QStringLiteral("Krivkomer"));
    return drawAsVectors(record, look, pdf, {});
}

} // namespace

QSize PictureLook::size() const
{
    return (QSizeF(pixelSize) / scale).toSize();
}

PictureLook PictureLook::of(const PlotImage &area)
{
    const QSize pixels = area.sizeInPixels();
    return {pixels, area.devicePixelRatio(), area.canvasFontColor(),
            pixels - area.shownSizeInPixels()};
}

QImage pictureImage(const plot::PictureRecord &record, const PictureLook &look)
{
    ImageCanvas canvas(look.pixelSize, look.fontColor, look.scale);
    OutputArea area(canvas, look.pixelSize, look.scale);
    plot::replayPicture(record, area);
    QImage image = canvas.image();
    if (look.shownPixels() != look.pixelSize)
        image = image.copy(QRect(QPoint(), look.shownPixels()));
    // As many pixels to the metre as make the picture, at any scale of the screen, as wide as
    // the window shows it on a screen of ScreenDpi: a document that takes it in, copied or
    // saved, gives it the size the user saw rather than one that grows with the scale.
    const qreal widthInMetres = qreal(look.size().width()) / ScreenDpi * MetresPerInch;
    const int dotsPerMetre = qRound(look.pixelSize.width() / widthInMetres);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

bool writePicture(const plot::PictureRecord &record, const PictureLook &look, PictureFormat format,
                  QIODevice &out)
{
    switch (format) {
    case PictureFormat::Png:
        return writePng(record, look, out);
    case PictureFormat::Svg:
        return writeSvg(record, look, out);
    case PictureFormat::Pdf:
        return writePdf(record, look, out);
    }
    return false;
}

bool printPicture(const plot::PictureRecord &record, const PictureLook &look,
                  QPagedPaintDevice &printer)
{
    const QSizeF size(look.size());
    // What QPrinter's paperRect() and pageRect() give in device pixels, from the layout alone.
    const QPageLayout layout = printer.pageLayout();
    const int resolution = printer.logicalDpiX();
    const QRectF paper = layout.fullRectPixels(resolution);
    const QRectF printable = layout.paintRectPixels(resolution);
    const qreal scale =
        std::min(printable.width() / size.width(), printable.height() / size.height());
    QRectF placed(QPointF(), size * scale);
    placed.moveCenter(paper.center());
    // Where the margins differ, centred on the paper may reach past the printable area.
    placed.moveLeft(
        std::max(printable.left(), std::min(placed.left(), printable.right() - placed.width())));
    placed.moveTop(
        std::max(printable.top(), std::min(placed.top(), printable.bottom() - placed.height())));
    // The painter counts from the printable area's corner, or on a full page from the paper's.
    placed.translate(
        -(layout.mode() == QPageLayout::FullPageMode ? paper.topLeft() : printable.topLeft()));
    return drawAsVectors(
        record, look, printer,
        QTransform::fromTranslate(placed.left(), placed.top()).scale(scale, scale));
}
