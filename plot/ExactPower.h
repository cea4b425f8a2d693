// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace plot {

// How a^x, for a base a > 0 and an exponent x as read, compares with the decimal
// digits * 10^exponent (digits: a decimal integer without a sign): -1, 0 or 1, worked out
// exactly. Both numbers are binary fractions, x = p / 2^k, so a^x is rational exactly where a
// is the 2^k-th power of a binary fraction; then it is that fraction to the power p. Nothing
// where a^x is irrational, or where working it out would take numbers of more than about a
// million bits (never for |x| <= 3).
std::optional<int> compareExactPower(long double a, long double x, std::string_view digits,
                                     std::int64_t exponent);

} // namespace plot
