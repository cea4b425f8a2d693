// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/numbers/CzechNumbers.h"

#include <string>
#include <string_view>

namespace plot {

// Numbers, and the program's texts with symbols in them, as a Czech speech synthesizer should
// get them (espeak-ng's Czech voice under Orca): it reads what it gets literally, "1.5" as
// "1 5", "·" as "tečka uprostřed", "^" as "stříška", the "-" of "1e-4000" as "pomlčka".
// So a number has the same digits as on the screen, in the same layout, with nothing but
// digits, a decimal comma and words around them: "minus" for every minus sign, a power of ten
// as "krát 10 na" and its exponent, "1,5 krát 10 na minus 7". Never a "^", "·", "e", "E",
// "-", "+" or a point. UTF-8.
//
// "minus" is a word rather than "-" because the voice alone drops a "-" after "=" or ">" and
// says "pomlčka" where a digit or letter comes before it; the word is heard alike whatever
// the punctuation level and the symbol tables in between.

// A typed number for listening, beside what typedNumber shows of it. While the text is short
// (at most MaxSpokenTypedLength characters once its leading spaces are dropped) and reads as
// `value`, its own digits as typed: "1.5" is "1,5", "-0" is "minus 0" (the field says so),
// "+02.50" is "plus 02,50", ".5" is "0,5", "1e-004" is "1 krát 10 na minus 4". Otherwise the
// value to 15 significant digits in typedNumber's layout: "1,23456789012346",
// "minus 1 krát 10 na minus 24"; a negative zero there is "0". The value is finite.
std::string spokenNumber(std::string_view typed, long double value);

// Digits as shownValue shows them, for listening: "1,23457 krát 10 na 45", "minus 0,75";
// a negative zero, shown "0", is "0".
std::string spokenValue(const DecimalDigits &value);

// A row's x as shownX shows it, for listening: "minus 2,5", "minus 1 krát 10 na minus 30".
std::string spokenX(long double x);

} // namespace plot
