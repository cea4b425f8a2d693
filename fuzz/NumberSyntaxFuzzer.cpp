// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// plot::parseNumber against a second, plain reading of the number syntax: the rules taken one
// by one, and the C library's strtold as the judge of the value. Any text on which the two
// disagree ends the run with the text and both results printed.
//
// Where the value lies beyond the type's range the text is no number; below its normal range
// the parser may read zero where strtold gives a subnormal value.

#include "plot/numbers/NumberSyntax.h"

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

using Real = long double;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// What the rules make of a number, read as plainly as they are written.
struct Reading
{
    bool negative = false;
    bool nonzeroDigit = false;
    std::size_t numberStart = 0; // past the leading spaces
};

std::optional<Reading> readByTheRules(std::string_view text)
{
    Reading r;
    std::size_t pos = 0;
    const auto at = [&](char c) {
        return pos < text.size() && text[pos] == c;
    };
    const auto atDigit = [&] {
        return pos < text.size() && isDigit(text[pos]);
    };
    const auto takeMantissaDigit = [&] {
        r.nonzeroDigit = r.nonzeroDigit || text[pos] != '0';
        ++pos;
    };

    // 1. not empty
    if (text.empty())
        return std::nullopt;
    // 2. leading spaces, code 32 only
    while (at(' '))
        ++pos;
    r.numberStart = pos;
    // 3. an optional sign
    if (at('+') || at('-'))
        r.negative = text[pos++] == '-';
    // 4. something must follow
    if (pos == text.size())
        return std::nullopt;
    // 5. digits, then optionally a point and more digits; either run may be empty
    while (atDigit())
        takeMantissaDigit();
    if (at('.')) {
        ++pos;
        while (atDigit())
            takeMantissaDigit();
    }
    // 6. an optional exponent with at least one digit
    if (at('E') || at('e')) {
        ++pos;
        if (at('+') || at('-'))
            ++pos;
        if (!atDigit())
            return std::nullopt;
        while (atDigit())
            ++pos;
    }
    // 7. nothing follows
    if (pos != text.size())
        return std::nullopt;
    return r;
}

std::string_view shown(std::string_view text)
{
    return text.substr(0, 300);
}

[[noreturn]] void disagree(std::string_view text, const char *what, std::optional<Real> parsed,
                           std::optional<Real> expected)
{
    std::fprintf(stderr, "\nnumber syntax: %s\n  text (%zu bytes): \"", what, text.size());
    for (char c : shown(text)) {
        if (c >= 32 && c < 127 && c != '"' && c != '\\')
            std::fputc(c, stderr);
        else
            std::fprintf(stderr, "\\x%02x", static_cast<unsigned char>(c));
    }
    std::fprintf(stderr, "%s\"\n", text.size() > 300 ? "..." : "");
    if (parsed)
        std::fprintf(stderr, "  parseNumber: %.21Lg (%La)\n", *parsed, *parsed);
    else
        std::fprintf(stderr, "  parseNumber: no number\n");
    if (expected)
        std::fprintf(stderr, "  the rules:   %.21Lg (%La)\n", *expected, *expected);
    std::abort();
}

void compare(std::string_view text)
{
    const std::optional<Real> parsed = plot::parseNumber(text);
    const std::optional<Reading> rules = readByTheRules(text);
    if (!rules) {
        if (parsed)
            disagree(text, "a number by the parser, none by the rules", parsed, std::nullopt);
        return;
    }

    // Zero digits, or none at all: zero, with the text's sign, whatever the exponent.
    if (!rules->nonzeroDigit) {
        if (!parsed || *parsed != 0 || std::signbit(*parsed) != rules->negative)
            disagree(text, "a zero mantissa is not a signed zero", parsed,
                     rules->negative ? -0.0L : 0.0L);
        return;
    }

    // strtold reads the same syntax (the program never sets a locale, so "." is the point).
    const std::string number(text.substr(rules->numberStart));
    errno = 0;
    char *end = nullptr;
    const Real expected = std::strtold(number.c_str(), &end);
    const bool overflow = errno == ERANGE && std::isinf(expected);
    if (end != number.c_str() + number.size())
        disagree(text, "strtold does not read the whole text", parsed, expected);

    if (overflow) {
        if (parsed)
            disagree(text, "a magnitude beyond the type is taken as a number", parsed,
                     std::nullopt);
        return;
    }
    if (!parsed)
        disagree(text, "a number within the type's range is refused", parsed, expected);
    if (std::fabs(expected) < std::numeric_limits<Real>::min()) {
        if (*parsed != 0 && *parsed != expected)
            disagree(text, "a magnitude below the normal range is neither zero nor its value",
                     parsed, expected);
        if (std::signbit(*parsed) != rules->negative)
            disagree(text, "the sign is not the text's", parsed, expected);
        return;
    }
    if (*parsed != expected)
        disagree(text, "the value is not the correctly rounded one", parsed, expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    compare(std::string_view(reinterpret_cast<const char *>(data), size));
    return 0;
}
