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

// A scale beyond this makes every value infinite or zero: the mantissa v lies between 1 and
// about 1e4932, and 1e4932 over 1e20000 underflows while 1 times 1e20000 overflows.
constexpr std::int64_t ScaleLimit = 20'000;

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
    constexpr long double StepPower = 1e4000L;
    if (n >= 0) {
        for (; n > Step && std::isfinite(v); n -= Step)
            v *= StepPower;
        return v * powerOfTen(n);
    }
    n = -n;
    for (; n > Step && v != 0; n -= Step)
        v /= StepPower;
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
        // The digits of the text can move the scale by at most its length, so an exponent
        // capped beyond that still saturates the value, and the arithmetic stays in 64 bits.
        const auto exponentLimit =
            ScaleLimit +
            static_cast<std::int64_t>(std::min<std::size_t>(text.size(), std::size_t(1) << 50));
        std::int64_t exponent = 0;
        for (; pos < end && isDigit(text[pos]); ++pos)
            exponent = std::min(exponent * 10 + (text[pos] - '0'), exponentLimit);
        scale += negativeExponent ? -exponent : exponent;
    }
    if (pos != end)
        return std::nullopt;

    scale = std::clamp(scale, -ScaleLimit, ScaleLimit);
    const long double magnitude = v == 0 ? 0.0L : scaleByPowerOfTen(v, scale);
    if (std::isinf(magnitude))
        return std::nullopt;
    return negative ? -magnitude : magnitude;
}

} // namespace plot
