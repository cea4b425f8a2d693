// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The judge of the value table's numbers: a^x correctly rounded to decimal by MPFR, whose
// functions round correctly, and decimal texts read back into digits, written apart from the
// program's own code. Shared by the tests and the fuzz targets.

#include <mpfr.h>

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reference {

// (negative ? -1 : 1) * d1.d2d3... * 10^exponent, no trailing zeros; zero is "0", exponent 0.
struct Digits
{
    bool negative = false;
    std::string digits = "0";
    std::int64_t exponent = 0;
    friend bool operator==(const Digits &, const Digits &) = default;
};

inline std::string toString(const Digits &d)
{
    std::string text = d.negative ? "-" : "";
    text += d.digits.substr(0, 1);
    if (d.digits.size() > 1)
        text += "." + d.digits.substr(1);
    return text + "e" + std::to_string(d.exponent);
}

namespace detail {

// mpfr_get_str's text (an optional '-', then digits, the value 0.d1d2... * 10^e) rounded to n
// digits, a tie away from zero.
inline Digits roundText(std::string text, long e, std::size_t n)
{
    Digits d;
    if (!text.empty() && text.front() == '-') {
        d.negative = true;
        text.erase(0, 1);
    }
    std::int64_t exponent = e - 1;
    const bool up = text.size() > n && text[n] >= '5';
    text.resize(std::min(text.size(), n));
    if (up) {
        std::size_t i = text.size();
        while (i > 0 && text[i - 1] == '9')
            text[--i] = '0';
        if (i == 0) {
            text.insert(text.begin(), '1');
            ++exponent;
        } else {
            ++text[i - 1];
        }
    }
    const auto last = text.find_last_not_of('0');
    if (last == std::string::npos)
        return {};
    text.erase(last + 1);
    d.digits = text;
    d.exponent = exponent;
    return d;
}

inline Digits decimal(mpfr_t value, std::size_t n, mpfr_rnd_t direction)
{
    mpfr_exp_t e = 0;
    // As many digits as the bits tell, each rounded in the one direction: the text bounds the
    // value, and, but for a value exactly halfway, rounds as it does once the bits are many.
    const std::size_t digits = n + 10 + std::size_t(mpfr_get_prec(value)) * 3 / 10;
    char *text = mpfr_get_str(nullptr, &e, 10, digits, value, direction);
    Digits d = roundText(text, long(e), n);
    mpfr_free_str(text);
    return d;
}

} // namespace detail

// Whether a^x, for a > 0, is exactly the decimal d > 0: whether d^(2^k) = a^p for x = p / 2^k,
// worked out in GMP's rationals. No for an x of more than 6 binary places (no long double but a
// power of two has a 128th root) or a power too large to work out.
inline bool powerIs(long double a, long double x, const Digits &d)
{
    if (x == 0)
        return d.digits == "1" && d.exponent == 0;
    int e = 0;
    const long double xMantissa = std::frexp(std::fabs(x), &e);
    // |x| = odd / 2^k, odd a whole number of up to 64 bits.
    auto odd = static_cast<unsigned long long>(std::ldexp(xMantissa, 64));
    int k = 64 - e;
    while (k > 0 && odd % 2 == 0) {
        odd /= 2;
        --k;
    }
    if (k > 6 || k < 0 || odd > 4096)
        return false;
    long long p = x < 0 ? -static_cast<long long>(odd) : static_cast<long long>(odd);
    const auto power = [](mpq_t base, long long exponent, mpq_t result) {
        mpz_pow_ui(mpq_numref(result), mpq_numref(base), static_cast<unsigned long>(exponent));
        mpz_pow_ui(mpq_denref(result), mpq_denref(base), static_cast<unsigned long>(exponent));
        mpq_canonicalize(result);
    };
    mpq_t base, decimal, left, right;
    mpq_inits(base, decimal, left, right, static_cast<mpq_ptr>(nullptr));
    // a = its 64-bit mantissa * 2^(exponent - 64), exactly.
    int aExponent = 0;
    const long double aMantissa = std::frexp(a, &aExponent);
    mpz_set_ui(mpq_numref(base), static_cast<unsigned long>(std::ldexp(aMantissa, 64)));
    mpz_set_ui(mpq_denref(base), 1);
    if (aExponent - 64 >= 0)
        mpz_mul_2exp(mpq_numref(base), mpq_numref(base),
                     static_cast<unsigned long>(aExponent - 64));
    else
        mpz_mul_2exp(mpq_denref(base), mpq_denref(base),
                     static_cast<unsigned long>(64 - aExponent));
    mpq_canonicalize(base);
    if (p < 0) {
        mpq_inv(base, base);
        p = -p;
    }
    // d = its digits * 10^(exponent - digits + 1).
    mpz_set_str(mpq_numref(decimal), d.digits.c_str(), 10);
    mpz_set_ui(mpq_denref(decimal), 1);
    const long long tens = d.exponent - static_cast<long long>(d.digits.size()) + 1;
    mpz_t ten;
    mpz_init(ten);
    mpz_ui_pow_ui(ten, 10, static_cast<unsigned long>(tens < 0 ? -tens : tens));
    mpz_mul(tens < 0 ? mpq_denref(decimal) : mpq_numref(decimal),
            tens < 0 ? mpq_denref(decimal) : mpq_numref(decimal), ten);
    mpz_clear(ten);
    mpq_canonicalize(decimal);
    power(decimal, 1ll << k, left);
    power(base, p, right);
    const bool equal = mpq_equal(left, right) != 0;
    mpq_clears(base, decimal, left, right, static_cast<mpq_ptr>(nullptr));
    return equal;
}

// a^x for a > 0 and any finite x, correctly rounded to n significant digits, a tie away from
// zero: a^x is bracketed by MPFR's roundings down and up, at ever more bits until both
// brackets round to the same digits. A tie that no binary fraction is, as 20^-3 = 0.000125 to
// two digits, keeps the brackets on either side of it however close: it is recognised by
// powerIs, once the brackets lie within 2^-1000 of it.
inline Digits power(long double a, long double x, std::size_t n)
{
    mpfr_t base, exponent, low, high;
    mpfr_inits2(64, base, exponent, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_ld(base, a, MPFR_RNDN); // exact: 64 bits
    mpfr_set_ld(exponent, x, MPFR_RNDN);
    Digits result;
    for (mpfr_prec_t bits = 128;; bits *= 2) {
        mpfr_inits2(bits, low, high, static_cast<mpfr_ptr>(nullptr));
        mpfr_pow(low, base, exponent, MPFR_RNDD);
        mpfr_pow(high, base, exponent, MPFR_RNDU);
        const Digits below = detail::decimal(low, n, MPFR_RNDD);
        const Digits above = detail::decimal(high, n, MPFR_RNDU);
        mpfr_clears(low, high, static_cast<mpfr_ptr>(nullptr));
        if (below == above) {
            result = below;
            break;
        }
        if (bits >= 1024) {
            // Halfway between the two: below's digits, then a 5 where the next one goes.
            std::string digits = below.digits;
            digits.resize(n, '0');
            if (powerIs(a, x, {false, digits + "5", below.exponent})) {
                result = above;
                break;
            }
        }
    }
    mpfr_clears(base, exponent, static_cast<mpfr_ptr>(nullptr));
    return result;
}

// Whether the decimal lies from DBL_MIN to DBL_MAX in magnitude, or is zero: what a
// spreadsheet's double holds.
inline bool fitsDouble(const Digits &d)
{
    if (d.digits == "0")
        return true;
    mpfr_t value, bound;
    mpfr_inits2(256, value, bound, static_cast<mpfr_ptr>(nullptr));
    // A decimal of up to 21 digits that is not a bound lies far further from it than 2^-256.
    const std::string text =
        d.digits + "e" + std::to_string(d.exponent - std::int64_t(d.digits.size()) + 1);
    mpfr_set_str(value, text.c_str(), 10, MPFR_RNDN);
    mpfr_set_d(bound, DBL_MAX, MPFR_RNDN);
    const bool belowMax = mpfr_cmp(value, bound) <= 0;
    mpfr_set_d(bound, DBL_MIN, MPFR_RNDN);
    const bool aboveMin = mpfr_cmp(value, bound) >= 0;
    mpfr_clears(value, bound, static_cast<mpfr_ptr>(nullptr));
    return belowMax && aboveMin;
}

// A text of the table read back: "1,5", "-0,25", "1,5E+45", "2E-7", and "1,5·10^450",
// "1·10^−12000" (U+00B7, U+2212); nothing for any other text.
inline std::optional<Digits> readText(std::string_view text)
{
    Digits d;
    if (text.starts_with("-") || text.starts_with("\u2212")) {
        d.negative = true;
        text.remove_prefix(text.front() == '-' ? 1 : std::string_view("\u2212").size());
    }
    std::string digits;
    std::int64_t pointAt = -1; // digits before the comma
    std::size_t i = 0;
    for (; i < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[i])) || (text[i] == ',' && pointAt < 0));
         ++i) {
        if (text[i] == ',')
            pointAt = std::int64_t(digits.size());
        else
            digits += text[i];
    }
    if (digits.empty() || (pointAt >= 0 && pointAt == std::int64_t(digits.size())))
        return std::nullopt;
    if (pointAt < 0)
        pointAt = std::int64_t(digits.size());
    std::int64_t power = 0;
    std::string_view rest = text.substr(i);
    if (!rest.empty()) {
        bool negativePower = false;
        if (rest.starts_with("E+") || rest.starts_with("E-")) {
            negativePower = rest[1] == '-';
            rest.remove_prefix(2);
        } else if (rest.starts_with("\u00b710^")) {
            rest.remove_prefix(std::string_view("\u00b710^").size());
            if (rest.starts_with("\u2212")) {
                negativePower = true;
                rest.remove_prefix(std::string_view("\u2212").size());
            }
        } else {
            return std::nullopt;
        }
        if (rest.empty() || rest.size() > 9)
            return std::nullopt;
        for (const char c : rest) {
            if (!std::isdigit(static_cast<unsigned char>(c)))
                return std::nullopt;
            power = power * 10 + (c - '0');
        }
        if (negativePower)
            power = -power;
    }
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return Digits{};
    d.exponent = power + pointAt - std::int64_t(first) - 1;
    digits.erase(0, first);
    digits.erase(digits.find_last_not_of('0') + 1);
    d.digits = digits;
    return d;
}

} // namespace reference
