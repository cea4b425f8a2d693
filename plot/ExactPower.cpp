// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExactPower.h"

#include <gmpxx.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <string>

namespace plot {
namespace {

// A finite v > 0 as odd * 2^exponent.
struct BinaryFraction
{
    std::uint64_t odd = 1;
    std::int64_t exponent = 0;
};

BinaryFraction binaryFraction(long double v)
{
    int e = 0;
    const long double mantissa = std::frexp(v, &e); // in [0.5, 1), of 64 bits at most
    const auto whole = std::uint64_t(std::ldexp(mantissa, 64));
    const int zeros = std::countr_zero(whole);
    return {whole >> zeros, std::int64_t(e) - 64 + zeros};
}

// Bounds on the work: the numbers compared stay below a few million bits.
constexpr long double MaxExponent = 0x1p20L; // |x|
constexpr std::int64_t MaxBits = std::int64_t(1) << 22;

} // namespace

std::optional<int> compareExactPower(long double a, long double x, std::string_view digits,
                                     std::int64_t exponent)
{
    if (!(a > 0) || !std::isfinite(a) || !std::isfinite(x) || !(std::fabs(x) <= MaxExponent) ||
        std::llabs(exponent) > MaxBits || digits.empty())
        return std::nullopt;

    const BinaryFraction base = binaryFraction(a);
    const bool one = base.odd == 1 && base.exponent == 0;
    // x = p / 2^k, p odd unless k = 0; 1^x is 1^0.
    std::int64_t p = 0;
    int k = 0;
    if (x != 0 && !one) {
        const BinaryFraction e = binaryFraction(std::fabs(x));
        k = int(std::max<std::int64_t>(0, -e.exponent));
        // An odd M > 1 below 2^64 has no 2^k-th root for k > 6, and the exponent of two of a
        // long double stays below 2^15: a^x is irrational for k > 20.
        if (k > 20)
            return std::nullopt;
        p = std::int64_t(e.odd << std::max<std::int64_t>(0, e.exponent)); // |x| <= 2^20
        if (x < 0)
            p = -p;
    }

    // a^(1/2^k) as a binary fraction N * 2^F, where there is one.
    mpz_class root(static_cast<unsigned long>(base.odd));
    std::int64_t twos = base.exponent;
    if (k > 0) {
        if (twos % (std::int64_t(1) << k) != 0)
            return std::nullopt;
        if (base.odd != 1 && (k > 6 || mpz_root(root.get_mpz_t(), root.get_mpz_t(), 1ul << k) == 0))
            return std::nullopt;
        twos /= std::int64_t(1) << k;
    }

    const auto magnitude = static_cast<unsigned long>(std::llabs(p));
    if (std::int64_t(magnitude) * std::int64_t(mpz_sizeinbase(root.get_mpz_t(), 2)) > MaxBits ||
        std::llabs(twos) > MaxBits / std::max<std::int64_t>(1, std::int64_t(magnitude)))
        return std::nullopt;

    // a^x = N^p * 2^(F p) against D * 5^e * 2^e, each side a product of whole numbers.
    mpz_class power;
    mpz_pow_ui(power.get_mpz_t(), root.get_mpz_t(), magnitude);
    mpz_class left = p >= 0 ? power : mpz_class(1);
    mpz_class right(std::string(digits), 10);
    if (p < 0)
        right *= power;
    mpz_class fives;
    mpz_ui_pow_ui(fives.get_mpz_t(), 5, static_cast<unsigned long>(std::llabs(exponent)));
    if (exponent >= 0)
        right *= fives;
    else
        left *= fives;
    const std::int64_t shift = twos * p - exponent;
    if (shift >= 0)
        mpz_mul_2exp(left.get_mpz_t(), left.get_mpz_t(), static_cast<mp_bitcnt_t>(shift));
    else
        mpz_mul_2exp(right.get_mpz_t(), right.get_mpz_t(), static_cast<mp_bitcnt_t>(-shift));
    const int order = cmp(left, right);
    return (order > 0) - (order < 0);
}

} // namespace plot
