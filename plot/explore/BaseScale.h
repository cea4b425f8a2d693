// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plot {

// A base as the explorer holds it: the value that the preview shows and "Nakreslit" draws, a
// text in the program's number syntax that reads back to exactly that value (what "Nakreslit"
// puts into field a), and the slider's position nearest to it.
struct ExploredBase
{
    long double a = 0;
    std::string text;
    int position = 0;
    friend bool operator==(const ExploredBase &, const ExploredBase &) = default;
};

// The slider's keys: Left/Right, PgDn/PgUp, Home/End, and the jump to a = 1.
enum class SliderKey { FineDown, FineUp, CoarseDown, CoarseUp, LeftEnd, RightEnd, One };

// The slider of the base: positions 0 .. lastPosition() on a logarithmic scale, every step the
// same factor of a, from 10^lowestDecade to 10^highestDecade (0.1 to 10 unless told otherwise).
//
// A decade has 500 positions. A step multiplies a by 10^(1/500), 1.0046: a curve's point moves
// by x * y * (H + 1) / (Ymax - Ymin) * ln 10^(1/500) rows, which for any accepted limits
// (|x| <= 3, |y| <= Ymax = -Ymin) is at most 3 rows at 100 % anywhere on the picture and about
// one wherever |x| <= 1: a held key moves the curve about as far as its pen is wide. The coarse
// step, 50 positions, is a tenth of a decade (1, 1.25893, 1.58489, 1.99526, 2.51189, ...) and
// always lands on those tenths, so ten of them make a decade whatever the base was.
//
// The value at a position is 10^(k/500) rounded to 6 significant digits, read back through the
// program's number syntax: what the window shows beside the slider is the exact value, the
// field a that "Nakreslit" fills reads the very same number, and so the drawn curve lies
// exactly under the preview. The ends are exactly 0.1 and 10 as the program reads them, and
// a = 1 is the position lastPosition() / 2 for the default scale. Neighbouring positions differ
// by 0.46 %, far more than the 0.001 % that 6 digits resolve, so every position has its value.
class BaseScale
{
public:
    static constexpr int PositionsPerDecade = 500;
    static constexpr int FineStep = 1;
    static constexpr int CoarseStep = PositionsPerDecade / 10;
    // The animation's sweep from the left end to the right one; as long again back.
    static constexpr double SweepSeconds = 4;
    // Ten decades either side of 1 keep every position's value and its text well inside the
    // number type and the slider's positions within a few thousand.
    static constexpr int MaxDecades = 10;

    // Throws std::invalid_argument unless
    // -MaxDecades <= lowestDecade <= 0 <= highestDecade <= MaxDecades and the two differ.
    explicit BaseScale(int lowestDecade = -1, int highestDecade = 1);

    int lastPosition() const { return m_last; }
    // Where a = 1 lies: the base's turning point between falling and rising curves.
    int positionOfOne() const { return m_one; }

    // The base at a position, clamped into the slider.
    ExploredBase at(int position) const;
    // The position nearest to a >= 0 on the logarithmic scale, clamped into the slider: 0 for
    // a = 0 and for anything below the left end, the last position beyond the right end.
    int nearestPosition(long double a) const;
    // A typed text in the program's number syntax, kept exactly as typed: none for a text that
    // is no number or a negative one (the draw's own check of field a).
    std::optional<ExploredBase> typed(std::string_view text) const;

    // The base after a key. A fine or coarse step that the slider's end stops leaves the base
    // as it is, so a typed base beyond an end does not jump back to the end's value.
    ExploredBase afterKey(const ExploredBase &base, SliderKey key) const;

    // The animation's position `seconds` after it started at the left end: linear to the right
    // end in SweepSeconds, back in as long again, and round again after sweepDuration().
    int sweepPosition(double seconds) const;
    double sweepDuration() const { return 2 * SweepSeconds; }

private:
    int m_lowestDecade = -1;
    int m_last = 0;
    int m_one = 0;
};

} // namespace plot
