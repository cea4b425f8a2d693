// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/drawing/Rendering.h"

#include "plot/drawing/Colors.h"
#include "plot/drawing/CurveRows.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace plot {
namespace {

using Real = long double;

constexpr int TickHalfLength = 3;
constexpr int LabelFontSize = 10;

// Trunc(k * (H + 1) / (Ymax - Ymin)): how far above the x axis the tick of integer k lies.
// The product is taken in extended precision, so it cannot wrap; where it or the range
// overflows, the quotient is formed from halves first.
Real yTickOffset(Real k, const GraphParams &p, const Frame &frame)
{
    const Real product = k * (frame.H + 1);
    const Real range = p.Ymax - p.Ymin;
    if (std::isfinite(product) && std::isfinite(range))
        return truncl(product / range);
    return truncl((k / 2) / (p.Ymax / 2 - p.Ymin / 2) * (frame.H + 1));
}

void drawYTick(Canvas &canvas, const Frame &frame, std::int64_t offset)
{
    const int row = frame.cy - static_cast<int>(offset);
    const int half = frame.scaled(TickHalfLength);
    canvas.MoveTo(frame.cx - half, row);
    canvas.LineTo(frame.cx + half, row);
}

// A tick for every integer from Trunc(Ymin) to Trunc(Ymax). While the integers are no denser
// than two per row, each gets its own tick. Beyond that, consecutive integers lie less than
// half a row apart, so every row between the first tick and the last one has a tick: draw
// each of those rows once, and only where it can land on the bitmap. The pixels are the
// same; the cost no longer grows with the range.
void drawYTicks(Canvas &canvas, const GraphParams &p, const Frame &frame)
{
    const Real first = truncl(p.Ymin);
    const Real last = truncl(p.Ymax);
    if (last < first)
        return;
    if (last - first <= 2 * Real(frame.H + 1) && std::fabs(first) < 1e18L &&
        std::fabs(last) < 1e18L) {
        for (auto k = static_cast<std::int64_t>(first); k <= static_cast<std::int64_t>(last); ++k)
            drawYTick(canvas, frame, static_cast<std::int64_t>(yTickOffset(Real(k), p, frame)));
        return;
    }
    // Offsets of visible rows run from cy - (H - 1) (the bottom row) to cy (row 0).
    const Real lowest = std::max(yTickOffset(first, p, frame), Real(frame.cy - (frame.H - 1)));
    const Real highest = std::min(yTickOffset(last, p, frame), Real(frame.cy));
    if (!(lowest <= highest))
        return;
    for (auto d = static_cast<std::int64_t>(lowest); d <= static_cast<std::int64_t>(highest); ++d)
        drawYTick(canvas, frame, d);
}

// Xmax is at most 3, so there are at most seven of these.
void drawXTicks(Canvas &canvas, const GraphParams &p, const Frame &frame)
{
    const auto first = static_cast<std::int64_t>(truncl(p.Xmin));
    const auto last = static_cast<std::int64_t>(truncl(p.Xmax));
    const int half = frame.scaled(TickHalfLength);
    for (std::int64_t k = first; k <= last; ++k) {
        const auto d = static_cast<int>(truncl(Real(k * (frame.W - 1)) / (p.Xmax - p.Xmin)));
        canvas.MoveTo(frame.cx + d, frame.cy - half);
        canvas.LineTo(frame.cx + d, frame.cy + half);
    }
}

void drawCurve(Canvas &canvas, const GraphParams &p, const Frame &frame)
{
    bool penDown = false;
    for (int i = 0; i < frame.W; ++i) {
        const auto row = curveRow(p, frame, i);
        if (!row) {
            penDown = false; // a gap: the next point starts afresh
            continue;
        }
        if (penDown)
            canvas.LineTo(i, *row);
        else
            canvas.MoveTo(i, *row);
        penDown = true;
    }
}

// The offsets were made for text at scale 1; on a scaled screen they grow with the text, so
// that each label keeps its place beside the axes and stays whole inside the picture.
void drawLabels(Canvas &canvas, const LimitLabels &labels, const Frame &frame)
{
    const auto s = [&frame](int length) {
        return frame.scaled(length);
    };
    canvas.TextOut(s(5), frame.cy + s(5), labels[0]);
    canvas.TextOut(frame.W - s(14), frame.cy + s(5), labels[1]);
    canvas.TextOut(frame.cx + s(10), frame.H - s(16), labels[2]);
    canvas.TextOut(frame.cx + s(10), s(2), labels[3]);
    canvas.TextOut(frame.cx + s(5), frame.cy + s(5), "0");
    canvas.TextOut(frame.W - s(14), frame.cy - s(18), "x");
    canvas.TextOut(frame.cx - s(10), s(1), "y");
}

// The pen and font as every draw leaves them, also one cut short.
void leaveDrawingState(Canvas &canvas, std::optional<Rgb> graphColor)
{
    if (graphColor)
        canvas.setPenColor(*graphColor);
    canvas.setPenWidth(1);
    canvas.setFontSize(LabelFontSize);
    canvas.setFontColor(colors::Black);
}

} // namespace

void renderGraph(const GraphParams &params, const LimitLabels &labels, PlotArea &area,
                 std::int32_t &GraphCount)
{
    area.setVisible(true);
    Canvas &canvas = area.canvas();
    const Frame frame = Frame::of(area.width(), area.height(), area.scale());
    std::optional<Rgb> color;
    try {
        renderLabels(labels, canvas, frame);

        color = graphColor(GraphCount);
        canvas.setPenColor(*color);
        if (GraphCount < std::numeric_limits<std::int32_t>::max())
            ++GraphCount;
        canvas.setFontColor(colors::Black);

        canvas.MoveTo(0, frame.cy);
        for (int i = 0; i < frame.W; ++i)
            canvas.LineTo(i, frame.cy);
        canvas.MoveTo(frame.cx, 0);
        for (int i = 0; i <= frame.H + 1; ++i)
            canvas.LineTo(frame.cx, i);

        canvas.setPenWidth(frame.scaled(CurvePenWidth));
        drawCurve(canvas, params, frame);

        canvas.setPenWidth(1);
        canvas.setFontColor(colors::Black);
        drawXTicks(canvas, params, frame);
        drawYTicks(canvas, params, frame);
    } catch (...) {
        leaveDrawingState(canvas, color);
        throw;
    }
}

void renderLabels(const LimitLabels &labels, Canvas &canvas, const Frame &frame)
{
    canvas.setFontSize(LabelFontSize);
    drawLabels(canvas, labels, frame);
}

} // namespace plot
