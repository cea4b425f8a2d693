#pragma once

#include "Frame.h"
#include "GraphParams.h"

#include <optional>

namespace plot {

// The row of the curve y = a^x in each column of one draw, by the drawing rules:
//   x := (i * (Xmax - Xmin)) / (W - 1) + Xmin
//   y := Exp(x * Ln(a))
//   row := Round((1 - (y - Ymin) / (Ymax - Ymin)) * (H + 1))
// in extended precision, halves to even, rows far off the picture clamped to OffPictureRows
// beyond it. Nothing where the curve has no point: 0^x for x < 0 is infinite.
//
// Most points are first worked out in double precision, many times faster; whenever that
// result lies so near a half that the extended evaluation could round the other way (its error
// bound, with a wide margin, reaches the half), the point is evaluated by the rules instead.
// Either way the row is the one the rules give.
class CurveRows
{
public:
    CurveRows(const GraphParams &params, const Frame &frame);

    std::optional<int> at(int column) const;
    // The same, always in extended precision: the reference for the shortcut.
    std::optional<int> byTheRules(int column) const;

private:
    std::optional<int> inDoublePrecision(int column) const;

    GraphParams m_p;
    Frame m_frame;
    long double m_lnA;
    bool m_shortcut;  // x sits comfortably inside the double range
    bool m_yInDouble; // and so do the Y limits
    double m_xMin, m_xStep, m_xMax, m_lnADouble, m_yMin, m_yScale;
    double m_surelyAbove; // values beyond this lie far above the picture
};

} // namespace plot
