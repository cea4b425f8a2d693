#include "CurveRows.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plot {
namespace {

using Real = long double;

// (u - Ymin) / (Ymax - Ymin), evaluated as written. Only where a difference overflows
// (limits near the type's range) are halves of the terms used instead: the same share,
// without the infinity that would otherwise flatten the whole curve onto one edge.
Real shareOfYRange(Real u, Real Ymin, Real Ymax)
{
    if (!std::isfinite(u))
        return u; // an overflowed value lies beyond the edge whatever the range
    const Real rise = u - Ymin;
    const Real range = Ymax - Ymin;
    if (!(std::isfinite(rise) && std::isfinite(range)))
        return (u / 2 - Ymin / 2) / (Ymax / 2 - Ymin / 2);
    return rise / range;
}

// Rows far beyond the picture are clamped, so that they cannot wrap.
int clampRow(Real row, const Frame &frame)
{
    // Whole already: lrintl converts without switching the FPU to truncation, as a cast would.
    return static_cast<int>(
        lrintl(std::clamp<Real>(row, -OffPictureRows, Real(frame.H) + OffPictureRows)));
}

bool comfortablyDouble(Real v)
{
    return v == 0 || (std::fabs(v) > 1e-290L && std::fabs(v) < 1e302L);
}

constexpr double Epsilon = std::numeric_limits<double>::epsilon() / 2; // unit roundoff

} // namespace

CurveRows::CurveRows(const GraphParams &params, const Frame &frame)
    : m_p(params)
    , m_frame(frame)
    , m_lnA(params.a > 0 ? logl(params.a) : 0)
    , m_shortcut(params.a > 0 && frame.W > 1 && comfortablyDouble(params.Xmin) &&
                 comfortablyDouble(params.Xmax))
    , m_yInDouble(comfortablyDouble(params.Ymin) && comfortablyDouble(params.Ymax))
    , m_xMin(double(params.Xmin))
    , m_xStep(frame.W > 1 ? double(params.Xmax - params.Xmin) / (frame.W - 1) : 0)
    , m_xMax(std::fabs(double(params.Xmax)) + std::fabs(double(params.Xmin)))
    , m_lnADouble(double(m_lnA))
    , m_yMin(m_yInDouble ? double(params.Ymin) : 0)
    , m_yScale(m_yInDouble ? 1 / double(params.Ymax - params.Ymin) : 0)
{
    // Above Ymax + (Ymax - Ymin) (OffPictureRows + 1) / (H + 1) a row is clamped at the top
    // whatever its rounding; with a margin, and rounded up into double.
    const Real range = params.Ymax - params.Ymin;
    const Real above =
        (params.Ymax + range * ((OffPictureRows + 2) / Real(frame.H + 1))) * (1 + 1e-6L);
    constexpr double infinity = std::numeric_limits<double>::infinity();
    m_surelyAbove = above < std::numeric_limits<double>::max() ? double(above) : infinity;
    if (Real(m_surelyAbove) < above)
        m_surelyAbove = std::nextafter(m_surelyAbove, infinity);
}

std::optional<int> CurveRows::at(int column) const
{
    if (m_shortcut) {
        if (const auto row = inDoublePrecision(column))
            return row;
    }
    return byTheRules(column);
}

std::optional<int> CurveRows::byTheRules(int column) const
{
    const Real x = (column * (m_p.Xmax - m_p.Xmin)) / (m_frame.W - 1) + m_p.Xmin;
    Real y;
    if (m_p.a == 0) {
        // 0^x as powl gives it: infinite left of the axis, 1 on it, 0 beyond.
        if (!(x >= 0))
            return std::nullopt;
        y = x == 0 ? 1 : 0;
    } else {
        // For a > 0 the true value is finite: an overflow only means "far beyond the top".
        y = expl(x * m_lnA);
    }
    // Halves to even: rintl in the default rounding mode, which the program never changes
    // (nearbyintl rounds the same but costs far more).
    const Real row = rintl((1 - shareOfYRange(y, m_p.Ymin, m_p.Ymax)) * (m_frame.H + 1));
    if (std::isnan(row))
        return std::nullopt;
    return clampRow(row, m_frame);
}

// The same formula in double precision, or nothing when its result cannot be trusted to
// round as the extended one does. The bound below adds up, term by term, what rounding the
// inputs to double and each operation can move the result; it is then taken eight times over
// (random inputs over the whole double range stay below a fortieth of it).
std::optional<int> CurveRows::inDoublePrecision(int column) const
{
    // Multiplications where the rules divide: their extra roundings are inside the bound.
    const double x = column * m_xStep + m_xMin;
    const double t = x * m_lnADouble;
    const double top = -OffPictureRows;

    // exp stays finite and normal in double within |t| < 700; beyond, y is known well enough
    // to tell a row clamped at the top, or a row as if y were 0, give or take its bound.
    double y;
    double yBound; // how far y may lie from the true value
    if (t >= 700) {
        if (m_surelyAbove < 1e303)
            return top;
        return std::nullopt;
    }
    if (t <= -700) {
        y = 0;
        yBound = 1e-303;
    } else {
        y = std::exp(t);
        if (y > m_surelyAbove * (1 + 1e-9))
            return top;
        yBound = 0;
    }
    if (!m_yInDouble)
        return std::nullopt;
    const double q = (y - m_yMin) * m_yScale;
    const double scale = m_frame.H + 1;
    const double v = (1 - q) * scale;

    // x: its inputs and three operations; t: x's error through Ln(a), Ln(a)'s own rounding, the
    // product; y: t's error becomes relative, plus exp's own ulp.
    const double xError = 8 * Epsilon * m_xMax;
    const double tError =
        std::fabs(m_lnADouble) * (xError + 8 * Epsilon) + 2 * Epsilon * std::fabs(t);
    const double yError = std::fabs(y) * (1.01 * tError + 2 * Epsilon) + yBound;
    const double qError =
        (yError + std::fabs(m_yMin) * Epsilon + std::fabs(y) * Epsilon) * std::fabs(m_yScale) +
        4 * Epsilon * std::fabs(q);
    const double vError =
        8 * (scale * (qError + 2 * Epsilon * std::fabs(1 - q)) + 2 * Epsilon * std::fabs(v)) +
        1e-12;

    const double limit = double(OffPictureRows) + m_frame.H + 1;
    if (!(std::fabs(v) < limit))
        return std::nullopt; // far off the picture: not worth a bound of its own
    const double below = std::floor(v);
    const double distanceToHalf = std::fabs(v - below - 0.5);
    if (!(distanceToHalf > vError))
        return std::nullopt;
    const int row = static_cast<int>(v - below < 0.5 ? below : below + 1);
    return std::clamp(row, -OffPictureRows, m_frame.H + OffPictureRows);
}

} // namespace plot
