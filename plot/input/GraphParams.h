// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace plot {

// One accepted input: a >= 0, 0 < Xmax = -Xmin <= 3, Ymax = -Ymin > 0.
struct GraphParams
{
    long double a = 0;
    long double Xmin = 0;
    long double Xmax = 0;
    long double Ymin = 0;
    long double Ymax = 0;
    friend bool operator==(const GraphParams &, const GraphParams &) = default;
};

} // namespace plot
