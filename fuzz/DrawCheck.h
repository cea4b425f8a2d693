// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Fakes.h"

#include "plot/input/GraphParams.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzing {

using fakes::CanvasState;
using fakes::Op;

struct Point
{
    int x;
    int y;
    friend bool operator==(Point, Point) = default;
};

// Everything one accepted draw must hand the canvas, worked out from the numbers, the area's
// size and the rules of the drawing sequence; checked call by call.
class DrawCheck
{
public:
    // `texts` are those of Edit1, Edit4, Edit5, Edit6 and Edit7.
    DrawCheck(int width, int height, const plot::GraphParams &params,
              const std::array<std::string, 5> &texts, std::int32_t GraphCount,
              bool firstOnThisCanvas);

    // At most: 7 labels, the x axis (W + 1 calls), the y axis (H + 3), one curve point per
    // column (W), seven x ticks and at most 2 (H + 1) + 1 y ticks, two calls a tick:
    // 2 W + 5 H + 31 in all, whatever the numbers.
    long maxCalls() const
    {
        return 7 + (m_W + 1) + (m_H + 3) + m_W + 2 * 7 + 2 * (2 * (m_H + 1) + 1);
    }

    // Every call on the canvas while the draw is under way.
    void onCall(const fakes::Call &call);
    // The draw has returned: everything planned was drawn, and the pen and font are left as
    // every completed draw leaves them.
    void finish(const CanvasState &s);

private:
    enum class Phase { Labels, XAxis, YAxis, Curve, Ticks };

    void requirePen(const CanvasState &s, int width, const char *what) const;
    void label(Op op, Point at, std::string_view text, const CanvasState &s);
    void axis(Op op, Point at, const CanvasState &s);
    bool hasCurvePoint(int i) const;
    std::optional<int> rowByTheRules(int i) const;
    void requireGapsBefore(int column);
    void curvePoint(Op op, Point at, const CanvasState &s);
    void endCurve() { requireGapsBefore(m_W); }
    void planTicks();
    void tick(Op op, Point at, const CanvasState &s);
    void next(Phase phase)
    {
        m_phase = phase;
        m_index = 0;
    }

    const int m_W, m_H, m_cx, m_cy;
    const plot::GraphParams m_p;
    const plot::Rgb m_color;
    const bool m_labelsInWindowText;

    struct Label
    {
        Point at;
        std::string text;
    };
    std::array<Label, 7> m_labels;
    std::vector<Point> m_xTicks; // where each MoveTo goes
    std::vector<int> m_yTicks;   // rows
    bool m_yTicksKnown = true;

    Phase m_phase = Phase::Labels;
    long m_calls = 0;
    int m_index = 0;
    int m_lastColumn = -1;
    int m_lastRow = 0;
    std::optional<Point> m_pendingMove;
    std::size_t m_nextXTick = 0;
    std::size_t m_nextYTick = 0;
    int m_lastYTickRow = 0;
};

} // namespace fuzzing
