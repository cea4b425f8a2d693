// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/table/ValueTable.h"

#include "plot/numbers/DecimalDigits.h"
#include "plot/numbers/PowerValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace plot {
namespace {

using Real = long double;

// Besides 0 and the two limits, the rows are multiples of the step, as many on either side.
// No step that "Krok" takes puts more of them between 0 and the widest limit a draw lets
// through; the loop stops there whatever the limits, so that no table grows past MaxRows.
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

} // namespace

TableCell valueCell(const GraphParams &graph, long double x)
{
    if (!(graph.Xmin <= x && x <= graph.Xmax))
        return {};
    TableCell cell;
    // The true value rather than the curve's expl(x * logl(a)), which is off by up to
    // |x ln a| units in its last place and would make 2^-3 0.12499999999999999999.
    cell.value = PowerValue::of(graph.a, x);
    if (!cell.value) {
        cell.kind = TableCell::Kind::NoValue;
        return cell;
    }
    cell.kind = TableCell::Kind::Number;
    // A value at a limit, as 2^3 at Ymax = 8, counts inside.
    cell.insideYRange =
        cell.value->compare(graph.Ymin) >= 0 && cell.value->compare(graph.Ymax) <= 0;
    return cell;
}

void ValueTable::addGraph(const GraphParams &graph)
{
    const bool wider = m_graphs.empty() || graph.Xmax > m_limit;
    DrawnGraph drawn;
    drawn.params = graph;
    m_graphs.push_back(std::move(drawn));
    if (wider) {
        m_limit = graph.Xmax;
        updateRows();
    }
}

void ValueTable::clear()
{
    m_graphs.clear();
    m_limit = 0;
    updateRows();
}

bool ValueTable::startsRecord(const PictureRecord &record) const
{
    const std::vector<DrawnGraph> &drawn = record.graphs();
    return drawn.size() >= m_graphs.size() &&
           std::equal(m_graphs.begin(), m_graphs.end(), drawn.begin());
}

ValueTable::Change ValueTable::changeToFollow(const PictureRecord &record) const
{
    const std::vector<DrawnGraph> &drawn = record.graphs();
    if (!startsRecord(record))
        return Change::Remade;
    if (drawn.size() == m_graphs.size())
        return Change::None;
    if (m_graphs.empty())
        return Change::Remade; // the first graph brings the rows
    for (auto graph = drawn.begin() + std::ptrdiff_t(m_graphs.size()); graph != drawn.end();
         ++graph)
        if (graph->params.Xmax > m_limit)
            return Change::Remade;
    return Change::ColumnsAdded;
}

void ValueTable::follow(const PictureRecord &record)
{
    const std::vector<DrawnGraph> &drawn = record.graphs();
    if (!startsRecord(record)) {
        m_graphs.clear();
        m_limit = 0;
    }
    const Real limitBefore = m_limit;
    const bool hadGraphs = !m_graphs.empty();
    for (auto graph = drawn.begin() + std::ptrdiff_t(m_graphs.size()); graph != drawn.end();
         ++graph) {
        m_graphs.push_back(*graph);
        m_limit = std::max(m_limit, graph->params.Xmax);
    }
    // The rows once, whatever the number of graphs.
    if (!hadGraphs || m_limit != limitBefore || m_graphs.empty())
        updateRows();
}

bool ValueTable::setStep(std::string_view typed, MessageBox &messageBox)
{
    const auto step = validateStep(typed, messageBox);
    if (!step)
        return false;
    m_step = *step;
    updateRows();
    return true;
}

void ValueTable::updateRows()
{
    m_xs.clear();
    if (m_graphs.empty())
        return;
    const Real limit = m_limit;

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
