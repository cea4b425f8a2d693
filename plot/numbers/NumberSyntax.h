// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

namespace plot {

// Reads a whole text as a number, in the 80-bit extended type:
//   [spaces] [+|-] digits [. digits] [(E|e) [+|-] digits]
// Leading spaces (code 32 only) are skipped; the text must not end after them or after the
// sign; either run of mantissa digits may be empty ("." and "-." and "e5" are zero); the
// exponent needs at least one digit; nothing may follow. The separator is always ".".
// The value is the text's number correctly rounded, so texts that name the same number read
// the same value and a text and its negation have exactly equal magnitude. No value for a
// text that is no number, nor for one whose magnitude is beyond the type's range; magnitudes
// below its normal range read as zero.
std::optional<long double> parseNumber(std::string_view text);

} // namespace plot
