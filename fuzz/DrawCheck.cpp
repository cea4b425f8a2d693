// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrawCheck.h"

#include "Failure.h"

#include "CurveByTheRules.h"

#include "plot/drawing/Colors.h"
// Only for OffPictureRows: how far off the picture a far curve point is clamped is the drawing's
// own choice, which no pixel shows, so the check takes it from there rather than stating it.
#include "plot/drawing/Frame.h"

#include <algorithm>
#include <cmath>

namespace fuzzing {
namespace {

using Real = long double;
using plot::Rgb;

constexpr int LabelFontSize = 10;
constexpr int TickHalfLength = 3;
constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};

// Where things go, stated from what the picture of 649 x 441 at scale 1 must show rather than
// from the drawing code, so that a slip made there cannot hide here as well.
//
// The axes cross at the middle column, W div 2 (the right one of two for an even width), and one
// row below the middle row, H div 2 + 1: at 649 x 441, column 324 and row 221.
constexpr int yAxisColumn(int width)
{
    return width / 2;
}
constexpr int xAxisRow(int height)
{
    return height / 2 + 1;
}
static_assert(yAxisColumn(649) == 324 && xAxisRow(441) == 221);

// Each label hangs on an edge of the picture or on an axis, across and down, and keeps its
// distance from them at every size: the table's corner (the text's top left) less the place of
// what it hangs on at 649 x 441, added to that place in the picture at hand. At a scale s the
// distances would be s times these, rounded; the fuzzer draws at scale 1.
enum class Across { LeftEdge, YAxis, RightEdge };
enum class Down { TopEdge, XAxis, BottomEdge };

struct LabelRule
{
    Point at649x441;
    Across across;
    Down down;
};

// In the order they are drawn: Xmin, Xmax, Ymin, Ymax, "0", "x", "y".
constexpr std::array<LabelRule, 7> LabelRules = {{
    {{5, 226}, Across::LeftEdge, Down::XAxis},
    {{635, 226}, Across::RightEdge, Down::XAxis},
    {{334, 425}, Across::YAxis, Down::BottomEdge},
    {{334, 2}, Across::YAxis, Down::TopEdge},
    {{329, 226}, Across::YAxis, Down::XAxis},
    {{635, 203}, Across::RightEdge, Down::XAxis},
    {{314, 1}, Across::YAxis, Down::TopEdge},
}};

constexpr int column(Across across, int width)
{
    switch (across) {
    case Across::LeftEdge:
        return 0;
    case Across::YAxis:
        return yAxisColumn(width);
    case Across::RightEdge:
        break;
    }
    return width;
}

constexpr int row(Down down, int height)
{
    switch (down) {
    case Down::TopEdge:
        return 0;
    case Down::XAxis:
        return xAxisRow(height);
    case Down::BottomEdge:
        break;
    }
    return height;
}

constexpr Point labelCorner(const LabelRule &rule, int width, int height)
{
    return {rule.at649x441.x - column(rule.across, 649) + column(rule.across, width),
            rule.at649x441.y - row(rule.down, 441) + row(rule.down, height)};
}

} // namespace

DrawCheck::DrawCheck(int width, int height, const plot::GraphParams &params,
                     const std::array<std::string, 5> &texts, std::int32_t GraphCount,
                     bool firstOnThisCanvas)
    : m_W(width)
    , m_H(height)
    , m_cx(yAxisColumn(width))
    , m_cy(xAxisRow(height))
    , m_p(params)
    , m_color(plot::graphColor(GraphCount))
    , m_labelsInWindowText(firstOnThisCanvas)
{
    const std::array<std::string, 7> labelTexts = {texts[1], texts[2], texts[3], texts[4],
                                                   "0",      "x",      "y"};
    for (std::size_t i = 0; i < m_labels.size(); ++i)
        m_labels[i] = {labelCorner(LabelRules[i], width, height), labelTexts[i]};
    planTicks();
}

void DrawCheck::onCall(const fakes::Call &call)
{
    const Op op = call.op;
    const Point at{call.x, call.y};
    const std::string_view text = call.text;
    const CanvasState &s = call.state;
    if (op == Op::FillRect)
        fail("the draw command fills a rectangle");
    if (++m_calls > maxCalls())
        fail("more than %ld canvas calls in one draw of a %d x %d area", maxCalls(), m_W, m_H);
    switch (m_phase) {
    case Phase::Labels:
        return label(op, at, text, s);
    case Phase::XAxis:
    case Phase::YAxis:
        return axis(op, at, s);
    case Phase::Curve:
        if (s.penWidth == 2)
            return curvePoint(op, at, s);
        endCurve();
        m_phase = Phase::Ticks;
        [[fallthrough]];
    case Phase::Ticks:
        return tick(op, at, s);
    }
}

