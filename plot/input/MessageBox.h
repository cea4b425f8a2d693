// SPDX-FileCopyrightText: 2026 The Krivkomer developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace plot {

// The application's plain message box: the text, one "OK" button, no icon, captioned with
// the application title. Returns when the user dismisses it.
class MessageBox
{
public:
    virtual ~MessageBox() = default;
    virtual void showMessage(std::string_view text) = 0;
};

} // namespace plot
