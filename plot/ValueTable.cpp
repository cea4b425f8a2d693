// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ValueTable.h"

#include "DecimalDigits.h"
#include "NumberSyntax.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>

namespace plot {
namespace {

using Real = long double;

// Besides 0 and the two limits, the rows are multiples of the step, as many on either side.
// A step of at least 0.01 puts at most 299 of them within 3 of 0; the loop stops there
// whatever the limits.
constexpr int MaxMultiples = (ValueTable::MaxRows - 3) / 2;

// The step as the decimal its shortest text names: digits * 10^exponent ("0.3" is 3 * 10^-1).
struct DecimalStep
{
    std::string digits;
    std::int64_t exponent = 0;
};

DecimalStep decimalStep(Real step)
{
    const DecimalDigits d = decimalDigits(step);
    return {d.digits, d.exponent - std::int64_t(d.digits.size() - 1)};
}

// k times the step, worked out in decimal digits and then rounded once: k * 0.015 in binary
// would gather the error of 0.015 k times, and 3 * 0.015 falls a unit short of 0.045.
Real multiple(const DecimalStep &step, int k)
{
    std::string product; // least significant digit first
    int carry = 0;
    for (auto digit = step.digits.rbegin(); digit != step.digits.rend(); ++digit) {
        carry += (*digit - '0') * k;
        product += char('0' + carry % 10);
        carry /= 10;
    }
    for (; carry > 0; carry /= 10)
        product += char('0' + carry % 10);
    std::reverse(product.begin(), product.end());
    product += 'e';
    product += std::to_string(step.exponent);
    Real x = 0;
    std::from_chars(product.data(), product.data() + product.size(), x);
    return x;
}

// Within the value's relative error of a limit, a value may be the limit itself, and counts
// inside.
bool insideYRange(Real y, Real relativeError, const GraphParams &graph)
{
    const Real error = y * relativeError;
    return y + error >= graph.Ymin && y - error <= graph.Ymax;
}

// The same for a value beyond the type's range, given by its decimal logarithm.
bool insideYRangeByLog(Real log10Value, const GraphParams &graph)
{
    const bool aboveMin = graph.Ymin <= 0 || std::log10(graph.Ymin) <= log10Value;
    const bool belowMax = graph.Ymax > 0 && log10Value <= std::log10(graph.Ymax);
    return aboveMin && belowMax;
}

} // namespace

TableCell valueCell(const GraphParams &graph, long double x)
{
    if (!(graph.Xmin <= x && x <= graph.Xmax))
        return {};
    TableCell cell;
    if (graph.a == 0) {
        // 0^x: infinite left of the axis, 1 on it, 0 beyond.
        if (x < 0) {
            cell.kind = TableCell::Kind::NoValue;
            return cell;
        }
        const Real y = x == 0 ? 1 : 0;
        cell.kind = TableCell::Kind::Number;
        cell.value = {y, 0};
        cell.insideYRange = insideYRange(y, 0, graph); // exact
        return cell;
    }

    cell.kind = TableCell::Kind::Number;
    // As the curve computes it, so that the table and the picture agree.
    const Real t = x * logl(graph.a);
    const Real y = expl(t);
    if (y >= LDBL_MIN && y <= LDBL_MAX) {
        cell.value = {y, 0};
        // The logarithm's last place and the product's rounding leave t off by up to
        // 1.5 |t| * 2^-63, which expl turns into the same relative error in y, and expl's own
        // rounding adds about 2^-63: 3^1 computes as 3 and one unit, 2^-3 as one unit short of
        // 0.125. (|t| + 1) * 2^-62 covers it with room.
        cell.insideYRange = insideYRange(y, (std::fabs(t) + 1) * 0x1p-62L, graph);
        return cell;
    }
    // Overflowed to infinity, or underflowed to zero or to the few digits of a subnormal:
    // the magnitude is still x * log10(a).
    const Real log10Value = x * std::log10(graph.a);
    const Real exponent = std::floor(log10Value);
    cell.value = {std::pow(Real(10), log10Value - exponent), std::int32_t(exponent)};
    cell.insideYRange = insideYRangeByLog(log10Value, graph);
    return cell;
}

void ValueTable::addGraph(const GraphParams &graph)
{
    m_graphs.push_back(graph);
    updateRows();
}

void ValueTable::clear()
{
    m_graphs.clear();
    updateRows();
}

bool ValueTable::setStep(std::string_view typed, MessageBox &messageBox)
{
    const auto step = parseNumber(typed);
    if (!step || !(*step >= MinStep && *step <= MaxStep)) {
        messageBox.showMessage(messages::BadStep);
        return false;
    }
    m_step = *step;
    updateRows();
    return true;
}

void ValueTable::updateRows()
{
    m_xs.clear();
    if (m_graphs.empty())
        return;
    // The limits are symmetric: Xmax alone tells a graph's range.
    Real limit = 0;
    for (const GraphParams &graph : m_graphs)
        limit = std::max(limit, graph.Xmax);

    const DecimalStep step = decimalStep(m_step);
    std::vector<Real> multiples;
    for (int k = 1; k <= MaxMultiples; ++k) {
        const Real x = multiple(step, k);
        if (!(x < limit))
            break; // a multiple that rounds to the limit is the limit's row
        multiples.push_back(x);
    }

    m_xs.reserve(2 * multiples.size() + 3);
    m_xs.push_back(-limit);
    for (auto x = multiples.rbegin(); x != multiples.rend(); ++x)
        m_xs.push_back(-*x);
    m_xs.push_back(0);
    m_xs.insert(m_xs.end(), multiples.begin(), multiples.end());
    m_xs.push_back(limit);
}

} // namespace plot
