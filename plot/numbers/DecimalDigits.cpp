// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/numbers/DecimalDigits.h"

#include <charconv>
#include <iterator>
#include <string_view>

namespace plot {

DecimalDigits decimalDigits(long double value, int significantDigits)
{
    // The library rounds correctly and finds the shortest digits; its text is "-d.ddde+XX".
    char buffer[64];
    // For n significant digits the precision is n - 1 places after the point; 0 or below selects
    // the shortest form that reads back.
    const auto result = significantDigits > 0
                            ? std::to_chars(std::begin(buffer), std::end(buffer), value,
                                            std::chars_format::scientific, significantDigits - 1)
                            : std::to_chars(std::begin(buffer), std::end(buffer), value,
                                            std::chars_format::scientific);
    std::string_view text(buffer, result.ptr);

    DecimalDigits d;
    if (text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    const auto e = text.find('e');
    // Dropping the point turns 1.25e+03 into digits 125 with exponent 3, the power of the first
    // digit.
    for (const char c : text.substr(0, e))
        if (c != '.')
            d.digits += c;
    std::string_view exponent = text.substr(e + 1);
    if (exponent.front() == '+')
        exponent.remove_prefix(1); // from_chars takes no plus sign
    // A negative exponent such as -05 keeps its sign and leading zero, which from_chars reads as
    // -5.
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), d.exponent);

    // Trailing zeros are cut, so 1.500e+00 gives 15. An all-zero mantissa, from +0 or -0, becomes
    // a positive "0" with exponent 0, so the sign is dropped.
    const auto last = d.digits.find_last_not_of('0');
    if (last == std::string::npos)
        return {false, "0", 0};
    d.digits.erase(last + 1);
    return d;
}

} // namespace plot
