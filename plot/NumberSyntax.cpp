#include "NumberSyntax.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "numbers are built in the x87 80-bit extended type");

namespace plot {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Exponents beyond this make every value infinite or zero: the largest finite mantissa,
// about 1e4932, over 1e20000 underflows, and 1 times 1e20000 overflows. Keeping the exponent
// this small keeps all the integer arithmetic far inside 64 bits.
constexpr std::int64_t ExponentLimit = 20'000;

// The exact powers of ten: 10^27 = 2^27 * 5^27 still fits the 64-bit mantissa.
constexpr auto exactPowersOfTen = [] {
    std::array<long double, 28> table{};
    long double p = 1;
    for (auto &entry : table) {
        entry = p;
        p *= 10;
    }
    return table;
}();

long double powerOfTen(std::int64_t n)
{
    return n < std::int64_t(exactPowersOfTen.size()) ? exactPowersOfTen[n]
                                                     : powl(10.0L, static_cast<long double>(n));
}

// v * 10^n. A negative n divides by the power, which for small n is exact, so "3.0" is 3 and
// "0.30" equals ".3". Powers beyond the type's range are applied in steps that stay inside it.
long double scaleByPowerOfTen(long double v, std::int64_t n)
{
    constexpr std::int64_t Step = 4000;
    const long double stepPower = powerOfTen(Step);
    if (n >= 0) {
        for (; n > Step && std::isfinite(v); n -= Step)
            v *= stepPower;
        return v * powerOfTen(n);
    }
    n = -n;
    for (; n > Step && v != 0; n -= Step)
        v /= stepPower;
    return v / powerOfTen(n);
}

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

    // Digits past what the type can hold change nothing but the magnitude: once v is so large
    // that v * 10 could overflow, further integer digits only raise the exponent and further
    // fraction digits are dropped, instead of turning v into infinity.
    constexpr long double Saturated = std::numeric_limits<long double>::max() / 100;
    long double v = 0;
    std::int64_t scale = 0; // the power of ten that v still has to be multiplied by
    for (; pos < end && isDigit(text[pos]); ++pos) {
        if (v < Saturated)
            v = v * 10 + (text[pos] - '0');
        else
            ++scale;
    }
    if (pos < end && text[pos] == '.') {
        for (++pos; pos < end && isDigit(text[pos]); ++pos) {
            if (v < Saturated) {
                v = v * 10 + (text[pos] - '0');
                --scale;
            }
        }
    }
    if (pos < end && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < end && (text[pos] == '+' || text[pos] == '-'))
            negativeExponent = text[pos++] == '-';
        if (pos == end || !isDigit(text[pos]))
            return std::nullopt;
        std::int64_t exponent = 0;
        for (; pos < end && isDigit(text[pos]); ++pos)
            exponent = std::min(exponent * 10 + (text[pos] - '0'), ExponentLimit);
        scale += negativeExponent ? -exponent : exponent;
    }
    if (pos != end)
        return std::nullopt;

    // The scale is bounded by the text's length plus ExponentLimit: no overflow in 64 bits.
    scale = std::clamp(scale, -4 * ExponentLimit, 4 * ExponentLimit);
    const long double magnitude = v == 0 ? 0.0L : scaleByPowerOfTen(v, scale);
    if (std::isinf(magnitude))
        return std::nullopt;
    return negative ? -magnitude : magnitude;
}

} // namespace plot
