// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/explore/BaseScale.h"

#include "plot/numbers/NumberSyntax.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <stdexcept>

namespace plot {

BaseScale::BaseScale(int lowestDecade, int highestDecade)
    : m_lowestDecade(lowestDecade)
{
    // For example, the default (-1, 1) passes. (0, 0) is refused because the decades must differ,
    // and (1, 2) is refused because 1 must lie inside the range.
    if (!(-MaxDecades <= lowestDecade && lowestDecade <= 0 && 0 <= highestDecade &&
          highestDecade <= MaxDecades && lowestDecade < highestDecade))
        throw std::invalid_argument("BaseScale: the decades must enclose 1");
    // With the default decades, m_last = 2 * 500 = 1000 and m_one = 500.
    m_last = (highestDecade - lowestDecade) * PositionsPerDecade;
    m_one = -lowestDecade * PositionsPerDecade;
}

ExploredBase BaseScale::at(int position) const
{
    position = std::clamp(position, 0, m_last);
    // 10^(k/500), correctly rounded to 6 significant digits in printf's %g layout ("0.125893",
    // "10", "1e-07"), which the number syntax reads. The exact powers of ten stay exact: the
    // exponent is then a whole number. No other value comes within 10^-9 of a rounding tie, so
    // powl's last bit never decides a digit.
    const long double exponent = (position - m_one) / static_cast<long double>(PositionsPerDecade);
    char buffer[32];
    const auto end = std::to_chars(std::begin(buffer), std::end(buffer), powl(10, exponent),
                                   std::chars_format::general, 6)
                         .ptr;
    ExploredBase base;
    base.text.assign(buffer, end);
    // a is what the text reads back to, so the drawn curve and the preview use the same number.
    base.a = *parseNumber(base.text);
    base.position = position;
    return base;
}

int BaseScale::nearestPosition(long double a) const
{
    // Zero, negative values and NaN all map to the left end.
    if (!(a > 0))
        return 0;
    // With the default scale, a = 10 gives (1 + 1) * 500 = 1000 and a = 1 gives 500.
    const long double position = (log10l(a) - m_lowestDecade) * PositionsPerDecade;
    return static_cast<int>(lroundl(std::clamp<long double>(position, 0, m_last)));
}

std::optional<ExploredBase> BaseScale::typed(std::string_view text) const
{
    const auto a = parseNumber(text);
    // Zero passes and lands on position 0. A negative value or an unreadable text does not.
    if (!a || *a < 0)
        return std::nullopt;
    return ExploredBase{*a, std::string(text), nearestPosition(*a)};
}

ExploredBase BaseScale::afterKey(const ExploredBase &base, SliderKey key) const
{
    const int p = base.position;
    int next = p;
    switch (key) {
    case SliderKey::FineDown:
        next = p - FineStep;
        break;
    case SliderKey::FineUp:
        next = p + FineStep;
        break;
    case SliderKey::CoarseDown:
        // Moves to the multiple of 50 strictly below p. For example, 137 goes to 100, and 100 goes
        // to 50.
        next = p > 0 ? (p - 1) / CoarseStep * CoarseStep : 0;
        break;
    case SliderKey::CoarseUp:
        // Moves to the multiple of 50 strictly above p. For example, 137 goes to 150, and 100 goes
        // to 150.
        next = (p / CoarseStep + 1) * CoarseStep;
        break;
    case SliderKey::LeftEnd:
        return at(0);
    case SliderKey::RightEnd:
        return at(m_last);
    case SliderKey::One:
        return at(m_one);
    }
    next = std::clamp(next, 0, m_last);
    // When the position does not change, the base is returned as it is, so a typed text is never
    // replaced by the slider's rounded value.
    return next == p ? base : at(next);
}

int BaseScale::sweepPosition(double seconds) const
{
    // Zero, negative times, NaN and infinity all give the left end.
    if (!(seconds > 0 && std::isfinite(seconds)))
        return 0;
    // For example, at 6 seconds: fmod(6, 8) / 4 = 1.5, so share = 0.5, which is position 500 on
    // the default scale.
    const double phase = std::fmod(seconds, sweepDuration()) / SweepSeconds; // 0 .. 2
    const double share = phase <= 1 ? phase : 2 - phase;
    return std::clamp(static_cast<int>(std::lround(share * m_last)), 0, m_last);
}

} // namespace plot
