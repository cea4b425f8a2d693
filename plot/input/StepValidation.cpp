// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/input/StepValidation.h"

#include "plot/numbers/NumberSyntax.h"

namespace plot {

std::optional<long double> validateStep(std::string_view typed, MessageBox &messageBox)
{
    const auto step = parseNumber(typed);
    // Both bounds are included: 0.01 and 3 pass, while 0.009 and 3.01 fail. A text that does not
    // parse gets the same message.
    if (!step || !(*step >= MinStep && *step <= MaxStep)) {
        messageBox.showMessage(messages::BadStep);
        return std::nullopt;
    }
    return step;
}

} // namespace plot