void DrawCheck::finish(const CanvasState &s)
{
    if (m_phase == Phase::Labels || m_phase == Phase::XAxis || m_phase == Phase::YAxis)
        fail("the draw ended before its axes were complete");
    if (m_phase == Phase::Curve)
        endCurve();
    if (m_pendingMove)
        fail("a tick ends with a MoveTo");
    if (m_nextXTick != m_xTicks.size())
        fail("%zu of %zu x ticks drawn", m_nextXTick, m_xTicks.size());
    if (m_yTicksKnown && m_nextYTick != m_yTicks.size())
        fail("%zu of %zu y ticks drawn", m_nextYTick, m_yTicks.size());
    if (s.penColor != m_color || s.penWidth != 1 || s.fontSize != LabelFontSize ||
        s.fontColor != Black || s.brushColor != White)
        fail("a completed draw leaves pen %d px %s, font %d pt %s, brush %s", s.penWidth,
             s.penColor == m_color ? "in its colour" : "in another colour", s.fontSize,
             s.fontColor == Black ? "black" : "not black",
             s.brushColor == White ? "white" : "not white");
}

void DrawCheck::requirePen(const CanvasState &s, int width, const char *what) const
{
    if (s.penColor != m_color)
        fail("%s drawn in another colour than GraphCount picks", what);
    if (s.penWidth != width)
        fail("%s drawn with a %d px pen instead of %d px solid", what, s.penWidth, width);
}

void DrawCheck::label(Op op, Point at, std::string_view text, const CanvasState &s)
{
    const auto &[place, expected] = m_labels[std::size_t(m_index)];
    if (op != Op::TextOut || at != place || text != expected)
        fail("label %d: not the text at (%d, %d)", m_index + 1, place.x, place.y);
    if (s.fontSize != LabelFontSize)
        fail("label %d in %d pt", m_index + 1, s.fontSize);
    if (m_labelsInWindowText ? s.fontColor.has_value() : s.fontColor != Black)
        fail("label %d: the font colour is not what the canvas last had", m_index + 1);
    if (++m_index == int(m_labels.size()))
        next(Phase::XAxis);
}

// Both axes go in one-pixel steps: the x axis to column W - 1, the y axis to row H + 1.
void DrawCheck::axis(Op op, Point at, const CanvasState &s)
{
    requirePen(s, 1, "an axis");
    const bool x = m_phase == Phase::XAxis;
    const Point expected = m_index == 0 ? (x ? Point{0, m_cy} : Point{m_cx, 0})
                                        : (x ? Point{m_index - 1, m_cy} : Point{m_cx, m_index - 1});
    const Op expectedOp = m_index == 0 ? Op::MoveTo : Op::LineTo;
    if (op != expectedOp || at != expected)
        fail("%s axis step %d goes to (%d, %d), not (%d, %d)", x ? "x" : "y", m_index, at.x, at.y,
             expected.x, expected.y);
    ++m_index;
    if (x && m_index == m_W + 1)
        next(Phase::YAxis);
    else if (!x && m_index == m_H + 3)
        next(Phase::Curve);
}

// Whether column i has a curve point: a^x is finite everywhere for a > 0, and for a = 0
// only from x = 0 on. A one-column area has no scale (W - 1 is 0) and so no point.
bool DrawCheck::hasCurvePoint(int i) const
{
    if (m_W == 1)
        return false;
    const Real x = (i * (m_p.Xmax - m_p.Xmin)) / (m_W - 1) + m_p.Xmin;
    return m_p.a > 0 || x >= 0;
}

// The row of column i as the rules compute it: x, then a^x, then the share of the Y range,
// rounded half to even, and clamped as the drawing clamps rows far off the picture. Only
// where every step is finite: elsewhere the drawing has to find its own way around an
// infinity, and only the monotonicity and the clamp are checked.
std::optional<int> DrawCheck::rowByTheRules(int i) const
{
    const auto row = fakes::curveRowByTheRules(m_p, m_W, m_H, i);
    if (!row)
        return std::nullopt;
    return int(std::clamp<Real>(*row, -plot::OffPictureRows, m_H + plot::OffPictureRows));
}

void DrawCheck::requireGapsBefore(int column)
{
    for (int i = m_lastColumn + 1; i < column; ++i)
        if (hasCurvePoint(i))
            fail("no curve point in column %d (a = %.21Lg)", i, m_p.a);
}

