// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/numbers/SpokenNumbers.h"

#include "plot/numbers/DecimalDigits.h"
#include "plot/numbers/NumberSyntax.h"

#include <algorithm>

namespace plot {
namespace {

constexpr std::string_view Minus = "minus ";
constexpr std::string_view Plus = "plus ";
constexpr std::string_view TimesTenTo = " krát 10 na ";

// The layouts of shownValue and typedNumber, in words.
constexpr Notation SpokenShown{Minus, TimesTenTo, "", 6};
constexpr Notation SpokenTyped{Minus, TimesTenTo, "", 15};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view digitsAt(std::string_view text, std::size_t &pos)
{
    const std::size_t start = pos;
    while (pos < text.size() && isDigit(text[pos]))
        ++pos;
    return text.substr(start, pos - start);
}

// A text that parseNumber reads, its leading spaces gone, in words: its own digits, with the
// parts that a listener would miss filled in (".5" is "0,5") and the noise dropped (a point
// with nothing after it, an exponent's "+" and its leading zeros).
std::string typedInWords(std::string_view text)
{
    std::string words;
    std::size_t pos = 0;
    if (text[pos] == '-' || text[pos] == '+')
        words += text[pos++] == '-' ? Minus : Plus;
    const std::string_view whole = digitsAt(text, pos);
    words += whole.empty() ? "0" : whole;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        const std::string_view fraction = digitsAt(text, pos);
        if (!fraction.empty()) {
            words += ',';
            words += fraction;
        }
    }
    if (pos < text.size()) { // an exponent
        ++pos;
        words += TimesTenTo;
        if (text[pos] == '-' || text[pos] == '+') {
            if (text[pos] == '-')
                words += Minus;
            ++pos;
        }
        std::string_view exponent = digitsAt(text, pos);
        exponent.remove_prefix(std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
        words += exponent;
    }
    return words;
}

} // namespace

std::string spokenNumber(std::string_view typed, long double value)
{
    typed.remove_prefix(std::min(typed.find_first_not_of(' '), typed.size()));
    // The check that the text is the value's keeps any other text, and whatever the syntax
    // would let through, out of the words; it is as quick as the short text.
    if (typed.size() <= MaxSpokenTypedLength && parseNumber(typed) == value)
        return typedInWords(typed);
    return czechText(decimalDigits(value, 15), SpokenTyped);
}

std::string spokenValue(const DecimalDigits &value)
{
    return czechText(value, SpokenShown);
}

std::string spokenX(long double x)
{
    return czechText(decimalDigits(x), SpokenShown);
}

} // namespace plot
