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
// exactly. Both numbers are binary fractions, x = p / 2^k, and for positive numbers
// a^(p / 2^k) compares with d as a^p does with d^(2^k): whole numbers, once the powers of two
// and of ten are taken apart. Nothing where those numbers would run past a few million bits:
// for an x of more than about six binary places (never a row's multiple of a step of fewer),
// or a huge |x|.
std::optional<int> compareExactPower(long double a, long double x, std::string_view digits,
                                     std::int64_t exponent);

} // namespace plot
