// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/numbers/ExactPower.h"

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

// whole * 2^twos * 5^fives
struct Scaled
{
    mpz_class whole;
    std::int64_t twos = 0;
    std::int64_t fives = 0;
};

int compareScaled(Scaled left, Scaled right)
{
    // Each factor onto the side where its exponent is the larger, as a whole number.
    const auto move = [](Scaled &one, Scaled &other, std::int64_t Scaled::*power, int prime) {
        const std::int64_t difference = one.*power - other.*power;
        Scaled &larger = difference >= 0 ? one : other;
        mpz_class factor;
        mpz_ui_pow_ui(factor.get_mpz_t(), prime,
                      static_cast<unsigned long>(std::llabs(difference)));
        larger.whole *= factor;
    };
    move(left, right, &Scaled::twos, 2);
    move(left, right, &Scaled::fives, 5);
    const int order = cmp(left.whole, right.whole);
    return (order > 0) - (order < 0);
}

} // namespace

std::optional<int> compareExactPower(long double a, long double x, std::string_view digits,
                                     std::int64_t exponent)
{
    if (!(a > 0) || !std::isfinite(a) || !std::isfinite(x) || !(std::fabs(x) <= MaxExponent) ||
        std::llabs(exponent) > MaxBits || digits.empty() ||
        digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const Scaled decimal{mpz_class(std::string(digits), 10), exponent, exponent};

    // 1^x = 1, whatever x.
    const BinaryFraction base = binaryFraction(a);
    if (base.odd == 1 && base.exponent == 0)
        return compareScaled({1}, decimal);

    // x = p / 2^k
    std::int64_t p = 0;
    int k = 0;
    if (x != 0) {
        const BinaryFraction e = binaryFraction(std::fabs(x));
        k = int(std::max<std::int64_t>(0, -e.exponent));
        if (k > 20)
            return std::nullopt;
        p = std::int64_t(e.odd << std::max<std::int64_t>(0, e.exponent)); // |x| <= 2^20
    }
    const std::int64_t root = std::int64_t(1) << k;
    const auto magnitude = static_cast<unsigned long>(p);
    // The sizes of a^|p| and of d^(2^k) in bits, roughly.
    const std::int64_t powerBits =
        std::int64_t(magnitude) * (64 + std::llabs(base.exponent)) +
        root * (std::int64_t(digits.size()) * 4 + std::llabs(exponent) * 10 / 3);
    if (powerBits > MaxBits)
        return std::nullopt;

    Scaled power{base.odd, base.exponent * p}; // a^|p|
    mpz_pow_ui(power.whole.get_mpz_t(), power.whole.get_mpz_t(), magnitude);
    Scaled target{decimal.whole, exponent * root, exponent * root}; // d^(2^k)
    mpz_pow_ui(target.whole.get_mpz_t(), target.whole.get_mpz_t(),
               static_cast<unsigned long>(root));
    if (x >= 0)
        return compareScaled(power, target);
    // a^-|p| against d^(2^k): 1 against a^|p| d^(2^k).
    target.whole *= power.whole;
    target.twos += power.twos;
    return compareScaled({1}, target);
}

} // namespace plot
