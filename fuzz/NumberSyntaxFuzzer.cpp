// plot::parseNumber against a second, plain reading of the number syntax: the rules taken one
// by one, the digits built as v := v * 10 + d in the same 80-bit type. Any text on which the
// two disagree ends the run with the text and both results printed.
//
// Where the plain reading runs out of range, it is not the judge: the true magnitude of the
// text, known exactly from where its digits stand, decides what the parser must do. A value
// beyond the largest finite one is no number; one below the smallest becomes zero; the digits
// past what the type holds only move the magnitude.

#include "plot/NumberSyntax.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>

namespace {

using Real = long double;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Exponents are read up to this and no further. Any text the fuzzer can hand us is far
// shorter, so its digits cannot bring such a power of ten back into range: the value is zero
// or beyond the type either way, and the arithmetic below stays inside 64 bits.
constexpr std::int64_t ExponentCap = 1'000'000'000'000'000;

// What the rules make of a number, read as plainly as they are written.
struct Reading
{
    bool negative = false;
    Real v = 0;                      // every mantissa digit: v := v * 10 + d
    std::int64_t fractionDigits = 0; // digits after the point
    std::int64_t exponent = 0;
    // For the true magnitude 0.d1d2d3... x 10^order: the digits from the first nonzero one,
    // and the first nineteen of them, which fit a 64-bit integer exactly.
    std::int64_t significantDigits = 0;
    std::uint64_t leading = 0;
    int leadingDigits = 0;

    std::int64_t scale() const { return exponent - fractionDigits; }
    std::int64_t order() const { return significantDigits + scale(); }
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
        const int d = text[pos++] - '0';
        r.v = r.v * 10 + d;
        if (r.significantDigits > 0 || d != 0) {
            ++r.significantDigits;
            if (r.leadingDigits < 19) {
                r.leading = r.leading * 10 + std::uint64_t(d);
                ++r.leadingDigits;
            }
        }
    };

    // 1. not empty
    if (text.empty())
        return std::nullopt;
    // 2. leading spaces, code 32 only
    while (at(' '))
        ++pos;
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
        while (atDigit()) {
            takeMantissaDigit();
            ++r.fractionDigits;
        }
    }
    // 6. an optional exponent with at least one digit
    if (at('E') || at('e')) {
        ++pos;
        bool negativeExponent = false;
        if (at('+') || at('-'))
            negativeExponent = text[pos++] == '-';
        if (!atDigit())
            return std::nullopt;
        while (atDigit())
            r.exponent = std::min(r.exponent * 10 + (text[pos++] - '0'), ExponentCap);
        if (negativeExponent)
            r.exponent = -r.exponent;
    }
    // 7. nothing follows
    if (pos != text.size())
        return std::nullopt;
    return r;
}

// The powers of ten up to 10^27, which the 64-bit mantissa holds exactly (5^27 < 2^64).
constexpr int ExactPowers = 28;
Real exactPowerOfTen(int n)
{
    Real p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// v * 10^n for v >= 1. Near zero the power is one exact multiplication or division; further
// out it goes in equal steps of at most 3000, each inside the type's range, and in one
// direction only, so no step overflows or underflows before the last one.
Real timesPowerOfTen(Real v, std::int64_t n)
{
    if (n >= 0 && n < ExactPowers)
        return v * exactPowerOfTen(int(n));
    if (n < 0 && n > -ExactPowers)
        return v / exactPowerOfTen(int(-n));
    // For 1 <= v <= the largest finite value, anything beyond these is infinite or zero.
    n = std::clamp<std::int64_t>(n, -10'000, 5'000);
    const std::int64_t steps = (std::abs(n) + 2999) / 3000;
    for (std::int64_t i = 0; i < steps; ++i) {
        const std::int64_t part = std::abs(n) / steps + (i < std::abs(n) % steps ? 1 : 0);
        const Real power = powl(10.0L, Real(part));
        v = n > 0 ? v * power : v / power;
    }
    return v;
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

enum class Verdict { Number, NoNumber, EitherWay };

// Whether the magnitude 0.d1d2... x 10^order lies within the type's range. 10^4932 is below
// the largest finite value (1.1897...e4932) and 10^4933 above it; in between, the leading
// digits decide, and a hair's breadth around the edge either answer is right, since the parser
// rounds on its way there.
Verdict withinRange(const Reading &r)
{
    constexpr std::int64_t LargestOrder = std::numeric_limits<Real>::max_exponent10 + 1; // 4933
    if (r.order() < LargestOrder)
        return Verdict::Number;
    if (r.order() > LargestOrder)
        return Verdict::NoNumber;
    const Real leading = Real(r.leading) / exactPowerOfTen(r.leadingDigits - 1); // in [1, 10)
    constexpr Real LargestLeading = 1.18973149535723176502L; // the largest value / 1e4932
    if (leading < LargestLeading * (1 - 1e-12L))
        return Verdict::Number;
    if (leading > LargestLeading * (1 + 1e-12L))
        return Verdict::NoNumber;
    return Verdict::EitherWay;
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
    if (rules->significantDigits == 0) {
        if (!parsed || *parsed != 0 || std::signbit(*parsed) != rules->negative)
            disagree(text, "a zero mantissa is not a signed zero", parsed,
                     rules->negative ? -0.0L : 0.0L);
        return;
    }

    const Verdict verdict = withinRange(*rules);
    if (verdict == Verdict::NoNumber) {
        if (parsed)
            disagree(text, "a magnitude beyond the type is taken as a number", parsed,
                     std::nullopt);
        return;
    }
    if (!parsed) {
        if (verdict == Verdict::Number)
            disagree(text, "a number within the type's range is refused", parsed, std::nullopt);
        return;
    }
    if (std::signbit(*parsed) != rules->negative)
        disagree(text, "the sign is not the text's", parsed, std::nullopt);

    const Real magnitude = std::fabs(*parsed);
    // The plain build and the parser's agree digit for digit while v stays far below the
    // point where the parser stops multiplying it (about 1e4930).
    const bool builtAlike = rules->v < 1e4900L;
    if (builtAlike && std::abs(rules->scale()) < ExactPowers) {
        // One exact power of ten, one rounding: the results must be identical.
        const Real expected = timesPowerOfTen(rules->v, rules->scale());
        if (magnitude != expected)
            disagree(text, "the value differs", parsed, expected);
        return;
    }
    // Below about 1e-4925 the results are subnormal or zero and carry too few bits to
    // compare; they must at least be tiny.
    constexpr std::int64_t SmallestComparedOrder = -4925;
    if (rules->order() < SmallestComparedOrder) {
        if (magnitude > 1e-4920L)
            disagree(text, "a magnitude below the range comes out large", parsed, std::nullopt);
        return;
    }
    // Several roundings on either side: the powers of ten themselves, and for thousands of
    // digits the rounding of v * 10 + d at every step once v passes 2^64.
    const Real expected =
        builtAlike ? timesPowerOfTen(rules->v, rules->scale())
                   : timesPowerOfTen(Real(rules->leading), rules->order() - rules->leadingDigits);
    const Real tolerance = builtAlike ? 1e-17L : 1e-13L;
    if (!(std::fabs(magnitude - expected) <= tolerance * expected))
        disagree(text, "the value is not close to the rules' value", parsed, expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    compare(std::string_view(reinterpret_cast<const char *>(data), size));
    return 0;
}
