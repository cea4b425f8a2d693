// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/numbers/PowerValue.h"

#include "plot/numbers/ExactPower.h"

#include <quadmath.h>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>

namespace plot {
namespace {

using Quad = __float128;
using Approximation = PowerValue::Approximation;

// The digits each approximation is printed to: more than are ever rounded to, so that the
// printing's own rounding is lost below the approximation's error.
constexpr int QuickDigits = 25;
constexpr int CloseDigits = 40;

// glibc's logl and expl are each within an ulp or two of the extended type, and x ln a within
// one more of its magnitude: expl(x * logl(a)) is off by up to about 1.5 |x ln a| + 2 ulps of
// its 64 bits. 32 (|x ln a| + 1) of 2^-63 allows for it many times over.
Quad quickError(long double exponent)
{
    return Quad((std::fabs(exponent) + 1) * 0x1p-58L);
}

// libquadmath's powq is within 2 units in the last of its 113 bits (glibc's figure for the
// powf128 it shares); 2^-106 allows 32.
const Quad PowError = Quad(0x1p-106L);

// Beyond the type's range a^x is 10^(x log10 a): log10q's few units in the last place of a
// logarithm up to about 15,000 (|x| <= 3), and the product's rounding, put the power off by
// up to about |x log10 a| * 2^-109 * ln 10 of itself, and powq adds its own; one unit of
// 2^-104 for each unit of the logarithm, and one more, covers it with room.
Quad logarithmError(Quad log10Value)
{
    return (fabsq(log10Value) + 1) * Quad(0x1p-104L);
}

// "d.ddd...e+XX" as an approximation's digits and exponent. The point is whatever the locale
// makes it: libquadmath's printing follows LC_NUMERIC, which a Qt program takes from the
// desktop, "," in a Czech one.
void readScientific(std::string_view text, Approximation &approximation)
{
    const auto e = text.find('e');
    for (const char c : text.substr(0, e))
        if (c >= '0' && c <= '9')
            approximation.digits += c;
    std::string_view power = text.substr(e + 1);
    if (power.front() == '+')
        power.remove_prefix(1); // from_chars takes no plus sign
    std::from_chars(power.data(), power.data() + power.size(), approximation.exponent);
    approximation.exponent += approximation.scale;
}

std::optional<Approximation> quickApproximation(long double a, long double x)
{
    // As the curve computes it.
    const long double t = x * logl(a);
    const long double y = expl(t);
    if (!(y >= LDBL_MIN && y <= LDBL_MAX))
        return std::nullopt;
    Approximation quick;
    quick.error = quickError(t);
    quick.value = y;
    char text[64];
    const auto end = std::to_chars(std::begin(text), std::end(text), y,
                                   std::chars_format::scientific, QuickDigits - 1)
                         .ptr;
    readScientific(std::string_view(text, std::size_t(end - text)), quick);
    return quick;
}

Approximation closeApproximation(long double a, long double x)
{
    Approximation close;
    const Quad y = powq(Quad(a), Quad(x));
    if (finiteq(y) && y >= Quad(LDBL_MIN)) {
        close.value = y;
        close.error = PowError;
    } else {
        // Overflowed, or below the normal range where the digits thin out.
        const Quad log10Value = Quad(x) * log10q(Quad(a));
        const Quad whole = floorq(log10Value);
        close.value = powq(10, log10Value - whole);
        close.scale = std::int64_t(whole);
        close.error = logarithmError(log10Value) + PowError;
    }
    char text[64];
    quadmath_snprintf(text, sizeof text, "%.*Qe", CloseDigits - 1, close.value);
    readScientific(text, close);
    return close;
}

// An approximation's digits cut after n, and whether the rest rounds them up: undecided where
// the approximation's error reaches across the boundary halfway to the next.
struct Rounding
{
    std::string head;
    std::int64_t exponent = 0;
    bool up = false;
    bool undecided = false;
};

Rounding rounding(const Approximation &approximation, std::size_t n)
{
    const std::string &digits = approximation.digits;
    Rounding r{digits.substr(0, n), approximation.exponent};
    // What lies beyond the digits kept, as a fraction of a unit in the last of them: up to 38
    // digits, a whole number of 128 bits, so that a value a hair beyond halfway is told from
    // halfway, which the exact comparison cannot always settle.
    const std::string_view rest = std::string_view(digits).substr(n, 38);
    unsigned __int128 restValue = 0, half = 5;
    for (const char digit : rest)
        restValue = restValue * 10 + unsigned(digit - '0');
    for (std::size_t i = 1; i < rest.size(); ++i)
        half *= 10;
    const unsigned __int128 fromHalf = restValue > half ? restValue - half : half - restValue;
    // The approximation's error in the same units, and a unit of the last digit of the rest
    // for its printing and the digits beyond.
    const long double leading = (digits.front() - '0') + 1;
    const long double error =
        (long double)approximation.error * leading * std::pow(10.0L, int(n) - 1) +
        std::pow(10.0L, -int(rest.size()));
    r.up = restValue > half;
    r.undecided = (long double)fromHalf * std::pow(10.0L, -int(rest.size())) <= error;
    return r;
}

DecimalDigits rounded(Rounding r)
{
    if (r.up) {
        auto digit = r.head.rbegin();
        for (; digit != r.head.rend() && *digit == '9'; ++digit)
            *digit = '0';
        if (digit != r.head.rend()) {
            ++*digit;
        } else { // 9.99 to 10.0
            r.head.insert(r.head.begin(), '1');
            r.head.pop_back();
            ++r.exponent;
        }
    }
    r.head.erase(r.head.find_last_not_of('0') + 1);
    return {false, r.head, r.exponent};
}

// -1, 0 or 1 as the approximation lies below, within its error of, or above the bound > 0.
int compareWithin(const Approximation &approximation, long double bound)
{
    if (approximation.scale == 0) {
        const Quad difference = approximation.value - Quad(bound);
        if (fabsq(difference) <= approximation.error * approximation.value)
            return 0;
        return difference > 0 ? 1 : -1;
    }
    // Beyond the type's range: by the decimal logarithms.
    const Quad log10Value = Quad(approximation.scale) + log10q(approximation.value);
    const Quad difference = log10Value - log10q(Quad(bound));
    if (fabsq(difference) <= logarithmError(log10Value))
        return 0;
    return difference > 0 ? 1 : -1;
}

} // namespace

std::optional<PowerValue> PowerValue::of(long double a, long double x)
{
    if (a == 0 && !powerOfZero(x))
        return std::nullopt;
    return PowerValue(a, x);
}

PowerValue::PowerValue(long double a, long double x)
    : m_a(a)
    , m_x(x)
{
    if (a == 0)
        m_exact = powerOfZero(x).value_or(0); // x < 0 breaks the contract: `of` says no value
    else
        m_quick = quickApproximation(a, x);
}

const PowerValue::Approximation &PowerValue::close() const
{
    if (!m_close)
        m_close = closeApproximation(m_a, m_x);
    return *m_close;
}

DecimalDigits PowerValue::digits(int significantDigits) const
{
    if (m_exact)
        return {false, std::to_string(*m_exact), 0};
    const auto n = std::size_t(std::clamp(significantDigits, 1, MaxPowerDigits));
    if (m_quick) {
        const Rounding quick = rounding(*m_quick, n);
        if (!quick.undecided)
            return rounded(quick);
    }
    Rounding r = rounding(close(), n);
    if (r.undecided) {
        // Either side of the boundary halfway between two roundings, or on it: only an exact
        // comparison tells, and a tie goes away from zero.
        const std::optional<int> order =
            compareExactPower(m_a, m_x, r.head + '5', r.exponent - std::int64_t(n));
        if (order)
            r.up = *order >= 0;
    }
    return rounded(r);
}

int PowerValue::compare(long double bound) const
{
    if (m_exact)
        return (*m_exact > bound) - (*m_exact < bound);
    if (!(bound > 0))
        return 1;
    if (m_quick) {
        const int order = compareWithin(*m_quick, bound);
        if (order != 0)
            return order;
    }
    return compareWithin(close(), bound);
}

} // namespace plot