// One point per column, left to right, a MoveTo to start and after a gap, a LineTo
// otherwise; rows clamped; a^x monotonic, so the rows are too, give or take the rounding
// of a row that falls on a half.
void DrawCheck::curvePoint(Op op, Point at, const CanvasState &s)
{
    requirePen(s, 2, "the curve");
    if (at.x <= m_lastColumn || at.x >= m_W)
        fail("curve point in column %d after column %d", at.x, m_lastColumn);
    requireGapsBefore(at.x);
    if (!hasCurvePoint(at.x))
        fail("a curve point in column %d, where a^x is infinite", at.x);
    const bool continues = m_lastColumn >= 0 && at.x == m_lastColumn + 1;
    if (op != (continues ? Op::LineTo : Op::MoveTo))
        fail("curve column %d: a %s", at.x, op == Op::MoveTo ? "MoveTo" : "LineTo or text");
    if (at.y < -plot::OffPictureRows || at.y > m_H + plot::OffPictureRows)
        fail("curve row %d beyond the clamp", at.y);
    if (const auto row = rowByTheRules(at.x); row && at.y != *row)
        fail("curve row %d in column %d, not %d (a = %.21Lg)", at.y, at.x, *row, m_p.a);
    if (m_lastColumn >= 0) {
        const bool rising = m_p.a > 1 && at.y > m_lastRow + 1;
        const bool falling = m_p.a < 1 && at.y < m_lastRow - 1;
        const bool bent = m_p.a == 1 && at.y != m_lastRow;
        if (rising || falling || bent)
            fail("curve row %d in column %d after row %d: a^x is monotonic (a = %.21Lg)", at.y,
                 at.x, m_lastRow, m_p.a);
    }
    m_lastColumn = at.x;
    m_lastRow = at.y;
}

// The ticks the rules give. x: one per integer k from Trunc(Xmin) to Trunc(Xmax), at
// column cx + Trunc(k (W - 1) / (Xmax - Xmin)). y: likewise at row
// cy - Trunc(k (H + 1) / (Ymax - Ymin)), the product taken without wrapping; where the
// integers are denser than two a row, the same rows are reached by one tick per row, and
// only the rows of the bitmap are drawn.
void DrawCheck::planTicks()
{
    for (Real k = truncl(m_p.Xmin); k <= truncl(m_p.Xmax); ++k) {
        const int d = int(truncl(k * (m_W - 1) / (m_p.Xmax - m_p.Xmin)));
        m_xTicks.push_back({m_cx + d, m_cy - TickHalfLength});
    }

    const Real first = truncl(m_p.Ymin);
    const Real last = truncl(m_p.Ymax);
    const Real range = m_p.Ymax - m_p.Ymin;
    const auto offset = [&](Real k) {
        return truncl(k * (m_H + 1) / range);
    };
    if (last - first <= 2 * Real(m_H + 1)) {
        for (Real k = first; k <= last; ++k)
            m_yTicks.push_back(m_cy - int(offset(k)));
        return;
    }
    const Real lowest = offset(first);
    const Real highest = offset(last);
    if (!std::isfinite(range) || !std::isfinite(lowest) || !std::isfinite(highest)) {
        m_yTicksKnown = false; // limits near the type's end: only the shape is checked
        return;
    }
    const Real top = std::max(Real(m_cy) - highest, Real(0));
    const Real bottom = std::min(Real(m_cy) - lowest, Real(m_H - 1));
    for (Real row = bottom; row >= top; --row)
        m_yTicks.push_back(int(row));
}

// Each tick is a MoveTo and a LineTo: the x ticks (vertical, rows cy - 3 to cy + 3)
// first, then the y ticks (horizontal, columns cx - 3 to cx + 3), upward.
void DrawCheck::tick(Op op, Point at, const CanvasState &s)
{
    requirePen(s, 1, "a tick");
    if (s.fontColor != Black)
        fail("ticks drawn before the font colour is black");
    if (!m_pendingMove) {
        if (op != Op::MoveTo)
            fail("a tick starts with a LineTo or text at (%d, %d)", at.x, at.y);
        m_pendingMove = at;
        return;
    }
    const Point from = *m_pendingMove;
    m_pendingMove.reset();
    if (op != Op::LineTo)
        fail("a tick from (%d, %d) does not end with a LineTo", from.x, from.y);

    if (m_nextXTick < m_xTicks.size()) {
        const Point expected = m_xTicks[m_nextXTick++];
        if (from != expected || at != Point{expected.x, expected.y + 2 * TickHalfLength})
            fail("x tick %zu at (%d, %d)-(%d, %d), not column %d", m_nextXTick, from.x, from.y,
                 at.x, at.y, expected.x);
        return;
    }
    if (from.x != m_cx - TickHalfLength || at != Point{m_cx + TickHalfLength, from.y})
        fail("a y tick from (%d, %d) to (%d, %d)", from.x, from.y, at.x, at.y);
    if (m_yTicksKnown) {
        if (m_nextYTick >= m_yTicks.size())
            fail("more than the %zu y ticks", m_yTicks.size());
        if (from.y != m_yTicks[m_nextYTick])
            fail("y tick %zu on row %d, not %d", m_nextYTick + 1, from.y, m_yTicks[m_nextYTick]);
    } else {
        if (from.y < 0 || from.y >= m_H)
            fail("a dense y tick off the bitmap, row %d", from.y);
        if (m_nextYTick > 0 && from.y != m_lastYTickRow - 1)
            fail("dense y ticks skip from row %d to %d", m_lastYTickRow, from.y);
    }
    m_lastYTickRow = from.y;
    ++m_nextYTick;
}

} // namespace fuzzing
