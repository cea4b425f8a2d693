// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/input/GraphParams.h"

#include <functional>
#include <string_view>
#include <variant>

namespace plot {

// The four fields of the axes' limits, in the order a draw reads them.
enum class LimitField { Xmin, Xmax, Ymin, Ymax };

// The first limit a draw would refuse, with the message the user is shown for it.
struct LimitFault
{
    LimitField field = LimitField::Xmin;
    const char *message = nullptr;
};

// The draw's checks of the axes' limits, one field after another: a text is asked for only
// when its turn comes, and the first that fails ends the reading; the text handed over need
// last only until the next is asked for. The limits come back in a GraphParams whose a is 0.
std::variant<GraphParams, LimitFault>
readLimits(const std::function<std::string_view(LimitField)> &textOf);

} // namespace plot
