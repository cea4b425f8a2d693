// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/numbers/NumberSyntax.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

namespace plot {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Beyond this power of ten every mantissa of the text's length is out of the type's range
// (about 1e-4951 to 1e4932), so larger exponents need not be told apart.
constexpr std::int64_t ExponentLimit = 20'000;

} // namespace

std::optional<long double> parseNumber(std::string_view text)
{
    std::size_t pos = 0;
    const std::size_t end = text.size();
    while (pos < end && text[pos] == ' ')
        ++pos;
    bool negative = false;
    if (pos < end && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    if (pos == end)
        return std::nullopt;

    // The value is digits x 10^scale, with the mantissa's leading zeros left out.
    std::string digits;
    std::int64_t scale = 0;
    const auto takeDigit = [&](char c) {
        if (!digits.empty() || c != '0')
            digits += c;
    };
    for (; pos < end && isDigit(text[pos]); ++pos)
        takeDigit(text[pos]);
    if (pos < end && text[pos] == '.') {
        for (++pos; pos < end && isDigit(text[pos]); ++pos) {
            takeDigit(text[pos]);
            --scale;
        }
    }
    if (pos < end && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < end && (text[pos] == '+' || text[pos] == '-'))
            negativeExponent = text[pos++] == '-';
        if (pos == end || !isDigit(text[pos]))
            return std::nullopt;
        // Capped where the text's own digits can no longer bring the value back into range.
        const auto cap = ExponentLimit + std::int64_t(std::min<std::size_t>(end, 1ULL << 40));
        std::int64_t exponent = 0;
        for (; pos < end && isDigit(text[pos]); ++pos)
            exponent = std::min(exponent * 10 + (text[pos] - '0'), cap);
        scale += negativeExponent ? -exponent : exponent;
    }
    if (pos != end)
        return std::nullopt;

    long double magnitude = 0;
    if (!digits.empty()) {
        // The library rounds correctly, whatever the locale.
        const auto order = std::int64_t(digits.size()) + scale; // 10^(order-1) <= value < 10^order
        digits += 'e';
        digits += std::to_string(scale);
        const auto [rest, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
        if (error == std::errc::result_out_of_range) {
            if (order > 0)
                return std::nullopt;
            magnitude = 0;
        }
    }
    return negative ? -magnitude : magnitude;
}

} // namespace plot
