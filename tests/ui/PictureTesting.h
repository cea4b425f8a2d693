// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Helpers for the tests of the picture's outputs: the window's side of the picture, the tools
// that read the files from outside, and pictures compared pixel by pixel.

#include "Fakes.h"

#include "plot/picture/Picture.h"
#include "plot/picture/PictureRecord.h"
#include "ui/canvas/PlotImage.h"
#include "ui/canvas/PlotImageArea.h"

#include <QFontMetrics>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <array>
#include <string>

namespace testing {

// The plotting area and the picture, as the main window keeps them: the draw as
// TForm1::Button1Click runs it, Mazání as TForm1::Button4Click.
struct WindowPicture
{
    PlotImage area;
    fakes::Form form;
    plot::Picture picture;
    // What the outputs are made from.
    const plot::PictureRecord &record = picture.record();

    WindowPicture()
    {
        area.setGeometry(40, 40, 649, 441);
        area.setEnabled(false); // as on the main window
    }

    // False when the input was turned down.
    bool draw(const std::string &a, const std::string &xMin = "-3", const std::string &xMax = "3",
              const std::string &yMin = "-10", const std::string &yMax = "10")
    {
        form.setTexts(a, xMin, xMax, yMin, yMax);
        PlotImageArea plotArea(area);
        return picture.draw(form.fields(), form.messageBox, plotArea);
    }

    void erase()
    {
        // The main window's outer size, in the bitmap's pixels.
        const QSize outer = QSize(800, 569) * area.devicePixelRatio();
        PlotImageArea plotArea(area);
        picture.erase(plotArea, {0, 0, outer.width(), outer.height()});
    }
};

// Runs one of the tools that read the files from outside; its output, or a failed check.
inline bool runTool(const QString &program, const QStringList &arguments, QByteArray &output,
                    const char *package)
{
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("%1 is missing: scripts/install-deps.sh test "
                                               "installs %2")
                                    .arg(program, QLatin1String(package))),
                     __FILE__, __LINE__);
        return false;
    }
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        QTest::qFail(qPrintable(program + QStringLiteral(" failed: ") +
                                QString::fromLocal8Bit(process.readAllStandardError())),
                     __FILE__, __LINE__);
        return false;
    }
    output = process.readAllStandardOutput();
    return true;
}

// Where the labels of the record sit, each a little larger than its box, where another
// renderer's text may differ from Qt's: the text the draws wrote, and their places.
struct LabelPlace
{
    QString text;
    QRect box;
};

inline QList<LabelPlace> labelPlaces(const plot::PictureRecord &record)
{
    fakes::PlotArea recorded;
    plot::replayPicture(record, recorded);
    QFont font(QStringLiteral("MS Sans Serif"));
    QList<LabelPlace> places;
    for (const fakes::Call &call : recorded.recorder.calls) {
        if (call.op != fakes::Op::TextOut)
            continue;
        font.setPixelSize(qRound(call.state.fontSize * 96 / 72.0));
        const QFontMetrics metrics(font);
        const QString text = QString::fromStdString(call.text);
        places.append(
            {text, QRect(call.x, call.y, metrics.horizontalAdvance(text), metrics.height())});
    }
    return places;
}

// A pixel with ink on it: distinctly away from white in some channel.
inline bool inked(QRgb pixel)
{
    return std::max({255 - qRed(pixel), 255 - qGreen(pixel), 255 - qBlue(pixel)}) > 80;
}

// The inked pixels of `a` outside `masked` that have no inked pixel of `b` within one pixel.
inline QList<QPoint> unmatchedInk(const QImage &a, const QImage &b, const QList<QRect> &masked)
{
    QList<QPoint> unmatched;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!inked(a.pixel(x, y)) ||
                std::any_of(masked.begin(), masked.end(),
                            [&](const QRect &r) { return r.contains(x, y); }))
                continue;
            bool matched = false;
            for (int dy = -1; dy <= 1 && !matched; ++dy)
                for (int dx = -1; dx <= 1 && !matched; ++dx)
                    matched = b.rect().contains(x + dx, y + dy) && inked(b.pixel(x + dx, y + dy));
            if (!matched)
                unmatched.append(QPoint(x, y));
        }
    return unmatched;
}

inline QString describe(const QList<QPoint> &pixels)
{
    QStringList shown;
    for (qsizetype i = 0; i < std::min<qsizetype>(pixels.size(), 8); ++i)
        shown << QStringLiteral("(%1, %2)").arg(pixels[i].x()).arg(pixels[i].y());
    return QStringLiteral("%1 pixels, such as %2").arg(pixels.size()).arg(shown.join(", "));
}

} // namespace testing
