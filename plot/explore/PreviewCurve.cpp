// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/explore/PreviewCurve.h"

#include "plot/drawing/CurveRows.h"

#include <algorithm>
#include <cmath>

namespace plot {
namespace {

// The dash or gap that the pieces of the polyline fall into, walking away from the y axis.
class DashWalk
{
public:
    DashWalk(double dash, double gap)
        : m_dash(dash)
        , m_gap(gap)
        , m_length(dash / 2) // the dash on the axis's column reaches as far either side
    {}

    // Whether a piece of this length is drawn.
    bool drawn(double length)
    {
        if (m_inGap) {
            if (m_length + length <= m_gap) {
                m_length += length;
                return false;
            }
            m_inGap = false;
            m_length = 0;
        }
        m_length += length;
        if (m_length >= m_dash) {
            m_inGap = true;
            m_length = 0;
        }
        return true;
    }

private:
    double m_dash;
    double m_gap;
    double m_length;
    bool m_inGap = false;
};

} // namespace

std::vector<DashRun> dashRuns(const std::vector<std::optional<int>> &rows, const Frame &frame)
{
    const int columns = int(rows.size());
    if (columns < 2)
        return {};
    // Piece i joins column i to column i + 1; it is there where both have a point.
    std::vector<bool> drawn(std::size_t(columns - 1), false);
    const auto walk = [&](int piece, DashWalk &dashes) {
        const auto &from = rows[std::size_t(piece)];
        const auto &to = rows[std::size_t(piece) + 1];
        if (from && to)
            drawn[std::size_t(piece)] = dashes.drawn(std::hypot(1.0, double(*to - *from)));
    };
    const double dash = frame.scaled(PreviewDashLength);
    const double gap = frame.scaled(PreviewGapLength);
    const int axis = std::clamp(frame.cx, 0, columns - 1);
    DashWalk rightward(dash, gap);
    for (int piece = axis; piece < columns - 1; ++piece)
        walk(piece, rightward);
    DashWalk leftward(dash, gap);
    for (int piece = axis - 1; piece >= 0; --piece)
        walk(piece, leftward);

    std::vector<DashRun> runs;
    for (int piece = 0; piece < columns - 1; ++piece) {
        if (!drawn[std::size_t(piece)])
            continue;
        if (!runs.empty() && runs.back().last == piece)
            runs.back().last = piece + 1;
        else
            runs.push_back({piece, piece + 1});
    }
    return runs;
}

PreviewCurve previewCurve(const GraphParams &params, const Frame &frame)
{
    PreviewCurve preview;
    preview.params = params;
    preview.frame = frame;
    preview.rows.reserve(std::size_t(std::max(frame.W, 0)));
    for (int column = 0; column < frame.W; ++column)
        preview.rows.push_back(curveRow(params, frame, column));
    preview.dashes = dashRuns(preview.rows, frame);
    preview.penWidth = frame.scaled(CurvePenWidth);
    return preview;
}

SoundPlan previewSound(const PreviewCurve &preview)
{
    return SoundPlan({preview.params}, preview.frame);
}

} // namespace plot
