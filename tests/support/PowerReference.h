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
    // More digits than kept, each rounded in the one direction: the text bounds the value.
    char *text = mpfr_get_str(nullptr, &e, 10, n + 20, value, direction);
    Digits d = roundText(text, long(e), n);
    mpfr_free_str(text);
    return d;
}

} // namespace detail

// a^x for a > 0 and any finite x, correctly rounded to n significant digits, a tie away from
// zero: a^x is bracketed by MPFR's roundings down and up, at ever more bits until both
// brackets round to the same digits.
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
